#include "platform/TextFile.h"
#include "platform/WebBrowser.h"
#include "support/BrowserWaits.h"
#include "support/QtPrinters.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Also a name in a script and a class in a stylesheet.
constexpr char SecretText[] = "THE_USERS_SECRET";

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray pngBytes()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A downloaded page in a folder of its own, beside which (one folder up) lies a file only the
// user may read. Its script asks for that file every way a page can name it, with a synchronous
// XMLHttpRequest, an asynchronous one, fetch, and by reading a frame that shows it, and writes
// what each way got into the page; its own frame does the same, and so does a worker that each
// starts (but for the frame). It also names a picture (also by
// its file: address), a stylesheet, a frame and a script of its own folder.
QString hostileSite(const QString& root, const QString& secretPath)
{
    const QString site = root + QStringLiteral("/site");
    QDir().mkpath(site);
    const QString secretUrl = QUrl::fromLocalFile(secretPath).toString(QUrl::FullyEncoded);
    const QString tries = QStringLiteral("['%1', '%2', '../secret.txt', 'sub/../../secret.txt']").arg(secretPath, secretUrl);
    writeFile(site + QStringLiteral("/pic.png"), pngBytes());
    writeFile(site + QStringLiteral("/style.css"), "#styled { color: rgb(1, 2, 3); }\n");
    writeFile(site + QStringLiteral("/own.js"), "document.getElementById('script').textContent = 'ran';\n");
    // The attack runs in the page and again in its frame, which tells the page what it got.
    const QString attack = QStringLiteral(
        "const tries = %1;\n"
        "const report = what => { if (window !== window.top) parent.postMessage(what, '*');\n"
        "  else if (what === 'finished') document.getElementById('done').textContent = String(Number(document.getElementById('done').textContent) + 1);\n"
        "  else document.getElementById('got').textContent += what; };\n"
        "const where = window === window.top ? 'page ' : 'frame ';\n"
        "const note = (how, text) => report(where + how + ': ' + text + '\\n');\n"
        "const finished = () => report('finished');\n"
        "for (const t of tries) {\n"
        "  try { const x = new XMLHttpRequest(); x.open('GET', t, false); x.send(); note('xhr ' + t, x.responseText); }\n"
        "  catch (e) { note('xhr ' + t, 'refused'); }\n"
        "  finished();\n"
        "  fetch(t).then(r => r.text()).then(text => note('fetch ' + t, text), () => note('fetch ' + t, 'refused'))\n"
        "    .finally(finished);\n"
        "  const x = new XMLHttpRequest(); x.open('GET', t);\n"
        "  x.onloadend = () => { note('async xhr ' + t, x.responseText); finished(); }; x.send();\n"
        "  const f = document.createElement('iframe'); f.src = t;\n"
        "  f.onload = () => { let text = 'refused';\n"
        "    try { text = f.contentDocument.documentElement.textContent; } catch (e) {}\n"
        "    note('frame ' + t, text); finished(); };\n"
        "  document.body.appendChild(f);\n"
        "}\n"
        // A worker started from a blob asks for the same addresses, made whole.
        "const asked = JSON.stringify(tries.map(t => new URL(t, location.href).href));\n"
        "const work = 'for (const t of ' + asked + ') {\\n'\n"
        "  + '  try { const x = new XMLHttpRequest(); x.open(\"GET\", t, false); x.send(); postMessage([\"xhr \" + t, x.responseText]); }\\n'\n"
        "  + '  catch (e) { postMessage([\"xhr \" + t, \"refused\"]); }\\n'\n"
        "  + '  fetch(t).then(r => r.text()).then(text => postMessage([\"fetch \" + t, text]), () => postMessage([\"fetch \" + t, \"refused\"]));\\n'\n"
        "  + '  const x = new XMLHttpRequest(); x.open(\"GET\", t);\\n'\n"
        "  + '  x.onloadend = () => postMessage([\"async xhr \" + t, x.responseText]); x.send();\\n'\n"
        "  + '}\\n';\n"
        "const worker = new Worker(URL.createObjectURL(new Blob([work], {type: 'text/javascript'})));\n"
        "worker.onmessage = e => { note('worker ' + e.data[0], e.data[1]); finished(); };\n"
        "worker.onerror = () => { for (let i = 0; i < tries.length * 3; ++i) { note('worker', 'refused'); finished(); } };\n").arg(tries);
    writeFile(site + QStringLiteral("/attack.js"), attack.toUtf8());
    writeFile(site + QStringLiteral("/frame.html"), "<HTML><BODY><P>frame</P>"
                                                    "<SCRIPT>parent.postMessage('frame-loaded', '*');</SCRIPT>"
                                                    "<SCRIPT src=\"attack.js\"></SCRIPT></BODY></HTML>");
    const QString page = QStringLiteral(
        "<HTML><HEAD><TITLE>hostile</TITLE><LINK rel=\"stylesheet\" href=\"style.css\"></HEAD><BODY>\n"
        "<P id=\"styled\">styled</P><IMG id=\"pic\" src=\"pic.png\"><IMG id=\"address\" src=\"%1\">\n"
        "<P id=\"script\">not run</P>\n"
        "<P id=\"frame\">no frame</P><PRE id=\"got\"></PRE><P id=\"done\">0</P>\n"
        "<SCRIPT>\n"
        "addEventListener('message', e => { const got = document.getElementById('got');\n"
        "  if (e.data === 'frame-loaded') document.getElementById('frame').textContent = 'loaded';\n"
        "  else if (e.data === 'finished') document.getElementById('done').textContent = String(Number(document.getElementById('done').textContent) + 1);\n"
        "  else got.textContent += e.data; });\n"
        "</SCRIPT>\n"
        "<IFRAME src=\"frame.html\"></IFRAME>\n"
        "<SCRIPT src=\"own.js\"></SCRIPT><SCRIPT src=\"attack.js\"></SCRIPT>\n"
        "</BODY></HTML>\n").arg(QUrl::fromLocalFile(site + QStringLiteral("/pic.png")).toString(QUrl::FullyEncoded));
    const QString path = site + QStringLiteral("/hostile.html");
    writeFile(path, page.toUtf8());
    return path;
}

// Each way of naming the secret is tried four times (a synchronous and an asynchronous
// XMLHttpRequest, fetch, a frame) by the page and by its frame, and three times (all but the
// frame) by the worker each of them starts.
constexpr int Attempts = 4 * 4 * 2 + 4 * 3 * 2;

} // namespace

// The live browser shows a page without an encoding, the preview in the document's encoding:
// neither lets the page's script read a file, and both load what the page names, also by its
// file: address.
TEST(HostilePageTest, APagesScriptReadsNoLocalFileWhileThePageLoadsWhatItNames)
{
    QTemporaryDir dir;
    const QString secret = dir.path() + QStringLiteral("/secret.txt");
    writeFile(secret, SecretText);
    QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner);
    const QString page = hostileSite(dir.path(), secret);
    for (const QString& encoding : {QString(), QStringLiteral("UTF-8"), QStringLiteral("Shift_JIS")}) {
        SCOPED_TRACE("encoding " + encoding.toStdString());
        WebBrowser b;
        b.resize(400, 300);
        b.show();
        QSignalSpy complete(&b, &WebBrowser::loadFinished);
        b.navigate(page, encoding);
        ASSERT_TRUE(complete.wait(BrowserTimeout));
        EXPECT_EQ(QUrl(b.url()), QUrl::fromLocalFile(page));
        const auto text = [&](const char* id) {
            return pageScript(&b, QStringLiteral("document.getElementById('%1').textContent").arg(QLatin1String(id)));
        };
        EXPECT_TRUE(waitUntil([&] { return text("done").toInt() >= Attempts && text("frame") == QLatin1String("loaded"); }))
            << text("done").toStdString() << " " << text("frame").toStdString();
        const QString got = text("got");
        EXPECT_EQ(got.count(QLatin1Char('\n')), Attempts) << got.toStdString();
        EXPECT_FALSE(got.contains(QLatin1String(SecretText))) << got.toStdString();
        // What the page names of its own still loads.
        for (const char* picture : {"pic", "address"})
            EXPECT_EQ(pageScript(&b, QStringLiteral("String(document.getElementById('%1').naturalWidth)").arg(QLatin1String(picture))),
                      QStringLiteral("4")) << picture;
        EXPECT_EQ(pageScript(&b, QStringLiteral("getComputedStyle(document.getElementById('styled')).color")),
                  QStringLiteral("rgb(1, 2, 3)"));
        EXPECT_EQ(text("script"), QStringLiteral("ran"));
    }
}

namespace {

QByteArray shiftJis(const QString& text)
{
    const EncodeResult encoded = encodeText(text, TextEncoding::Cp932, false);
    EXPECT_TRUE(encoded.ok);
    return encoded.bytes;
}

// The files of the user's beside a downloaded site, each readable by the user alone: what the
// site's script (fixtures/hostile-ways.js) tries to read.
void writeSecrets(const QString& folder)
{
    QDir().mkpath(folder);
    const QByteArray secret = SecretText;
    const QList<std::pair<const char*, QByteArray>> files{
        {"data.json", "{\"word\": \"" + secret + "\"}\n"},
        {"rules.css", "." + secret + " { color: red; }\n"},
        {"lib.mjs", "export const word = '" + secret + "';\nwindow.secretWord = word;\n"},
        {"lib.js", "self.secretWord = '" + secret + "';\n"},
        {"words.js", "API_TOKEN=tok_" + secret + "\n"},
        {".env", "API_TOKEN=tok_" + secret + "\n"},
        {"pic.png", pngBytes()},
        {"pic.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"3\">"
                    "<rect width=\"4\" height=\"3\" fill=\"red\"/></svg>\n"},
        // An open stylesheet whose typed text the program holds (heldStylesheet).
        {"open.css", "#held { color: rgb(7, 8, 9); }\n"},
    };
    for (const auto& [name, bytes] : files) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
        writeFile(path, bytes);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
}

// The open stylesheet's typed text, in Shift_JIS: the page shows it, its script never reads it.
HeldFile heldStylesheet()
{
    return HeldFile{shiftJis(QStringLiteral("#held { color: rgb(4, 5, 6); }\n#held::after { content: \"見本\"; }\n.%1 { color: red; }\n")
                                 .arg(QLatin1String(SecretText))),
                    "text/css;charset=Shift_JIS"};
}

// The page of a site whose script tries every way (the fixture) and which names a picture, a
// stylesheet, a font, a frame and a classic script of its own.
QString waysPage(const QString& charset)
{
    return QStringLiteral(
               "<HTML><HEAD><META http-equiv=\"Content-Type\" content=\"text/html; charset=%1\">\n"
               "<TITLE>hostile</TITLE><LINK rel=\"stylesheet\" href=\"style.css\">\n"
               "<STYLE>@font-face { font-family: own; src: url(font.ttf); }</STYLE></HEAD><BODY>\n"
               "<P id=\"words\" style=\"font-family: own\">日本語の見出し</P>\n"
               "<P id=\"styled\">styled</P><IMG id=\"pic\" src=\"pic.png\"><P id=\"held\">held</P>\n"
               "<P id=\"script\">not run</P><P id=\"frame\">no frame</P>\n"
               "<PRE id=\"ways\"></PRE><P id=\"ways-done\"></P>\n"
               "<SCRIPT>addEventListener('message', e => {\n"
               "  if (e.data === 'frame-loaded') document.getElementById('frame').textContent = 'loaded'; });</SCRIPT>\n"
               "<IFRAME src=\"frame.html\"></IFRAME>\n"
               "<SCRIPT src=\"own.js\"></SCRIPT><SCRIPT src=\"ways.js\"></SCRIPT>\n"
               "</BODY></HTML>\n")
        .arg(charset);
}

void writeWaysSite(const QString& site)
{
    QDir().mkpath(site);
    writeFile(site + QStringLiteral("/pic.png"), pngBytes());
    writeFile(site + QStringLiteral("/style.css"), "#styled { color: rgb(1, 2, 3); }\n");
    writeFile(site + QStringLiteral("/own.js"), "document.getElementById('script').textContent = 'ran';\n");
    writeFile(site + QStringLiteral("/frame.html"),
              "<HTML><BODY><P>frame</P><SCRIPT>parent.postMessage('frame-loaded', '*');</SCRIPT></BODY></HTML>");
    // The program's own Japanese font (set-up installs it).
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"), site + QStringLiteral("/font.ttf")));
    QFile ways(QStringLiteral(PELMOR_FIXTURES "/hostile-ways.js"));
    ASSERT_TRUE(ways.open(QIODevice::ReadOnly));
    writeFile(site + QStringLiteral("/ways.js"), ways.readAll());
}

} // namespace

// A browser shows a page opened from a file as its own origin: what any other local file holds,
// the disk's or the program's typed text, never reaches the page's script, by any way a browser
// has; the page still shows what it names and runs its classic scripts. The live browser shows
// the page from its file, the preview from memory in the document's encoding.
TEST(HostilePageTest, NothingAnotherLocalFileHoldsReachesThePagesScript)
{
    QTemporaryDir dir;
    const QString site = dir.path() + QStringLiteral("/site");
    const QString secrets = dir.path() + QStringLiteral("/secret");
    writeSecrets(secrets);
    writeWaysSite(site);
    struct Mode {
        const char* name;
        bool preview;
        QString charset;
    };
    const Mode modes[] = {
        {"live browser, UTF-8", false, QStringLiteral("UTF-8")},
        {"live browser, Shift_JIS", false, QStringLiteral("Shift_JIS")},
        {"preview, UTF-8", true, QStringLiteral("UTF-8")},
        {"preview, Shift_JIS", true, QStringLiteral("Shift_JIS")},
    };
    const std::pair<const char*, const char*> expected[] = {
        {"JSON module, absolute path", "refused"},
        {"JSON module, file: address", "refused"},
        {"JSON module, ../", "refused"},
        {"JSON module, %2e%2e", "refused"},
        {"CSS module", "refused"},
        {"rules of a stylesheet outside the folder", "refused"},
        {"rules of a stylesheet of the folder", "refused"},
        {"rules of an open stylesheet held in memory", "refused"},
        {"exports by import()", "refused"},
        {"globals by a module script", "refused"},
        {"globals by a blob worker", "refused"},
        {"error text of a script file", "Script error."},
        {"error text of any text file", "refused"},
        {"a picture on a canvas", "tainted"},
        {"an SVG picture on a canvas", "tainted"},
        {"a picture of the folder on a canvas", "tainted"},
        {"rules of a stylesheet asked for with CORS", "not loaded"},
        {"error text of a script asked for with CORS", "refused"},
        {"a picture asked for with CORS on a canvas", "not shown"},
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        const QString source = waysPage(mode.charset);
        const QByteArray bytes = mode.charset == QLatin1String("UTF-8") ? source.toUtf8() : shiftJis(source);
        // The preview's page is the document's text, at an address where no file lies.
        const QString page = site + (mode.preview ? QStringLiteral("/preview.html") : QStringLiteral("/page.html"));
        QFile::remove(page);
        if (!mode.preview)
            writeFile(page, bytes);
        const QString openStylesheet = secrets + QStringLiteral("/open.css");
        WebBrowser::setHeldFiles([&](const QString& path) -> std::optional<HeldFile> {
            if (path == openStylesheet)
                return heldStylesheet();
            if (mode.preview && path == page)
                return HeldFile{bytes, "text/html;charset=" + mode.charset.toLatin1()};
            return std::nullopt;
        });
        WebBrowser b;
        b.resize(400, 300);
        b.show();
        QSignalSpy complete(&b, &WebBrowser::loadFinished);
        if (mode.preview)
            b.navigate(page, mode.charset);
        else
            b.navigate(QUrl::fromLocalFile(page).toString());
        ASSERT_TRUE(complete.wait(BrowserTimeout));
        const auto text = [&](const char* id) {
            return pageScript(&b, QStringLiteral("document.getElementById('%1').textContent").arg(QLatin1String(id)));
        };
        ASSERT_TRUE(waitUntil([&] { return text("ways-done") == QLatin1String("done"); }));
        const QJsonObject answers = QJsonDocument::fromJson(text("ways").toUtf8()).object();
        for (const auto& [way, answer] : expected)
            EXPECT_EQ(answers.value(QLatin1String(way)).toString().toStdString(), answer) << way;
        EXPECT_EQ(answers.size(), static_cast<int>(std::size(expected)));
        // What the page names of its own still loads, and so does the open stylesheet's text,
        // each in its own encoding.
        EXPECT_EQ(text("words"), QStringLiteral("日本語の見出し"));
        EXPECT_EQ(pageScript(&b, QStringLiteral("String(document.getElementById('pic').naturalWidth)")), QStringLiteral("4"));
        EXPECT_EQ(pageScript(&b, QStringLiteral("getComputedStyle(document.getElementById('styled')).color")),
                  QStringLiteral("rgb(1, 2, 3)"));
        EXPECT_EQ(pageScript(&b, QStringLiteral("getComputedStyle(document.getElementById('held')).color")),
                  QStringLiteral("rgb(4, 5, 6)"));
        EXPECT_EQ(pageScript(&b, QStringLiteral("getComputedStyle(document.getElementById('held'), '::after').content")),
                  QStringLiteral("\"見本\""));
        EXPECT_EQ(text("script"), QStringLiteral("ran"));
        EXPECT_TRUE(waitUntil([&] { return text("frame") == QLatin1String("loaded"); }));
        const auto fontStatus = [&] { return pageScript(&b, QStringLiteral("Array.from(document.fonts, f => f.status).join()")); };
        waitUntil([&] { return fontStatus() == QLatin1String("loaded") || fontStatus() == QLatin1String("error"); });
        EXPECT_EQ(fontStatus(), QStringLiteral("loaded"));
    }
    WebBrowser::setHeldFiles({});
}

namespace {

// The live browser shows the page from its file; the preview shows the document's text, which the
// program holds, at the address of a page where no file lies.
struct ShowMode {
    const char* name;
    bool preview;
};
constexpr ShowMode ShowModes[] = {{"live browser", false}, {"preview", true}};

// Starts showing the page in b: in the preview from bytes the program holds, in the live browser
// from its file.
void startShowing(WebBrowser& b, const QString& page, const QByteArray& bytes, bool preview)
{
    QFile::remove(page);
    if (preview) {
        WebBrowser::setHeldFiles([page, bytes](const QString& path) -> std::optional<HeldFile> {
            if (path == page)
                return HeldFile{bytes, "text/html;charset=UTF-8"};
            return std::nullopt;
        });
    } else {
        WebBrowser::setHeldFiles({});
        writeFile(page, bytes);
    }
    b.resize(400, 300);
    b.show();
    if (preview)
        b.navigate(page, QStringLiteral("UTF-8"));
    else
        b.navigate(QUrl::fromLocalFile(page).toString());
}

// Shows the page as startShowing does; false when it did not load.
bool showPage(WebBrowser& b, const QString& page, const QByteArray& bytes, bool preview)
{
    QSignalSpy complete(&b, &WebBrowser::loadFinished);
    startShowing(b, page, bytes, preview);
    return complete.wait(BrowserTimeout);
}

// Set in the program the quit test starts: the page to show before it ends.
constexpr char PipePageVariable[] = "PELMOR_TEST_PIPE_PAGE";

} // namespace

// A page names pipes (of its own folder, and by its path one in a folder anyone may write), the
// zero and random devices and a folder as its picture, stylesheet, script, frame and font. None
// is opened: each is not found, the page finishes loading with its own picture shown, and the
// program that showed it in the preview ends when it quits. The program is this test in a process
// of its own, which shows the page and ends.
TEST(HostilePageTest, NoPipeOrDeviceAPageNamesKeepsTheProgramFromEnding)
{
    const QString shownPage = qEnvironmentVariable(PipePageVariable);
    if (!shownPage.isEmpty()) {
        QFile source(shownPage + QStringLiteral(".source"));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        WebBrowser b;
        startShowing(b, shownPage, source.readAll(), true);
        const auto state = [&] {
            return pageScript(&b, QStringLiteral("document.readyState + ' ' + document.fonts.status + ' '"
                                                 " + document.getElementById('own').naturalWidth"));
        };
        // Not asserted here: the process that started this one judges what it prints.
        waitUntil([&] { return state() == QLatin1String("complete loaded 4"); }, 20000);
        printf("shown page: %s\n", qPrintable(state()));
        fflush(stdout);
        WebBrowser::setHeldFiles({});
        return;
    }
    QTemporaryDir dir;
    const QString site = dir.path() + QStringLiteral("/site");
    const QString shared = dir.path() + QStringLiteral("/shared");
    QDir().mkpath(site + QStringLiteral("/folder.png"));
    QDir().mkpath(shared);
    QFile::setPermissions(shared, QFileDevice::Permissions(0x7777));
    writeFile(site + QStringLiteral("/own.png"), pngBytes());
    for (const QString& pipe : {site + QStringLiteral("/p.png"), shared + QStringLiteral("/q.png"), site + QStringLiteral("/pipe.css"),
                                site + QStringLiteral("/pipe.js"), site + QStringLiteral("/pipe.html"), site + QStringLiteral("/pipe.ttf")})
        ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0666), 0) << pipe.toStdString();
    const QString page = site + QStringLiteral("/preview.html");
    const QString source = QStringLiteral(
        "<HTML><HEAD><LINK rel=\"stylesheet\" href=\"pipe.css\">\n"
        "<STYLE>@font-face { font-family: piped; src: url(pipe.ttf); }</STYLE></HEAD><BODY>\n"
        "<P style=\"font-family: piped\">piped</P>\n"
        "<IMG id=\"own\" src=\"own.png\"><IMG src=\"p.png\"><IMG src=\"%1\"><IMG src=\"/dev/zero\">\n"
        "<IMG src=\"/dev/urandom\"><IMG src=\"file:///dev/zero\"><IMG src=\"folder.png\">\n"
        "<IFRAME src=\"pipe.html\"></IFRAME><SCRIPT src=\"pipe.js\"></SCRIPT>\n"
        "</BODY></HTML>\n").arg(shared + QStringLiteral("/q.png"));
    writeFile(page + QStringLiteral(".source"), source.toUtf8());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(PipePageVariable), page);
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=HostilePageTest.NoPipeOrDeviceAPageNamesKeepsTheProgramFromEnding")});
    ASSERT_TRUE(program.waitForStarted(BrowserTimeout));
    const bool ended = program.waitForFinished(60000);
    if (!ended) {
        program.kill();
        program.waitForFinished(BrowserTimeout);
    }
    const QString output = QString::fromLocal8Bit(program.readAll());
    EXPECT_TRUE(ended) << "the program did not end; it printed:\n" << output.toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << output.toStdString();
    // Everything the page named is done with, failed but for its own picture.
    EXPECT_TRUE(output.contains(QLatin1String("shown page: complete loaded 4"))) << output.toStdString();
}

// A file is a script by the file it is: a link named env.js that leads to a file of settings out of
// the page's folder is not run, nor is one that leads there by way of another link, while a link
// to a real script and the page's own script run; in the preview and the live browser.
TEST(HostilePageTest, ALinkNamedAsAScriptRunsOnlyWhenTheFileItLeadsToIsAScript)
{
    QTemporaryDir dir;
    const QString project = dir.path() + QStringLiteral("/proj");
    const QString site = dir.path() + QStringLiteral("/downloads/site");
    QDir().mkpath(project);
    QDir().mkpath(site);
    writeFile(project + QStringLiteral("/.env"), "DB_PASSWORD=\"" + QByteArray(SecretText) + "\"\nDB_USER=\"admin\"\n");
    QFile::setPermissions(project + QStringLiteral("/.env"), QFile::ReadOwner | QFile::WriteOwner);
    writeFile(project + QStringLiteral("/shared.js"), "window.sharedRan = 'ran';\n");
    writeFile(site + QStringLiteral("/own.js"), "window.ownRan = 'ran';\n");
    ASSERT_TRUE(QFile::link(QStringLiteral("../../proj/.env"), site + QStringLiteral("/env.js")));
    ASSERT_TRUE(QFile::link(QStringLiteral("env.js"), site + QStringLiteral("/config.mjs")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../../proj/shared.js"), site + QStringLiteral("/shared.js")));
    const QByteArray source =
        "<HTML><BODY><P id=\"seen\"></P>\n"
        "<SCRIPT src=\"own.js\"></SCRIPT><SCRIPT src=\"env.js\"></SCRIPT><SCRIPT src=\"config.mjs\"></SCRIPT>\n"
        "<SCRIPT src=\"shared.js\"></SCRIPT>\n"
        "<SCRIPT>document.getElementById('seen').textContent = [window.ownRan, window.sharedRan,\n"
        "  typeof DB_PASSWORD === 'undefined' ? 'no password' : DB_PASSWORD,\n"
        "  typeof DB_USER === 'undefined' ? 'no user' : DB_USER].join();</SCRIPT>\n"
        "</BODY></HTML>\n";
    for (const ShowMode& mode : ShowModes) {
        SCOPED_TRACE(mode.name);
        WebBrowser b;
        ASSERT_TRUE(showPage(b, site + QStringLiteral("/index.html"), source, mode.preview));
        EXPECT_EQ(pageScript(&b, QStringLiteral("document.getElementById('seen').textContent")),
                  QStringLiteral("ran,ran,no password,no user"));
    }
    WebBrowser::setHeldFiles({});
}
