#include "platform/WebBrowser.h"
#include "support/BrowserWaits.h"
#include "support/QtPrinters.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr char SecretText[] = "THE-USERS-SECRET";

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
// what each way got into the page; its own frame does the same. It also names a picture (also by
// its file: address), a stylesheet, a frame and a script of its own folder.
QString hostileSite(const QString& root, const QString& secretPath)
{
    const QString site = root + QStringLiteral("/site");
    QDir().mkpath(site);
    const QString secretUrl = QUrl::fromLocalFile(secretPath).toString();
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
        "}\n").arg(tries);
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
        "</BODY></HTML>\n").arg(QUrl::fromLocalFile(site + QStringLiteral("/pic.png")).toString());
    const QString path = site + QStringLiteral("/hostile.html");
    writeFile(path, page.toUtf8());
    return path;
}

// Each way of naming the secret is tried four times (a synchronous and an asynchronous
// XMLHttpRequest, fetch, a frame), by the page and by its frame.
constexpr int Attempts = 4 * 4 * 2;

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
