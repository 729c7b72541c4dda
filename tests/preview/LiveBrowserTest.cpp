/*
 * Tests the live browser mode, in which a document's preview tab shows a web browser under a bar
 * holding a URL box and a toolbar. SetUp writes two titled pages and a favourites list naming
 * them, so every test opens on the same two entries. The helpers drive the URL box and the toolbar
 * the way a user would, and openBrowserMode switches the current document and waits for the first
 * favourite to load. The tests cover layout, navigation, pulling the live page's source into the
 * editor and saving it, dropping a source that arrives late, releasing browsers, and reading and
 * writing the favourites file.
 */
#include "BrowsingFixture.h"
#include "preview/PreviewControls.h"

#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "platform/Twips.h"
#include "preview/Favourites.h"
#include "shell/ShellMenus.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

class LiveBrowserTest : public BrowsingFixture {
protected:
    // Runs the base SetUp first, so the temporary folder and the other fixture state exist before
    // pages are written into them.
    void SetUp() override
    {
        BrowsingFixture::SetUp();
        // The second argument becomes the page title: the tests expect it back as the browser's
        // locationName and inside the pulled source's title element.
        writePage(QStringLiteral("site/one.html"), QStringLiteral("一"), QStringLiteral("<P>one</P><A HREF=\"two.html\">2</A>"));
        writePage(QStringLiteral("site/two.html"), QStringLiteral("二"), QStringLiteral("<P>two</P>"));
        // The entries are relative paths with CR LF line ends, listed in this order; the URL box
        // is expected to show exactly these two texts, in the same order.
        writeFavourites("site/one.html\r\nsite/two.html\r\n");
    }

    // Reads the box's list items rather than its edit text, so the tests can check that navigating
    // never adds to or reorders the list.
    QStringList urlEntries()
    {
        QStringList entries;
        for (int i = 0; i < urlBox()->count(); ++i)
            entries << urlBox()->itemText(i);
        return entries;
    }

    // Sends Return straight to the combo box's line edit without going through keyboard focus;
    // EnterTypedInTheUrlBoxGoesToTheAddress covers typing through the focused widget instead.
    void pressEnterInUrlBox(const QString& text)
    {
        urlBox()->setEditText(text);
        QTest::keyClick(urlBox()->lineEdit(), Qt::Key_Return);
    }

    void pressToolbar(const QString& key)
    {
        // Actions are looked up by object name under the toolbar. A fatal assertion inside a void
        // helper returns only from the helper, so the trigger is skipped and the test is marked
        // failed.
        QAction* a = w().live.browserToolbar()->findChild<QAction*>(key);
        ASSERT_NE(a, nullptr) << key.toStdString();
        a->trigger();
    }

    // The current document in browser mode, showing the first favourite.
    WebBrowser* openBrowserMode()
    {
        // Browser mode applies to the current document, so the browser is looked up by the current
        // workspace index once the command has run.
        w().commands.invoke(browser_menu::SwitchToBrowser);
        WebBrowser* b = browser(w().ws.currentIndex());
        // EXPECT rather than ASSERT, because this helper returns a value; each caller asserts that
        // the pointer is not null.
        EXPECT_TRUE(waitForPage(b, fileUrl(QStringLiteral("site/one.html"))));
        return b;
    }

    // Selects the source tab and waits until the live page's source has arrived.
    void showSourceOf(int n, const QString& marker)
    {
        w().ws.selectSourceTab(n);
        // Polls until the editor holds the marker; if it never does, the failure message prints
        // the editor's text.
        EXPECT_TRUE(waitUntil([&] { return w().ws.sourceEditor(n)->text().contains(marker); })) << w().ws.sourceEditor(n)->text().toStdString();
    }
};

TEST_F(LiveBrowserTest, BrowserModeShowsTheStartPageUnderTheBar)
{
    MainWindow& win = start();
    WebBrowser* b = openBrowserMode();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(win.ws.doc(0).browserMode);
    // Tab 2 is document 0's preview tab: tab 1 is its source tab, and each further document adds
    // two more tabs.
    EXPECT_EQ(win.ws.tabStrip().currentIndex(), 2);
    EXPECT_EQ(urlEntries(), (QStringList{QStringLiteral("site/one.html"), QStringLiteral("site/two.html")}));
    // When the page is complete the box names it.
    EXPECT_EQ(QUrl(urlBox()->currentText()), fileUrl(QStringLiteral("site/one.html")));
    EXPECT_EQ(b->locationName(), QStringLiteral("一"));

    QWidget* bar = win.live.bar();
    QWidget* area = win.ws.tabStrip().displayArea();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(win.ws.sourceEditor(0)->isVisible());
    // Positions are measured in twips: the bar sits at the top left and is 480 twips tall. The
    // browser starts at 480 and is 530 twips shorter than the display area.
    EXPECT_EQ((std::vector<int>{twips::Left(bar), twips::Top(bar), twips::Height(bar)}), (std::vector<int>{0, 0, 480}));
    EXPECT_EQ(bar->width(), area->width());
    EXPECT_EQ((std::vector<int>{twips::Left(b), twips::Top(b), twips::Height(b)}),
              (std::vector<int>{0, 480, twips::fromPixels(area->height()) - 530}));
    EXPECT_EQ(b->width(), area->width());

    // The bar and the live page follow the window's size.
    win.resize(win.width() + 80, win.height() + 60);
    // Lets the resize and the layout it triggers finish before the sizes are measured again.
    QApplication::processEvents();
    EXPECT_EQ(bar->width(), area->width());
    EXPECT_EQ(twips::Height(b), twips::fromPixels(area->height()) - 530);

    // Once in browser mode, the menu item leaves the document alone.
    urlBox()->setEditText(QStringLiteral("typed"));
    // Invoking the command a second time while already in browser mode must keep the typed text
    // and must not start a load.
    win.commands.invoke(browser_menu::SwitchToBrowser);
    EXPECT_EQ(urlBox()->currentText(), QStringLiteral("typed"));
    EXPECT_FALSE(b->isLoading());

    // A preview tab of another document hides the bar, this one's shows it again.
    ASSERT_TRUE(win.ws.addDocument());
    win.ws.selectPreviewTab(1);
    EXPECT_FALSE(bar->isVisible());
    win.ws.selectPreviewTab(0);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(b->isVisible());
}

TEST_F(LiveBrowserTest, TheUrlBoxAndTheToolbarNavigateWithoutAddingEntries)
{
    MainWindow& win = start();
    WebBrowser* b = openBrowserMode();
    ASSERT_NE(b, nullptr);
    const QUrl one = fileUrl(QStringLiteral("site/one.html"));
    const QUrl two = fileUrl(QStringLiteral("site/two.html"));

    // Enter on the text of an entry and on a text of its own: the list stays as it was.
    pressEnterInUrlBox(QStringLiteral("site/two.html"));
    ASSERT_TRUE(waitForPage(b, two));
    pressEnterInUrlBox(one.toString());
    ASSERT_TRUE(waitForPage(b, one));
    EXPECT_EQ(urlEntries(), (QStringList{QStringLiteral("site/one.html"), QStringLiteral("site/two.html")}));

    // Choosing an entry of the list.
    urlBox()->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, because Qt emits that signal only on user
    // interaction, so the test emits it itself.
    Q_EMIT urlBox()->activated(1);
    ASSERT_TRUE(waitForPage(b, two));
    EXPECT_EQ(QUrl(urlBox()->currentText()), two);

    pressToolbar(QStringLiteral("戻る"));
    ASSERT_TRUE(waitForPage(b, one));
    EXPECT_EQ(QUrl(urlBox()->currentText()), one);
    pressToolbar(QStringLiteral("進む"));
    ASSERT_TRUE(waitForPage(b, two));
    // Nothing to do for the first two; going forward at the end of the history changes nothing,
    // so the reload after them is the only load, and of the same page.
    QSignalSpy complete(b, &WebBrowser::loadFinished);
    pressToolbar(QStringLiteral("読み込み"));
    pressToolbar(QStringLiteral("進む"));
    pressToolbar(QStringLiteral("更新"));
    ASSERT_TRUE(complete.wait(BrowserTimeout));
    EXPECT_EQ(complete.count(), 1);
    EXPECT_EQ(complete.last().at(0).toUrl(), two);
    // The second argument of loadFinished is the success flag.
    EXPECT_TRUE(complete.last().at(1).toBool());
    EXPECT_EQ(QUrl(b->url()), two);
    EXPECT_EQ(urlEntries().size(), 2);

    // The tooltips of all six toolbar actions, in the order they appear on the toolbar.
    const QStringList tips = {QStringLiteral("前のURLへ"), QStringLiteral("次のＵＲＬへ"), QStringLiteral("ブラウザーの更新"),
                              QStringLiteral("お気に入りに登録"), QStringLiteral("ＨＴＭＬを読み込む"),
                              QStringLiteral("ブラウザーモードを終了します。")};
    QStringList shown;
    for (QAction* a : win.live.browserToolbar()->actions())
        shown << a->toolTip();
    EXPECT_EQ(shown, tips);
}

// Typed as a user types, the keys going to the widget that has the focus: Enter and keypad Enter
// take the browser to the typed address, and the list of the box stays as it was.
TEST_F(LiveBrowserTest, EnterTypedInTheUrlBoxGoesToTheAddress)
{
    MainWindow& win = start();
    WebBrowser* b = openBrowserMode();
    ASSERT_NE(b, nullptr);
    writePage(QStringLiteral("site/three.html"), QStringLiteral("三"));
    const QStringList entries = urlEntries();
    // Keys are sent to whichever widget has the focus, and focus needs an active window.
    win.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    // One press uses plain Return, the other keypad Enter, which carries KeypadModifier.
    const struct {
        const char* page;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } presses[] = {
        {"site/two.html", Qt::Key_Return, Qt::NoModifier},
        {"site/three.html", Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.page);
        const QUrl url = fileUrl(QString::fromUtf8(press.page));
        urlBox()->setFocus();
        // The focus widget may be the combo box's inner line edit rather than the box itself; keys
        // go to whichever one actually has the focus.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        urlBox()->lineEdit()->selectAll();
        // Select-all followed by Backspace clears the old address the way a user would clear it.
        QTest::keyClick(focused, Qt::Key_Backspace);
        QTest::keyClicks(focused, url.toString());
        // Confirms that the typed keys reached the box before Enter is pressed.
        ASSERT_EQ(urlBox()->currentText(), url.toString());
        QSignalSpy complete(b, &WebBrowser::loadFinished);
        QTest::keyClick(focused, press.key, press.modifiers);
        // All three conditions together rule out a finished signal from an earlier load, or a load
        // that is still running.
        EXPECT_TRUE(waitUntil([&] { return !complete.isEmpty() && !b->isLoading() && QUrl(b->url()) == url; }))
            << b->url().toStdString();
        EXPECT_EQ(QUrl(urlBox()->currentText()), url);
        EXPECT_EQ(urlEntries(), entries);
    }
}

TEST_F(LiveBrowserTest, TheSourceTabHoldsTheLivePagesSource)
{
    MainWindow& win = start();
    WebBrowser* b = openBrowserMode();
    ASSERT_NE(b, nullptr);
    pressEnterInUrlBox(QStringLiteral("site/two.html"));
    ASSERT_TRUE(waitForPage(b, fileUrl(QStringLiteral("site/two.html"))));

    // The page file was written with upper-case tags, but the source is expected in lower case and
    // starting with html, as the live page supplies it.
    showSourceOf(0, QStringLiteral("<p>two</p>"));
    const QString text = win.ws.sourceEditor(0)->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<html>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<title>二</title>")));
    // The pattern finds any LF that is not preceded by CR, so a match means a bare LF line end.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\\r]\\n")))) << "the editor's lines end in CR LF";
    EXPECT_TRUE(win.ws.sourceEditor(0)->isVisible());
    EXPECT_FALSE(b->isVisible());
    EXPECT_FALSE(win.live.bar()->isVisible());
    // The status shows the document's temporary page path, numbered by document index: 000 for
    // document 0, and 002 for document 2 in the release test.
    EXPECT_EQ(win.ws.statusText(), win.ws.doc(0).folder + QStringLiteral("/$$$000.html"));
    EXPECT_EQ(win.ws.sourceCaption(0), QStringLiteral("$$$000.html"));
    EXPECT_EQ(win.ws.tabStrip().tabImage(1), 12);

    // "終了" ends browser mode: the preview is the document's own again.
    win.ws.selectPreviewTab(0);
    pressToolbar(QStringLiteral("終了"));
    EXPECT_FALSE(win.ws.doc(0).browserMode);
    EXPECT_FALSE(win.live.bar()->isVisible());
    // Leaving browser mode shows tab 1, the document's source tab, and the browser fills the
    // display area again.
    EXPECT_EQ(win.ws.tabStrip().currentIndex(), 1);
    EXPECT_EQ(b->geometry(), win.ws.tabStrip().displayArea()->rect());
}

TEST_F(LiveBrowserTest, PullingASourceOverTheUsersTextCanBeUndone)
{
    MainWindow& win = start();
    const QString mine = QStringLiteral("<P>私のページ</P>\r\n");
    win.ws.sourceEditor(0)->setText(mine);
    ASSERT_NE(openBrowserMode(), nullptr);
    showSourceOf(0, QStringLiteral("<p>one</p>"));
    // Replacing the user's text with the pulled source is one undo step, so a single step back
    // restores the user's text.
    win.undo.stepBack();
    EXPECT_EQ(win.ws.sourceEditor(0)->text(), mine);
}

TEST_F(LiveBrowserTest, ALivePagesSourceIsNotSavedOverTheUsersFileUnasked)
{
    MainWindow& win = start();
    const QString mine = temp.path() + QStringLiteral("/mine/page.html");
    QDir().mkpath(QFileInfo(mine).absolutePath());
    writeFile(mine, "<P>my page</P>\r\n");
    // Scripts the open dialog to return the user's file, so that document 0 is bound to it before
    // browser mode starts.
    dialogs.expectOpen(mine);
    ASSERT_TRUE(win.fileMenu.openFile());
    ASSERT_NE(openBrowserMode(), nullptr);
    showSourceOf(0, QStringLiteral("<p>one</p>"));
    // The tab still names the user's file.
    EXPECT_EQ(win.ws.sourceCaption(0), QStringLiteral("page.html"));

    // The save asks first, naming the page; Enter keeps the file.
    const QString question = QStringLiteral("ページ「") + fileUrl(QStringLiteral("site/one.html")).toString()
        + QStringLiteral("」のソースで置き換えられています。");
    // Enter takes the question's default answer, and the next check shows that default is No.
    dialogs.expectEnter(question);
    win.commands.invoke(file_menu::Save);
    EXPECT_EQ(readFile(mine), QByteArray("<P>my page</P>\r\n"));
    EXPECT_EQ(dialogs.msgDefaults().back(), MsgResult::No);
    // Save All asks the same question; answering No leaves the file unchanged and the document
    // still modified.
    dialogs.expectReplaceQuestion(question, MsgResult::No);
    win.commands.invoke(file_menu::SaveAll);
    EXPECT_EQ(readFile(mine), QByteArray("<P>my page</P>\r\n"));
    EXPECT_TRUE(win.ws.doc(0).modified);

    // はい writes it; from then on the text is the file's, and saves go on without the question.
    dialogs.expectReplaceQuestion(question, MsgResult::Yes);
    win.commands.invoke(file_menu::Save);
    EXPECT_TRUE(readFile(mine).contains("<p>one</p>"));
    win.ws.sourceEditor(0)->setSelectionStart(0);
    win.ws.sourceEditor(0)->replaceSelection(QStringLiteral("x"));
    win.commands.invoke(file_menu::Save);
    EXPECT_TRUE(readFile(mine).startsWith("x"));
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(LiveBrowserTest, ASourceThatArrivesTooLateIsDropped)
{
    MainWindow& win = start();
    // A second document is needed for the case where the current document changes while the source
    // is on its way.
    ASSERT_TRUE(win.ws.addDocument());
    win.ws.setCurrentIndex(0);
    WebBrowser* b = openBrowserMode();
    ASSERT_NE(b, nullptr);
    RichEdit* ed = win.ws.sourceEditor(0);

    struct Case {
        const char* name;
        std::function<void()> change; // made while the source is on its way
    } cases[] = {
        {"browser mode ended", [&] { win.ws.doc(0).browserMode = false; }},
        {"another document became current", [&] { win.ws.setCurrentIndex(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass restores the same starting state, so the two cases do not depend on each
        // other.
        win.ws.setCurrentIndex(0);
        win.ws.doc(0).browserMode = true;
        ed->setText(QStringLiteral("kept"));
        bool applied = false;
        // The callback runs only if the source is applied to the editor.
        win.live.loadBrowserSource([&] { applied = true; });
        c.change();
        // The page answers in order: once this answer is in, the first one has been handled.
        EXPECT_TRUE(pageSource(b).contains(QStringLiteral("one")));
        EXPECT_FALSE(applied);
        EXPECT_EQ(ed->text(), QStringLiteral("kept"));
    }
}

TEST_F(LiveBrowserTest, ReleasingAllBrowsersNamesTheTabsAgain)
{
    MainWindow& win = start();
    ASSERT_TRUE(win.ws.addDocument());
    ASSERT_TRUE(win.ws.addDocument());
    TabStrip& strip = win.ws.tabStrip();
    // Documents 0 and 2 are put in browser mode with a preview tab caption and an empty source
    // caption, while document 1 keeps its own file caption.
    for (int n : {0, 2}) {
        win.ws.doc(n).browserMode = true;
        strip.setTabText(Workspace::previewTab(n), QStringLiteral("abcde"));
        win.ws.setSourceCaption(n, QString());
    }
    win.ws.setSourceCaption(1, QStringLiteral("page.htm"));
    win.ws.selectPreviewTab(2);
    EXPECT_TRUE(win.live.bar()->isVisible());

    win.commands.invoke(browser_menu::ReleaseAllBrowsers);
    EXPECT_FALSE(win.live.bar()->isVisible());
    QStringList captions;
    // Tab 0 is skipped. Tabs then alternate source, preview: the expected list shows the temporary
    // page names restored and the preview captions emptied.
    for (int p = 1; p <= strip.count(); ++p)
        captions << strip.tabText(p);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("$$$000.html"), QString(), QStringLiteral("page.htm"), QString(),
                                     QStringLiteral("$$$002.html"), QString()}));
    for (int n = 0; n < 3; ++n)
        EXPECT_FALSE(win.ws.doc(n).browserMode) << n;
    EXPECT_EQ(browser(2)->geometry(), strip.displayArea()->rect());
}

TEST_F(LiveBrowserTest, WithoutFavouritesTheBoxStartsEmpty)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> file;
        bool message;
    } cases[] = {
        {"an empty file", QByteArray(), false},
        {"no file", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from no favourites file, then writes an empty one if the case needs it.
        // Only a missing file produces the message.
        QFile::remove(favouritesFile());
        if (c.file)
            writeFavourites(*c.file);
        if (c.message)
            dialogs.expectMsg(FavouritesFileMissing);
        MainWindow& win = start();
        win.commands.invoke(browser_menu::SwitchToBrowser);
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_TRUE(win.ws.doc(0).browserMode);
        EXPECT_EQ(urlBox()->count(), 0);
        EXPECT_TRUE(waitForPage(browser(0), QUrl(QStringLiteral("about:blank"))));
        EXPECT_EQ(urlBox()->currentText(), QStringLiteral("about:blank"));
        // Stops the window so that the next case's start reads the favourites file again.
        stop();
    }
}

TEST_F(LiveBrowserTest, RegisteringAppendsTheAddressToTheFavourites)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> before;
        QByteArray after;
    } cases[] = {
        {"at the end", QByteArray("a\r\nb\r\n"), QByteArray("a\r\nb\r\nhttp://www.example.com/new\r\n")},
        {"a last line without its line end stays whole", QByteArray("a"), QByteArray("a\r\nhttp://www.example.com/new\r\n")},
        {"an empty entry stays", QByteArray("a\r\n\r\n"), QByteArray("a\r\n\r\nhttp://www.example.com/new\r\n")},
        {"a missing file is made", std::nullopt, QByteArray("http://www.example.com/new\r\n")},
    };
    // One window serves every case: each press appends to the file as it is on disk at that
    // moment, which each case rewrites first.
    MainWindow& win = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(favouritesFile());
        if (c.before)
            writeFavourites(*c.before);
        urlBox()->setEditText(QStringLiteral("http://www.example.com/new"));
        win.live.pressToolbarButton(QStringLiteral("登録"));
        EXPECT_EQ(readFile(favouritesFile()), c.after);
    }

    // A folder in the way of the file: the user is told, nothing is lost.
    QFile::remove(favouritesFile());
    // A folder at the favourites path makes the write fail. The user gets the message and the
    // folder is left in place.
    QDir().mkpath(favouritesFile());
    dialogs.expectMsg(QStringLiteral("お気に入りのファイルが書き込めませんでした。"));
    win.live.pressToolbarButton(QStringLiteral("登録"));
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_TRUE(QFileInfo(favouritesFile()).isDir());
}

TEST_F(LiveBrowserTest, ALivePageWritesNoStylesheetAndStartsNoPreviewTimer)
{
    MainWindow& win = start();
    ASSERT_TRUE(win.ws.addDocument());
    // Document 1 is named look.css and holds a rule, so that previewing document 0, which links
    // it, could write that sheet.
    win.ws.doc(1).fileName = QStringLiteral("look.css");
    win.ws.sourceEditor(1)->setText(QStringLiteral("P { color: red; }"));
    const QString sheet = win.ws.doc(0).folder + QStringLiteral("/look.css");
    for (int n : {0, 1}) {
        SCOPED_TRACE(n);
        // Document 0's text is reset on each pass, because the first pass puts it in browser mode.
        win.ws.sourceEditor(0)->setText(QStringLiteral("<LINK rel=\"stylesheet\" href=\"look.css\"><P>x</P>"));
        win.ws.setCurrentIndex(n);
        win.ws.doc(n).browserMode = true;
        win.ws.selectPreviewTab(n);
        // A document in browser mode starts no preview timer and writes no look.css into document
        // 0's folder, whichever of the two documents is selected.
        EXPECT_FALSE(win.preview.previewDelay.isActive());
        EXPECT_FALSE(QFile::exists(sheet));
        EXPECT_TRUE(win.live.bar()->isVisible());
        EXPECT_TRUE(browser(n)->isVisible());
    }
}
