// A page that is one long line, as pages copied from the web often are: the search panel's
// 全て検索, and the other commands that turn the program's positions into the editor's bytes on
// that line (replace all, recolouring, the grammar check's marks, a click).
#include "bench/BenchSupport.h"
#include "editor/EditorControls.h"
#include "editor/EditorMenus.h"
#include "platform/Dialogs.h"
#include "platform/RichEdit.h"

#include <Qsci/qsciscintilla.h>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Every question is answered "No": the grammar check leaves the half-width katakana as they are
// and marks them.
class AnswerNo : public QtDialogs {
public:
    MsgResult message(const QString&, MsgButtons buttons, const QString&, MsgIcon, MsgDefault) override
    {
        return buttons == MsgButtons::OK ? MsgResult::OK : MsgResult::No;
    }
};

struct LongLineSession {
    QTemporaryDir dir;
    AnswerNo dialogs;
    std::unique_ptr<Application> app;
    QString page = bench::oneLinePage(3'000'000);
    LongLineSession()
    {
        StartupOptions options;
        options.programFolder = dir.path();
        options.dialogs = &dialogs;
        options.show = false;
        app = Main(options);
        QCoreApplication::processEvents();
    }
    MainWindow& w() { return *app->window; }
    RichEdit* ed() { return w().ws.currentEditor(); }
};

// Made on first use and gone before the application, whose widgets it holds.
std::unique_ptr<LongLineSession> current;
LongLineSession& session()
{
    if (!current)
        current = std::make_unique<LongLineSession>();
    return *current;
}

// Puts the page back before each run, outside the measured time: no marks, the caret at the top.
void resetPage(benchmark::State& state, int caret = 0)
{
    state.PauseTiming();
    RichEdit* ed = session().ed();
    ed->setText(session().page);
    ed->setSelectionStart(caret);
    state.ResumeTiming();
}

// 検索, the word, 全て検索, 実行: every occurrence is painted and the last one selected.
void BM_SearchEveryOccurrence(benchmark::State& state, const char* word)
{
    MainWindow& w = session().w();
    for (auto _ : state) {
        resetPage(state);
        w.commands.invoke(edit_menu::Search);
        w.controls.get<QLineEdit>(search_panel::Word)->setText(QString::fromUtf8(word));
        w.controls.get<QRadioButton>(search_panel::EveryOccurrence)->setChecked(true);
        w.dispatcher.press(ExecuteButton::Search);
    }
    state.counters["occurrences"] = static_cast<double>(session().page.count(QString::fromUtf8(word)));
}
BENCHMARK_CAPTURE(BM_SearchEveryOccurrence, lt, "<")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchEveryOccurrence, lt_a, "<a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchEveryOccurrence, href, "href")->Unit(benchmark::kMillisecond);

// 一斉置換 of "href" by "HREF" with the caret in the middle of the line.
void BM_ReplaceAll(benchmark::State& state)
{
    MainWindow& w = session().w();
    const int middle = static_cast<int>(session().page.size() / 2);
    for (auto _ : state) {
        resetPage(state, middle);
        w.commands.invoke(edit_menu::Replace);
        w.controls.get<QLineEdit>(replace_panel::FindBox)->setText(QStringLiteral("href"));
        w.controls.get<QLineEdit>(replace_panel::ReplacementBox)->setText(QStringLiteral("HREF"));
        w.controls.get<QRadioButton>(replace_panel::AllAtOnce)->setChecked(true);
        w.dispatcher.press(ExecuteButton::ReplaceAll);
    }
}
BENCHMARK(BM_ReplaceAll)->Unit(benchmark::kMillisecond);

// 色分け表示 with the caret in the middle of the line, which it keeps.
void BM_Recolour(benchmark::State& state)
{
    MainWindow& w = session().w();
    const int middle = static_cast<int>(session().page.size() / 2);
    for (auto _ : state) {
        resetPage(state, middle);
        w.commands.invoke(edit_menu::Recolour);
    }
}
BENCHMARK(BM_Recolour)->Unit(benchmark::kMillisecond);

// The grammar check: the half-width katakana are kept and every run of them is marked.
void BM_GrammarCheck(benchmark::State& state)
{
    MainWindow& w = session().w();
    for (auto _ : state) {
        resetPage(state);
        w.commands.invoke(edit2_menu::CheckGrammar);
    }
    state.counters["katakana runs"] = static_cast<double>(session().page.count(QStringLiteral("ﾃｷｽﾄ")));
}
BENCHMARK(BM_GrammarCheck)->Unit(benchmark::kMillisecond);

// A left click into the line with the caret in its middle.
void BM_Click(benchmark::State& state)
{
    RichEdit* ed = session().ed();
    const int middle = static_cast<int>(session().page.size() / 2);
    QWidget* view = ed->findChild<QsciScintilla*>()->viewport();
    const QPointF at(40, 5);
    for (auto _ : state) {
        resetPage(state, middle);
        QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(view, &press);
        QCoreApplication::sendEvent(view, &release);
    }
}
BENCHMARK(BM_Click)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, [] { current.reset(); });
}
