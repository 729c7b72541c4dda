#pragma once

// What the benchmark programs share: large pages, a running program in a temporary program
// folder, and the start of the Qt application around the benchmarks, in a home of their own.
#include "platform/Dialogs.h"
#include "platform/WebBrowser.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace bench {

// An HTML page of about `bytes` bytes of UTF-8: short paragraphs of Japanese and English text.
inline QString htmlOfSize(qsizetype bytes)
{
    const QString line = QStringLiteral("<P class=\"note\">日本語のテキストと English text, 番号 %1</P>\r\n");
    QString text = QStringLiteral("<HTML><HEAD><TITLE>大きな文書</TITLE></HEAD><BODY>\r\n");
    qsizetype size = 0;
    for (int i = 0; size < bytes; ++i) {
        const QString l = line.arg(i);
        size += l.toUtf8().size();
        text += l;
    }
    text += QStringLiteral("</BODY></HTML>\r\n");
    return text;
}

// A manual's printable page of about `bytes` bytes of UTF-8 with LF line ends, as such pages
// are: sections of a heading, a paragraph with inline code and a link, a code block and a list.
inline QString lfManualPage(qsizetype bytes)
{
    const QString section = QStringLiteral(
        "<section><h3 id=\"api_%1\"><code>files.read(path[, options], done)</code> <a href=\"#api_%1\">#</a></h3>\n"
        "<p>Reads the whole of a file. The <code>options</code> name its encoding; see <a href=\"#api_%1\">the "
        "options</a>. 日本語の説明が少し入ります。</p>\n"
        "<pre><code class=\"language-js\">import { read } from 'files';\n\nread('/etc/hosts', (error, data) =&gt; {\n"
        "  if (error) throw error;\n  console.log(data);\n});\n</code></pre>\n"
        "<ul>\n<li><code>path</code> &lt;string&gt; the file's name</li>\n<li><code>options</code> &lt;Object&gt;</li>\n"
        "</ul>\n</section>\n");
    QString text = QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<title>All</title>\n</head>\n<body>\n");
    qsizetype size = text.toUtf8().size();
    for (int i = 0; size < bytes; ++i) {
        const QString s = section.arg(i);
        size += s.toUtf8().size();
        text += s;
    }
    return text + QStringLiteral("</body>\n</html>\n");
}

// A page of nested elements: `depth` blocks of the DIV family, each inside the one before, with
// a paragraph in the innermost. Every line is one tab deeper than the one before, so the
// re-indented page grows with the square of the depth.
inline QString deeplyNestedPage(int depth)
{
    QString text = QStringLiteral("<HTML><BODY>\r\n");
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("<div class=\"level\">\r\n");
    text += QStringLiteral("<p>一番内側</p>\r\n");
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("</div>\r\n");
    return text + QStringLiteral("</BODY></HTML>\r\n");
}

// A printable page of a book about code, of about `bytes` bytes: sections of a heading, a
// paragraph, a list and a code block whose copy button is an inline SVG icon, one icon in about
// 550 bytes. The families are prefixes, so every icon's "<path" opens a block of the P family that
// nothing closes, and each section is one tab deeper than the one before.
inline QString pageOfCodeBlocks(qsizetype bytes)
{
    const QString section = QStringLiteral(
        "<h2 id=\"s%1\"><a class=\"header\" href=\"#s%1\">Section %1</a></h2>\r\n"
        "<p>A paragraph with <code>inline code</code> and a <a href=\"other.html\">link</a>.</p>\r\n"
        "<ul>\r\n<li>One item</li>\r\n<li>Another item</li>\r\n</ul>\r\n"
        "<div class=\"code\"><button class=\"copy\" title=\"Copy\"><svg viewBox=\"0 0 24 24\" width=\"16\" height=\"16\">"
        "<path d=\"M16 1H4c-1.1 0-2 .9-2 2v14h2V3h12V1zm3 4H8c-1.1 0-2 .9-2 2v14c0 1.1.9 2 2 2h11c1.1 0 2-.9 2-2V7z\"/>"
        "</svg></button>\r\n<pre><code class=\"language-rust\">fn main() {\r\n    let x = 5;\r\n    println!(\"{}\", x);\r\n}\r\n"
        "</code></pre></div>\r\n");
    QString text = QStringLiteral("<HTML><HEAD><TITLE>The book</TITLE></HEAD><BODY>\r\n");
    for (int i = 0; text.size() < bytes; ++i)
        text += section.arg(i);
    return text + QStringLiteral("</BODY></HTML>\r\n");
}

// A list page of about `bytes` bytes of UTF-8 without a single line break: links with Japanese
// names, half-width katakana and now and then a character outside the BMP.
inline QString oneLinePage(qsizetype bytes)
{
    const QString entry = QStringLiteral("<li><a href=\"struct.項目%1.html\">項目%1</a> 日本語の説明ﾃｷｽﾄ%2</li>");
    QString text = QStringLiteral("<html><head><title>一行の文書</title></head><body><ul>");
    qsizetype size = text.toUtf8().size();
    for (int i = 0; size < bytes; ++i) {
        const QString e = entry.arg(i).arg(i % 50 == 0 ? QStringLiteral("😀") : QString());
        size += e.toUtf8().size();
        text += e;
    }
    return text + QStringLiteral("</ul></body></html>");
}

// Runs the event loop until done() holds or a minute has passed; false then.
template <typename Done>
inline bool runUntil(Done done)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// Dialogs that answer at once, as a user who presses Enter would: the default button of a
// question, or cancel. What was asked is kept, for a benchmark that must not have been asked.
class AnsweringDialogs : public Dialogs {
public:
    int messages = 0;
    QString lastMessage;
    MsgResult message(const QString& prompt, MsgButtons buttons, const QString&, MsgIcon, MsgDefault defaultButton) override
    {
        ++messages;
        lastMessage = prompt;
        if (buttons == MsgButtons::OK)
            return MsgResult::OK;
        return defaultButton == MsgDefault::No ? MsgResult::No : MsgResult::Yes;
    }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> getOpenFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> getSaveFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<FontChoice> getFont(const FontChoice&, bool) override { return std::nullopt; }
    std::optional<QColor> getColour(const QColor&) override { return std::nullopt; }
    bool setUpPrinter(QPrinter&, const PrinterRequest&) override { return false; }
};

// The program started in an empty temporary program folder; its questions are answered at once
// (by `dialogs` when given).
struct Session {
    QTemporaryDir dir;
    AnsweringDialogs answering;
    std::unique_ptr<Application> app;
    explicit Session(bool show, Dialogs* dialogs = nullptr)
    {
        StartupOptions options;
        options.programFolder = dir.path();
        options.show = show;
        options.dialogs = dialogs ? dialogs : &answering;
        app = Main(options);
        QApplication::processEvents();
    }
    MainWindow& w() { return *app->window; }
};

// The environment variables that name the user's folders, and where each is in a home of the
// benchmarks' own.
struct HomeFolder {
    const char* variable;
    const char* below;
};
inline constexpr HomeFolder HomeFolders[] = {
    {"HOME", ""},           {"XDG_DATA_HOME", "/.local/share"}, {"XDG_CONFIG_HOME", "/.config"},
    {"XDG_CACHE_HOME", "/.cache"}, {"XDG_STATE_HOME", "/.local/state"}, {"XDG_RUNTIME_DIR", "/runtime"},
};

// Makes the runtime folder of a home, readable by the user alone as the system makes it; the
// other folders are made by whoever needs them.
inline void makeRuntimeFolder(const QString& home)
{
    ::mkdir(QFile::encodeName(home + QStringLiteral("/runtime")).constData(), 0700);
}

// A home of the run's own: the user's home, data, settings, cache and runtime folders are empty
// temporary folders while it lives, so that nothing an earlier run left (a page of a killed run,
// settings, the browser's cache) changes what a benchmark measures or asks a question.
class OwnHome {
public:
    OwnHome()
    {
        makeRuntimeFolder(dir_.path());
        for (const HomeFolder& f : HomeFolders) {
            saved_.push_back({f.variable, qgetenv(f.variable), qEnvironmentVariableIsSet(f.variable)});
            qputenv(f.variable, QFile::encodeName(dir_.path() + QLatin1String(f.below)));
        }
    }
    ~OwnHome()
    {
        for (const Saved& s : saved_) {
            if (s.wasSet)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }
    OwnHome(const OwnHome&) = delete;
    OwnHome& operator=(const OwnHome&) = delete;
    QString path() const { return dir_.path(); }

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    QTemporaryDir dir_;
    std::vector<Saved> saved_;
};

// Runs the registered benchmarks inside a Qt application, from a home of their own;
// `beforeExit` runs while the application still exists, and must let go of every window.
inline int runBenchmarks(int argc, char** argv, const std::function<void()>& beforeExit = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The engine's sandbox cannot start for root, as on the build machines.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const OwnHome home;
    WebBrowser::prepareApplication();
    {
        QApplication app(argc, argv);
        setupApplication(app);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        if (beforeExit)
            beforeExit();
        // What the windows left to do as they went (deferred deletes) is done while the
        // application is still there.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    return 0;
}

} // namespace bench
