// The preview of a page that names many parts of its own folder (20 pictures, 10 stylesheets and
// 12 scripts, as a small site's page does): a click on the preview tab after the page was opened,
// 更新 of the page shown, and the preview after a key typed in the source. Each is timed until the
// browser reports the page complete, every part loaded.
#include "bench/BenchSupport.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "shell/ShellMenus.h"

#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

namespace {

constexpr int Pictures = 20;
constexpr int Stylesheets = 10;
constexpr int Scripts = 12;

// Answers as the user who presses Enter would, and picks `chosen` in the file dialog.
class ChoosingDialogs : public bench::AnsweringDialogs {
public:
    QString chosen;
    std::optional<QString> getOpenFileName(const FileDialogRequest&) override { return chosen; }
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray pictureBytes(int n)
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(n * 17 % 360, 200, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The site: the page and the parts it names. Returns the page's path.
QString writeSite(const QString& folder)
{
    QString page = QStringLiteral("<HTML><HEAD><TITLE>部品の多いページ</TITLE>\r\n");
    for (int i = 0; i < Stylesheets; ++i) {
        writeFile(folder + QStringLiteral("/style%1.css").arg(i),
                  QStringLiteral(".c%1 { color: rgb(%1, 20, 30); margin: %1px; }\n.c%1 img { border: 1px solid black; }\n")
                      .arg(i)
                      .toUtf8());
        page += QStringLiteral("<LINK rel=\"stylesheet\" href=\"style%1.css\">\r\n").arg(i);
    }
    page += QStringLiteral("</HEAD><BODY>\r\n");
    for (int i = 0; i < Pictures; ++i) {
        writeFile(folder + QStringLiteral("/pic%1.png").arg(i), pictureBytes(i));
        page += QStringLiteral("<P class=\"c%1\">写真 %2 <IMG src=\"pic%2.png\" alt=\"写真\"></P>\r\n").arg(i % Stylesheets).arg(i);
    }
    for (int i = 0; i < Scripts; ++i) {
        writeFile(folder + QStringLiteral("/script%1.js").arg(i),
                  QStringLiteral("window.counted = (window.counted || 0) + 1;\n"
                                 "document.title = document.title.replace(/ \\d+$/, '') + ' ' + window.counted;\n")
                      .toUtf8());
        page += QStringLiteral("<SCRIPT src=\"script%1.js\"></SCRIPT>\r\n").arg(i);
    }
    page += QStringLiteral("</BODY></HTML>\r\n");
    const QString path = folder + QStringLiteral("/page.html");
    writeFile(path, page.toUtf8());
    return path;
}

struct Site {
    QTemporaryDir dir;
    QString page = writeSite(dir.path());
};

Site& site()
{
    static Site s;
    return s;
}

struct Session {
    ChoosingDialogs dialogs;
    bench::Session session{true, &dialogs};
    MainWindow& w() { return session.w(); }
};

// Ended before the application object: the browsers must go before the engine's profile.
std::unique_ptr<Session> current;

Session& session()
{
    if (!current)
        current = std::make_unique<Session>();
    return *current;
}

// Runs act() and returns the nanoseconds until document n's browser reported a page
// complete; -1 when it did not.
template <typename Act>
qint64 timeLoad(MainWindow& w, int n, Act act)
{
    Document& d = w.ws.doc(n);
    qint64 completeAt = -1;
    QElapsedTimer timer;
    QMetaObject::Connection connection;
    auto watch = [&](WebBrowser* b) {
        connection = QObject::connect(b, &WebBrowser::loadFinished, b, [&] {
            if (completeAt < 0)
                completeAt = timer.nsecsElapsed();
        });
    };
    if (d.browser)
        watch(d.browser);
    timer.start();
    act();
    const bool ok = bench::runUntil([&] {
        if (!connection && d.browser)
            watch(d.browser);
        return completeAt >= 0;
    });
    QObject::disconnect(connection);
    return ok ? completeAt : -1;
}

// 開く of the page into the first document, on its source tab.
bool open(Session& s, const QString& page)
{
    MainWindow& w = s.w();
    w.ws.tabStrip().setCurrentIndex(1);
    QApplication::processEvents();
    s.dialogs.chosen = page;
    w.commands.invoke(file_menu::OpenInCurrentTab);
    QApplication::processEvents();
    const Document& d = w.ws.doc(0);
    return d.folder + QLatin1Char('/') + d.fileName == page;
}

// The first preview of the run starts the engine; it is not timed.
bool warmUp()
{
    static bool ok = false;
    static bool done = false;
    if (!done) {
        done = true;
        Session& s = session();
        const bool opened = open(s, site().page);
        const qint64 t = timeLoad(s.w(), 0, [&] { s.w().ws.tabStrip().setCurrentIndex(2); });
        ok = opened && t >= 0;
    }
    return ok;
}

// Whether the engine runs with the page shown; the benchmark is skipped otherwise.
bool ready(benchmark::State& state)
{
    if (!warmUp())
        state.SkipWithError("the engine did not start");
    return !state.error_occurred();
}

void report(benchmark::State& state, qint64 ns)
{
    if (ns < 0)
        state.SkipWithError("the page did not complete");
    else
        state.SetIterationTime(static_cast<double>(ns) / 1e9);
}

// The page opened into a new document, then a click on its preview tab: its browser is made and
// loads the page.
void BM_PreviewTabAfterOpening(benchmark::State& state)
{
    if (!ready(state))
        return;
    Session& s = session();
    MainWindow& w = s.w();
    static int copies = 0;
    for (auto _ : state) {
        if (w.ws.documentCount() >= MaxDocuments - 1) {
            state.SkipWithError("no room for another document");
            break;
        }
        // A copy of its own: a page open already would only be shown again.
        const QString page = site().dir.path() + QStringLiteral("/copy%1.html").arg(++copies);
        QFile::copy(site().page, page);
        w.ws.addDocument();
        const int n = w.ws.documentCount() - 1;
        w.ws.tabStrip().setCurrentIndex(2 * n + 1);
        QApplication::processEvents();
        s.dialogs.chosen = page;
        w.commands.invoke(file_menu::OpenInCurrentTab);
        QApplication::processEvents();
        if (w.ws.doc(n).fileName != QStringLiteral("copy%1.html").arg(copies)) {
            state.SkipWithError("the page was not opened");
            break;
        }
        report(state, timeLoad(w, n, [&] { w.ws.tabStrip().setCurrentIndex(2 * n + 2); }));
    }
}
BENCHMARK(BM_PreviewTabAfterOpening)->UseManualTime()->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// 更新 of the page the preview shows.
void BM_Reload(benchmark::State& state)
{
    if (!ready(state))
        return;
    MainWindow& w = session().w();
    // The page shown since the warm-up or the benchmark before.
    w.ws.tabStrip().setCurrentIndex(2);
    QApplication::processEvents();
    if (!w.ws.doc(0).browser) {
        state.SkipWithError("no preview");
        return;
    }
    for (auto _ : state)
        report(state, timeLoad(w, 0, [&] { w.live.pressToolbarButton(QStringLiteral("更新")); }));
}
BENCHMARK(BM_Reload)->UseManualTime()->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// One more character at the end of the source, and the preview again.
void BM_PreviewAfterAKey(benchmark::State& state)
{
    if (!ready(state))
        return;
    MainWindow& w = session().w();
    static int i = 0;
    for (auto _ : state) {
        w.ws.tabStrip().setCurrentIndex(1);
        RichEdit* ed = w.ws.sourceEditor(0);
        ed->setSelectionStart(ed->textLength());
        ed->replaceSelection(QString::number(i++ % 10));
        QApplication::processEvents();
        report(state, timeLoad(w, 0, [&] { w.ws.tabStrip().setCurrentIndex(2); }));
    }
}
BENCHMARK(BM_PreviewAfterAKey)->UseManualTime()->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, [] { current.reset(); });
}
