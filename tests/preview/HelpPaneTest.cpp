/*
 * Tests for the help pane: the fixture writes a stub page for every help entry under resource/,
 * and each test starts the main window and then opens help from the menu, from buttons or from
 * direct calls. The checks cover whether the pane is shown, which page its browser loads and where
 * its parts sit, in twips, over the tab strip's display area. The "ie" switch instead gives each
 * page a window of its own, and the switch is kept in the ini across a restart. Further checks
 * cover which widget receives keys and Ctrl+Z while the pane lies over the source editor.
 */
#include "BrowsingFixture.h"

#include "platform/StateValue.h"
#include "platform/TabStrip.h"
#include "platform/Twips.h"
#include "editor/EditorMenus.h"
#include "preview/HelpMenu.h"
#include "preview/PreviewControls.h"
#include "platform/RichEdit.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

class HelpPaneTest : public BrowsingFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first; then one stub page per help entry is written, so every help
        // page the tests open has a file to load.
        BrowsingFixture::SetUp();
        for (const HelpPageEntry& entry : helpPages())
            writePage(QStringLiteral("resource/") + entry.file, entry.caption, QStringLiteral("<P>help</P>"));
    }

    QWidget* pane() { return w().controls.get<QWidget>(help_pane::Panel); }
    WebBrowser* paneBrowser() { return w().controls.get<WebBrowser>(help_pane::Browser); }
    QUrl pageUrl(const QString& file) { return fileUrl(QStringLiteral("resource/") + file); }
    // Left, top, width and height in twips, in that order, so a whole placement compares as one
    // vector.
    static std::vector<int> twipsOf(const QWidget* c) { return {twips::Left(c), twips::Top(c), twips::Width(c), twips::Height(c)}; }
    std::vector<int> twipsOf(ControlRef control) { return twipsOf(w().controls.get<QWidget>(control)); }

    // The pane lies over the tab strip's display area, its parts as the layout places them.
    void expectLaidOut()
    {
        QWidget* area = w().ws.tabStrip().displayArea();
        EXPECT_EQ(pane()->geometry(), QRect(area->mapTo(pane()->parentWidget(), QPoint(0, 0)), area->size()));
        // For a pane 6000 twips wide, the title is expected at {50, 200, 5900, 285}, and the close
        // box at left 50 + 5900 - 330 = 5620, so its right edge meets the title's right edge at
        // 5950.
        const int width = twips::Width(pane());
        const int height = twips::Height(pane());
        EXPECT_EQ(twipsOf(help_pane::Title), (std::vector<int>{50, 200, width - 100, 285}));
        EXPECT_EQ(twipsOf(executeButton(ExecuteButton::HelpPaneCloseBox)), (std::vector<int>{50 + width - 100 - 330, 200, 330, 285}));
        EXPECT_EQ(twipsOf(executeButton(ExecuteButton::ShowHelpContents)), (std::vector<int>{50, 200, 1185, 285}));
        // The explanation starts at 505 twips and takes |height - 585|; a pane 4000 twips tall
        // gives 3415.
        EXPECT_EQ(twipsOf(help_pane::Explanation), (std::vector<int>{50, 505, width - 100, std::abs(height - 585)}));
    }
};

TEST_F(HelpPaneTest, EachHelpItemShowsItsPageInThePane)
{
    MainWindow& win = start();
    // Index 0 is the contents page, which is not among the help page entries, so it is added by
    // hand.
    std::vector<std::pair<int, QString>> items = {{0, HelpIndexPage}};
    for (const HelpPageEntry& entry : helpPages())
        items.emplace_back(entry.menuIndex, entry.file);
    for (const auto& [index, file] : items) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(win.commands.action(help_menu::Menu, index)->text(),
                  index == 0 ? QStringLiteral("ヘルプ") : helpPages()[static_cast<size_t>(index / 2 - 2)].caption);
        win.commands.invoke(help_menu::Menu, index);
        EXPECT_TRUE(pane()->isVisible());
        EXPECT_TRUE(waitForPage(paneBrowser(), pageUrl(file)));
        expectLaidOut();
        // The browser fills exactly the explanation's rectangle.
        EXPECT_EQ(paneBrowser()->geometry(), win.controls.get<QWidget>(help_pane::Explanation)->geometry());
    }
    // With the switch off, every page went to the pane and no separate window was opened.
    EXPECT_TRUE(win.helpPane.helpWindows().isEmpty());

    // "目次に戻る" goes back to the contents, "×" closes the pane.
    win.dispatcher.press(ExecuteButton::ShowHelpContents);
    // The contents button loads helphelp.html, not the page that was open before.
    EXPECT_TRUE(waitForPage(paneBrowser(), pageUrl(QStringLiteral("helphelp.html"))));
    win.dispatcher.press(ExecuteButton::HelpPaneCloseBox);
    EXPECT_FALSE(pane()->isVisible());
}

TEST_F(HelpPaneTest, LayingOutLeavesThePaneAsItIs)
{
    MainWindow& win = start();
    // Laying out a pane that was never shown places its parts but does not show it.
    win.helpPane.layOutPane();
    EXPECT_FALSE(pane()->isVisible());
    expectLaidOut();
    // The window's layout does the same on every resize, shown or not.
    win.resize(win.width() + 100, win.height() + 50);
    QApplication::processEvents();
    EXPECT_FALSE(pane()->isVisible());
    expectLaidOut();

    win.helpPane.showHelpPage(HelpPage::Regions);
    ASSERT_TRUE(waitForPage(paneBrowser(), pageUrl(QStringLiteral("region.html"))));
    win.resize(win.width() - 120, win.height() - 40);
    QApplication::processEvents();
    EXPECT_TRUE(pane()->isVisible());
    expectLaidOut();
    EXPECT_EQ(paneBrowser()->geometry(), win.controls.get<QWidget>(help_pane::Explanation)->geometry());
    // Laying out again while a page is shown keeps the pane visible and leaves the loaded page in
    // place.
    win.helpPane.layOutPane();
    EXPECT_TRUE(pane()->isVisible());
    EXPECT_EQ(QUrl(paneBrowser()->url()), pageUrl(QStringLiteral("region.html")));
}

TEST_F(HelpPaneTest, WithTheSwitchOnEachPageOpensAWindowOfItsOwn)
{
    MainWindow& win = start();
    QAction* ie = win.commands.action(help_menu::HelpInBrowserWindow);
    EXPECT_FALSE(ie->isChecked());
    win.commands.invoke(help_menu::HelpInBrowserWindow);
    EXPECT_TRUE(ie->isChecked());
    // The menu switch is stored under the key "ie" as "ON" or "OFF".
    EXPECT_EQ(win.state.ini.value(QString(), QString(), QStringLiteral("ie"), QString()), QStringLiteral("ON"));

    // Every page, from the menu and from the other callers, in a window of its own.
    std::vector<QString> files = {HelpIndexPage};
    // The index page is opened first so that the order of helpWindows() matches the order of
    // files.
    win.commands.invoke(help_menu::ShowHelpIndex);
    for (const HelpPageEntry& entry : helpPages()) {
        win.commands.invoke(help_menu::Menu, entry.menuIndex);
        files.push_back(entry.file);
    }
    win.helpPane.showHelpPage(HelpPage::ColourPicker);
    files.push_back(QStringLiteral("color.html"));
    const QList<QWidget*> windows = win.helpPane.helpWindows();
    // One window per request, none reused, and they are listed in the order they were opened.
    ASSERT_EQ(static_cast<size_t>(windows.size()), files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].toStdString());
        QWidget* window = windows[static_cast<int>(i)];
        EXPECT_TRUE(window->isWindow());
        EXPECT_TRUE(window->isVisible());
        // Each window opens at the origin with an 800 by 600 size.
        EXPECT_EQ(window->pos(), QPoint(0, 0));
        EXPECT_EQ(window->size(), QSize(800, 600));
        EXPECT_TRUE(waitForPage(window->findChild<WebBrowser*>(), pageUrl(files[i])));
    }
    EXPECT_FALSE(pane()->isVisible());

    // A closed window is gone; the switch is kept across runs.
    windows[0]->close();
    QApplication::processEvents();
    EXPECT_EQ(static_cast<size_t>(win.helpPane.helpWindows().size()), files.size() - 1);
    // Quitting and starting again proves the switch was read back from the stored state, not kept
    // in memory.
    ASSERT_TRUE(quit());
    MainWindow& again = start();
    EXPECT_TRUE(again.commands.action(help_menu::HelpInBrowserWindow)->isChecked());
    again.commands.invoke(help_menu::HelpInBrowserWindow);
    EXPECT_EQ(again.state.ini.value(QString(), QString(), QStringLiteral("ie"), QString()), QStringLiteral("OFF"));
    // With the switch now off, a menu page goes back into the pane.
    again.commands.invoke(help_menu::Menu, 12);
    EXPECT_TRUE(pane()->isVisible());
    EXPECT_TRUE(again.helpPane.helpWindows().isEmpty());
}

TEST(HelpPages, PathsJoinTheProgramFolderOnce)
{
    // The program folder and "resource/" are joined with one slash, whether or not the folder
    // already ends in one.
    EXPECT_EQ(helpPagePath(QStringLiteral("/"), QStringLiteral("color.html")), QStringLiteral("/resource/color.html"));
    EXPECT_EQ(helpPagePath(QStringLiteral("/opt/pelmor/"), QStringLiteral("color.html")), QStringLiteral("/opt/pelmor/resource/color.html"));
    EXPECT_EQ(helpPagePath(QStringLiteral("/opt/pelmor"), QStringLiteral("color.html")), QStringLiteral("/opt/pelmor/resource/color.html"));
    EXPECT_EQ(helpPageFile(HelpPage::CssProperties), QStringLiteral("csshelpindex.html"));
}

TEST_F(HelpPaneTest, ClosingThePaneLeavesAnOpenColourPickerInFront)
{
    MainWindow& win = start();
    win.colourPicker.showPicker();
    win.helpPane.showHelpPage(HelpPage::ColourPicker);
    // The pane finds the picker by its class, among the windows of the program.
    QWidget* picker = nullptr;
    // If more than one visible window has the class, the last one in the list is kept.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("ColourPickerWindow") && w->isVisible())
            picker = w;
    }
    ASSERT_NE(picker, nullptr);
    win.dispatcher.press(ExecuteButton::HelpPaneCloseBox);
    EXPECT_FALSE(pane()->isVisible());
    // Closing the pane leaves the picker shown.
    EXPECT_TRUE(picker->isVisible());
}

TEST_F(HelpPaneTest, KeysGoToThePaneNotToTheSourceUnderIt)
{
    MainWindow& win = start();
    RichEdit* ed = win.ws.currentEditor();
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("<P>line</P>\r\n");
    ed->setText(text);
    win.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    ed->setFocus();
    ed->setSelectionStart(0);
    win.helpPane.showHelpPage(HelpPage::Regions);
    ASSERT_TRUE(waitForPage(paneBrowser(), pageUrl(QStringLiteral("region.html"))));
    // Also when a command gives the source the focus while the pane lies over it.
    for (bool refocused : {false, true}) {
        SCOPED_TRACE(refocused);
        if (refocused)
            ed->setFocus();
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        // The focused widget lies inside no RichEdit, so the keys cannot reach the source.
        EXPECT_EQ(RichEdit::containing(target), nullptr);
        QTest::keyClick(target, Qt::Key_Space);
        QTest::keyClick(target, Qt::Key_PageDown);
        EXPECT_EQ(ed->text(), text);
        // Space left the text unchanged and PageDown did not scroll it.
        EXPECT_EQ(ed->firstVisibleLine(), 0);
    }
    // Closed, the pane hands the keys back to the source.
    win.dispatcher.press(ExecuteButton::HelpPaneCloseBox);
    // After closing, the focus is back inside this editor.
    EXPECT_EQ(RichEdit::containing(QApplication::focusWidget()), ed);
}

TEST_F(HelpPaneTest, CtrlZAfterTheHelpWasShownUndoesEarlierTyping)
{
    MainWindow& win = start();
    RichEdit* ed = win.ws.currentEditor();
    win.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    ed->setFocus();
    QTest::keyClicks(ed, QStringLiteral("typed"));
    // 編集 → 編集説明, a command that leaves the text alone.
    win.commands.invoke(edit_menu::ShowEditingHelp);
    ASSERT_TRUE(pane()->isVisible());
    ASSERT_TRUE(waitUntil([this] { return !paneBrowser()->isLoading(); }));
    // With the focus on the pane's page, then in its explanation.
    QWidget* page = QApplication::focusWidget();
    ASSERT_NE(page, nullptr);
    // Ctrl+Z on the pane's page still undoes "typed" in the editor, leaving it empty.
    QTest::keyClick(page, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ed->text(), QString());
    QTest::keyClicks(ed, QStringLiteral("more"));
    QWidget* explanation = w().controls.get<QWidget>(help_pane::Explanation);
    explanation->setFocus();
    // The same holds from the explanation: "more" is undone back to empty.
    QTest::keyClick(explanation, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ed->text(), QString());
}
