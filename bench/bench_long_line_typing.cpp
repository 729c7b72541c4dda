// Typing on a page that is one long line, in a shown window: each key is timed from the key event
// to the end of the repaint it causes, and the caret's blink is timed as the repaint of the
// caret's line. With and without the marks of 全て検索 on every "<".
#include "bench/BenchSupport.h"
#include "editor/EditorControls.h"
#include "editor/EditorMenus.h"
#include "platform/RichEdit.h"

#include <Qsci/qsciscintilla.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct TypingSession {
    bench::Session session{true};
    QString page = bench::oneLinePage(3'000'000);
    PaintCounter counter;
    TypingSession()
    {
        view()->installEventFilter(&counter);
        session.w().activateWindow();
        ed()->setFocus();
        QCoreApplication::processEvents();
    }
    MainWindow& w() { return session.w(); }
    RichEdit* ed() { return w().ws.currentEditor(); }
    QsciScintilla* sci() { return ed()->findChild<QsciScintilla*>(); }
    QWidget* view() { return sci()->viewport(); }

    // The page as opening it leaves it: coloured, shown, the caret in the middle of the line.
    void load()
    {
        ed()->setText(page);
        w().colour.recolour(ed());
        ed()->setSelectionStart(static_cast<int>(page.size() / 2));
        waitForPaint();
    }

    // 検索, "<", 全て検索, 実行; then the caret goes back to the middle of the line.
    void markEveryTag()
    {
        w().commands.invoke(edit_menu::Search);
        w().controls.get<QLineEdit>(search_panel::Word)->setText(QStringLiteral("<"));
        w().controls.get<QRadioButton>(search_panel::EveryOccurrence)->setChecked(true);
        w().dispatcher.press(ExecuteButton::Search);
        ed()->setFocus();
        ed()->setSelectionStart(static_cast<int>(page.size() / 2));
        waitForPaint();
    }

    // Runs the event loop until the editor has painted, as the window system would let it.
    void waitForPaint()
    {
        const int before = counter.paints;
        QElapsedTimer t;
        t.start();
        while (counter.paints == before && t.elapsed() < 10'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
};

// Made on first use and gone before the application, whose widgets it holds.
std::unique_ptr<TypingSession> current;
TypingSession& session()
{
    if (!current)
        current = std::make_unique<TypingSession>();
    return *current;
}

// The median and the slowest of the measured times, in milliseconds.
void reportTimes(benchmark::State& state, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["slowest_ms"] = ms.back();
}

// One key typed in the middle of the line: from the key event until the editor has repainted.
void BM_TypeInLongLine(benchmark::State& state, bool marks)
{
    TypingSession& s = session();
    s.load();
    if (marks)
        s.markEveryTag();
    std::vector<double> times;
    const int paintsBefore = s.counter.paints;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(s.ed(), &press);
        QCoreApplication::sendEvent(s.ed(), &release);
        s.waitForPaint();
        const double seconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1000);
    }
    reportTimes(state, times);
    state.counters["paints_per_key"] =
        static_cast<double>(s.counter.paints - paintsBefore) / static_cast<double>(times.size());
}

BENCHMARK_CAPTURE(BM_TypeInLongLine, without_marks, false)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TypeInLongLine, marks_on_every_lt, true)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The caret's blink: the editor redraws the caret's line across the whole width. Then the
// repaints of two seconds of waiting.
void BM_CaretBlink(benchmark::State& state, bool marks)
{
    TypingSession& s = session();
    s.load();
    if (marks)
        s.markEveryTag();
    const long caret = s.sci()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const int y = static_cast<int>(s.sci()->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, caret));
    const int height = static_cast<int>(s.sci()->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0));
    const QRect line(0, y, s.view()->width(), height);
    std::vector<double> times;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        s.view()->repaint(line);
        const double seconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1000);
    }
    reportTimes(state, times);
    // How often the line is repainted while the window waits with the caret in it.
    const int paintsBefore = s.counter.paints;
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    state.counters["idle_repaints_per_s"] = (s.counter.paints - paintsBefore) * 1000.0 / static_cast<double>(idle.elapsed());
}

BENCHMARK_CAPTURE(BM_CaretBlink, without_marks, false)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CaretBlink, marks_on_every_lt, true)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Opening: the text set, coloured and shown for the first time.
void BM_LoadAndShow(benchmark::State& state)
{
    TypingSession& s = session();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        s.load();
        state.SetIterationTime(static_cast<double>(t.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_LoadAndShow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, [] { current.reset(); });
}
