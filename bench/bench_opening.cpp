// 開く and 上書き保存 as the user gives them, through the menu with the file picked in the file
// dialog: a large page with LF line ends (a manual's printable page), and a small page in a
// folder that holds 100,000 other files.
#include "bench/BenchSupport.h"
#include "platform/RichEdit.h"
#include "shell/ShellMenus.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

namespace {

// Answers as the user who presses Enter would, and picks `chosen` in the file dialog.
class ChoosingDialogs : public bench::AnsweringDialogs {
public:
    QString chosen;
    std::optional<QString> getOpenFileName(const FileDialogRequest&) override { return chosen; }
};

// A window of its own for each run of a benchmark, gone before the files it opened.
struct Window {
    ChoosingDialogs dialogs;
    bench::Session session{false, &dialogs};
    MainWindow& w() { return session.w(); }
};

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A folder of `count` empty files besides the pages put there, made once per run.
const QTemporaryDir& largeFolder(int count)
{
    static QTemporaryDir dir;
    static int made = 0;
    for (; made < count; ++made)
        writeFile(dir.filePath(QStringLiteral("photo%1.jpg").arg(made, 6, 10, QLatin1Char('0'))), {});
    return dir;
}

// 開く of the page, until the window has done what opening left it to do. False when the page
// is not the current tab's document then.
bool open(Window& window, const QString& page)
{
    MainWindow& w = window.w();
    window.dialogs.chosen = page;
    w.commands.invoke(file_menu::OpenInCurrentTab);
    QApplication::processEvents();
    const Document& d = w.ws.doc(w.ws.currentIndex());
    return d.folder + QLatin1Char('/') + d.fileName == page;
}

// 開く of each page in turn: a file that is open already would only be shown again.
void openInTurn(benchmark::State& state, const QStringList& pages)
{
    Window window;
    int i = 0;
    for (auto _ : state) {
        if (!open(window, pages[i++ % pages.size()])) {
            state.SkipWithError("the page was not opened");
            return;
        }
    }
    state.counters["questions"] = window.dialogs.messages;
}

// Two pages of the same text of about `bytes` bytes.
QStringList largeLfPages(const QTemporaryDir& dir, qsizetype bytes)
{
    const QByteArray text = bench::lfManualPage(bytes).toUtf8();
    QStringList pages = {dir.filePath(QStringLiteral("all.html")), dir.filePath(QStringLiteral("all2.html"))};
    for (const QString& page : pages)
        writeFile(page, text);
    return pages;
}

void BM_OpenLargeLfPage(benchmark::State& state)
{
    QTemporaryDir dir;
    openInTurn(state, largeLfPages(dir, state.range(0)));
}
BENCHMARK(BM_OpenLargeLfPage)->Arg(12'000'000)->Unit(benchmark::kMillisecond);

// A small page with LF line ends, whose temporary page opening writes.
constexpr char SmallPage[] = "<HTML><HEAD><TITLE>写真</TITLE></HEAD><BODY>\n<P><IMG src=\"photo000001.jpg\"></P>\n</BODY></HTML>\n";

void BM_OpenInLargeFolder(benchmark::State& state)
{
    const QTemporaryDir& dir = largeFolder(int(state.range(0)));
    QStringList pages = {dir.filePath(QStringLiteral("album.html")), dir.filePath(QStringLiteral("album2.html"))};
    for (const QString& page : pages)
        writeFile(page, SmallPage);
    openInTurn(state, pages);
}
BENCHMARK(BM_OpenInLargeFolder)->Arg(100'000)->Unit(benchmark::kMillisecond);

// 上書き保存 of the small page after a key typed into it (the key is not timed).
void BM_SaveInLargeFolder(benchmark::State& state)
{
    const QTemporaryDir& dir = largeFolder(int(state.range(0)));
    const QString page = dir.filePath(QStringLiteral("saved.html"));
    writeFile(page, SmallPage);
    Window window;
    if (!open(window, page)) {
        state.SkipWithError("the page was not opened");
        return;
    }
    MainWindow& w = window.w();
    RichEdit* ed = w.ws.currentEditor();
    for (auto _ : state) {
        state.PauseTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(ed, &press);
        state.ResumeTiming();
        w.commands.invoke(file_menu::Save);
        if (w.ws.doc(w.ws.currentIndex()).modified) {
            state.SkipWithError(("the page was not saved: " + window.dialogs.lastMessage).toStdString().c_str());
            return;
        }
    }
    state.counters["questions"] = window.dialogs.messages;
}
BENCHMARK(BM_SaveInLargeFolder)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv);
}
