#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "platform/WebBrowser.h"
#include "shell/MainWindow.h"
#include "stylesheet/StylesheetControls.h"
#include "support/AppFixture.h"
#include "support/BrowserWaits.h"
#include "workspace/TempPages.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>

// A page's preview shows the open stylesheet documents as they are in their editors, and no
// file on disk changes for it.
class PreviewStylesheetTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        site = temp.path() + QStringLiteral("/site");
        elsewhere = temp.path() + QStringLiteral("/elsewhere");
        QDir().mkpath(site);
        QDir().mkpath(elsewhere);
    }

    // Ends a case's run as a quit does, its temporary pages deleted, so that the next start has
    // nothing to offer back.
    void endRun()
    {
        app->window->ws.pages.deleteAllOwnPages();
        stop();
    }

    // Starts the program with a project of the given files, in that order.
    MainWindow& startWithProject(const QStringList& files)
    {
        QByteArray list;
        for (const QString& file : files)
            list += (file + QStringLiteral("\r\n")).toUtf8();
        writeFile(site + QStringLiteral("/site.tur"), list);
        return start(site + QStringLiteral("/site.tur"));
    }

    // Types at the end of document n's source, as a user would.
    void typeAtEnd(int n, const QString& typed)
    {
        w().ws.tabStrip().setCurrentIndex(2 * n + 1);
        RichEdit* ed = w().ws.sourceEditor(n);
        ed->setSelectionStart(static_cast<int>(ed->text().size()));
        QTest::keyClicks(ed, typed);
    }

    // Clicks document n's preview tab and waits until its page has loaded.
    WebBrowser* clickPreview(int n)
    {
        Document& d = w().ws.doc(n);
        std::optional<QSignalSpy> loaded;
        if (d.browser)
            loaded.emplace(d.browser, &WebBrowser::loadFinished);
        w().ws.tabStrip().setCurrentIndex(2 * n + 2);
        EXPECT_TRUE(waitUntil([this] { return !w().preview.previewDelay.isActive(); }));
        if (!d.browser)
            return nullptr;
        if (!loaded)
            loaded.emplace(d.browser, &WebBrowser::loadFinished);
        EXPECT_TRUE(loaded->count() > 0 || loaded->wait(BrowserTimeout)) << "the page did not load";
        EXPECT_EQ(QUrl(d.browser->url()), QUrl::fromLocalFile(w().ws.tempPagePath(n)));
        return d.browser;
    }

    // A value of the first element that matches selector, as the page's style makes it.
    static QString styleOf(WebBrowser* b, const QString& selector, const QString& property,
                           const QString& pseudo = QString())
    {
        return pageScript(b, QStringLiteral("getComputedStyle(document.querySelector('%1'), %2).%3")
                                 .arg(selector, pseudo.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + pseudo + QLatin1Char('\''),
                                      property));
    }

    QString site;
    QString elsewhere;
};

namespace {

const QString LinkingPage = QStringLiteral("<HTML><HEAD><LINK rel=\"stylesheet\" href=\"style.css\"></HEAD>"
                                           "<BODY><P>text</P></BODY></HTML>\r\n");
const QString Red = QStringLiteral("rgb(255, 0, 0)");
const QString Blue = QStringLiteral("rgb(0, 0, 255)");
const QString Teal = QStringLiteral("rgb(0, 128, 128)");

} // namespace

TEST_F(PreviewStylesheetTest, AnUnsavedRuleShowsInThePreviewWhileTheFileStaysAsItWas)
{
    const QString sheet = site + QStringLiteral("/style.css");
    const QByteArray onDisk("/* \x90\xc2 */\r\nP { color: blue; }\r\n"); // "青" in code page 932
    writeFile(site + QStringLiteral("/page.html"), LinkingPage.toUtf8());
    writeFile(sheet, onDisk);
    MainWindow& win = startWithProject({site + QStringLiteral("/page.html"), sheet});
    ASSERT_EQ(win.ws.documentCount(), 2);

    typeAtEnd(1, QStringLiteral("P { color: red; }"));
    WebBrowser* b = clickPreview(0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(readFile(sheet), onDisk);
    EXPECT_EQ(styleOf(b, QStringLiteral("P"), QStringLiteral("color")), Red);

    // Another program changes the file; the next rule shows at once on the unchanged page, and
    // the other program's file stays.
    const QByteArray changed("P { color: blue; } /* changed elsewhere */\r\n");
    writeFile(sheet, changed);
    typeAtEnd(1, QStringLiteral(" P { color: teal; }"));
    EXPECT_EQ(clickPreview(0), b);
    EXPECT_EQ(readFile(sheet), changed);
    EXPECT_EQ(styleOf(b, QStringLiteral("P"), QStringLiteral("color")), Teal);

    // Quitting without saving leaves it so.
    dialogs.expectMsg(QStringLiteral(" 2番目のファイルが保存されていません、保存せずに終了しますか？"), MsgResult::Yes);
    EXPECT_TRUE(quit());
    EXPECT_EQ(readFile(sheet), changed);
    EXPECT_EQ(dialogs.pending(), 0);
}

// The sheet reaches the page in the encoding and line ends of its document, also when that
// encoding cannot hold all of it.
TEST_F(PreviewStylesheetTest, TheSheetsTextReachesThePageWhateverItsEncoding)
{
    struct Case {
        const char* name;
        QByteArray onDisk;
        QString added; // put at the end of the sheet
        QString content;
    };
    const Case cases[] = {
        {"code page 932", QByteArray("/* \x90\xc2 */\r\n"), QStringLiteral("P::before { content: \"赤\"; }"),
         QStringLiteral("\"赤\"")},
        {"UTF-8 with LF line ends", QStringLiteral("/* 青 */\n").toUtf8(), QStringLiteral("P::before { content: \"赤\"; }"),
         QStringLiteral("\"赤\"")},
        {"UTF-8 with a byte-order mark", QStringLiteral("\uFEFF/* 青 */\r\n").toUtf8(),
         QStringLiteral("P::before { content: \"赤\"; }"), QStringLiteral("\"赤\"")},
        {"a character code page 932 cannot hold", QByteArray("/* \x90\xc2 */\r\n"),
         QStringLiteral("P::before { content: \"\U0001F600赤\"; }"), QStringLiteral("\"\U0001F600赤\"")},
    };
    const QString sheet = site + QStringLiteral("/style.css");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(site + QStringLiteral("/page.html"), LinkingPage.toUtf8());
        writeFile(sheet, c.onDisk);
        MainWindow& win = startWithProject({site + QStringLiteral("/page.html"), sheet});
        ASSERT_EQ(win.ws.documentCount(), 2);
        RichEdit* ed = win.ws.sourceEditor(1);
        ed->setSelectionStart(static_cast<int>(ed->text().size()));
        ed->replaceSelection(c.added);

        WebBrowser* b = clickPreview(0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(styleOf(b, QStringLiteral("P"), QStringLiteral("content"), QStringLiteral("::before")), c.content);
        EXPECT_EQ(readFile(sheet), c.onDisk);
        endRun();
    }
}

// Which file a page beside the first document gets for a stylesheet document's name.
TEST_F(PreviewStylesheetTest, APageBesideTheFirstDocumentSeesTheSheetWhereNoFileOfItsNameIs)
{
    struct Case {
        const char* name;
        bool sheetElsewhere;
        std::optional<QByteArray> besidePage; // style.css beside the page
        QString sheetText;
        QString colour;
    };
    const Case cases[] = {
        {"a new sheet beside the page", false, std::nullopt, QStringLiteral("P { color: red; }"), Red},
        {"a sheet from another folder, no file of its name beside the page", true, std::nullopt,
         QStringLiteral("P { color: red; }"), Red},
        {"a sheet from another folder, another file of its name beside the page", true,
         QByteArray("P { color: blue; }"), QStringLiteral("P { color: red; }"), Blue},
        {"a blank sheet leaves the file as it is", false, QByteArray("P { color: blue; }"), QStringLiteral("  "), Blue},
    };
    writeFile(site + QStringLiteral("/page.html"), LinkingPage.toUtf8());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString beside = site + QStringLiteral("/style.css");
        QFile::remove(beside);
        if (c.besidePage)
            writeFile(beside, *c.besidePage);
        MainWindow& win = startWithProject({site + QStringLiteral("/page.html")});
        ASSERT_TRUE(win.ws.addDocument(c.sheetElsewhere ? elsewhere : site));
        win.ws.nameDocument(1, c.sheetElsewhere ? elsewhere : site, QStringLiteral("style.css"));
        win.ws.sourceEditor(1)->setText(c.sheetText);

        WebBrowser* b = clickPreview(0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(styleOf(b, QStringLiteral("P"), QStringLiteral("color")), c.colour);
        if (c.besidePage)
            EXPECT_EQ(readFile(beside), *c.besidePage);
        else
            EXPECT_FALSE(QFile::exists(beside));
        EXPECT_FALSE(QFile::exists(elsewhere + QStringLiteral("/style.css")));
        endRun();
    }
}

TEST_F(PreviewStylesheetTest, TheSampleStylesheetLeavesTheUsersFileOfItsNameAlone)
{
    useShippedResource(QStringLiteral("csssample.txt"));
    const QString own = site + QStringLiteral("/csssample.css");
    const QByteArray usersSheet("H1 { color: blue; }\r\n");
    writeFile(own, usersSheet);
    writeFile(site + QStringLiteral("/page.html"),
              QByteArray("<HTML><HEAD><LINK rel=\"stylesheet\" href=\"csssample.css\"></HEAD><BODY><H1>title</H1></BODY></HTML>\r\n"));
    MainWindow& win = startWithProject({site + QStringLiteral("/page.html")});
    win.commands.invoke(stylesheet_menu::InsertSampleStylesheet);
    ASSERT_EQ(win.ws.documentCount(), 2);
    ASSERT_EQ(win.ws.documentPath(1), own);

    WebBrowser* b = clickPreview(0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(readFile(own), usersSheet);
    // The sample's heading colour, #2F4F7F.
    EXPECT_EQ(styleOf(b, QStringLiteral("H1"), QStringLiteral("color")), QStringLiteral("rgb(47, 79, 127)"));
}
