/*
 * Drives the editor's toolbar buttons through the command table and checks their effect on the
 * source text, the clipboard, undo, the tabs, dialogs, the browser page and the bar's layout. Text
 * inside « » marks the selection before and after a press. Each dialog a press should raise is
 * queued on the fixture's dialogs object beforehand, so a pending count of zero means every one of
 * them appeared.
 */
#include "EditingFixture.h"
#include "editor/EditorMenus.h"
#include "editor/EditorControls.h"

#include "editor/EditApply.h"
#include "editor/PasteMode.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QIcon>
#include <QTest>
#include <QToolButton>
#include <QToolBar>
#include <QUrl>

class ToolbarTest : public EditingFixture {};

TEST_F(ToolbarTest, ButtonsChangeTheTextAsTheirTagsSay)
{
    // Each row gives the button, the text before and after, then the start and length of each
    // inserted tag. Bold on ab«cd»ef, for example, puts <B> at 2 for 3 characters and </B> at 7
    // for 4. Clipboard rows add what the clipboard holds before and after the press, so Cut of
    // «cd» turns "old" into "cd" and Paste of "XY" replaces cd.
    const CommandRow rows[] = {
        {toolbar::Cut, "ab«cd»ef", "ab«»ef", {}, "old", "cd"},
        {toolbar::Copy, "ab«cd»ef", "ab«cd»ef", {}, "old", "cd"},
        {toolbar::Paste, "ab«cd»ef", "abXY«»ef", {}, "XY"},
        {toolbar::InsertLineBreak, "ab«cd»ef", "ab<BR>«»cdef"},
        {toolbar::InsertLineBreak, "«»abc", "«»abc"}, // nothing at the very start
        {toolbar::Bold, "ab«cd»ef", "ab<B>«»cd</B>ef", {{2, 3}, {7, 4}}},
        {toolbar::Italic, "日本«語»です", "日本<I>«»語</I>です", {{2, 3}, {6, 4}}},
        {toolbar::Underline, "ab«cd»ef", "ab<U>«»cd</U>ef", {{2, 3}, {7, 4}}},
        // The line break at the end of the selection stays outside the closing tag, whole.
        {toolbar::Bold, "a«bc\r\n»d", "a<B>«»bc</B>\r\nd", {{1, 3}, {6, 4}}},
        {toolbar::Bold, "«x\r\n\r\n»", "<B>«»x</B>\r\n\r\n", {{0, 3}, {4, 4}}},
        {toolbar::Bold, "ab«»cd", "ab«»cd"},
        {toolbar::LargerText, "ab«cd»ef", "ab<FONT SIZE=\"+1\">«»cd</FONT>ef", {{2, 16}, {20, 7}}},
        {toolbar::SmallerText, "a«b\r\n»", "a<FONT SIZE=\"-1\">«»b</FONT>\r\n", {{1, 16}, {18, 7}}},
        {toolbar::AlignLeft, "<P«»>x", "<P align=\"left\"«»>x", {{2, 13}}},
        {toolbar::Centre, "<P«x»>", "<P align=\"center\"«»x>", {{2, 15}}},
        {toolbar::AlignRight, "<P«»>", "<P align=\"right\"«»>", {{2, 14}}},
        {toolbar::AlignLeft, "«»<P>", "«»<P>"}, // nothing with the caret at the very start
        {toolbar::ColourPicker, "ab«cd»ef", "ab«cd»ef"},
        {toolbar::Image, "ab«cd»ef", "ab«cd»ef"},
        {toolbar::BackgroundSound, "ab«cd»ef", "ab«cd»ef"},
    };
    runRows(rows);
}

TEST_F(ToolbarTest, ATagButtonIsOneStepBackAndOneThatInsertsNothingLeavesTheTypingUndoable)
{
    // Before each press a typed x gives the editor an undo step of its own, so one Undo afterwards
    // shows whether the button's change or the typing is the newest step.
    for (CommandId button : {toolbar::Bold, toolbar::InsertLineBreak, toolbar::AlignLeft, toolbar::LargerText,
                             toolbar::ColourPicker}) {
        SCOPED_TRACE(button.key);
        setDocument("ab«»cd");
        QTest::keyClicks(ed(), QStringLiteral("x"));
        const QString typed = ed()->text();
        w().commands.invoke(button);
        // The result is compared with the typed text, not with a fixed string, so one loop covers
        // buttons that may insert nothing here, like the colour picker, whose row above leaves the
        // text unchanged.
        const bool inserted = ed()->text() != typed;
        // What a button inserted goes in one step, through the snapshot of the typed text.
        EXPECT_EQ(ed()->canUndo(), !inserted);
        w().commands.invoke(toolbar::Undo);
        EXPECT_EQ(ed()->text(), inserted ? typed : QStringLiteral("abcd"));
    }
    setDocument("ab«cd»ef");
    w().commands.invoke(toolbar::Bold);
    w().commands.invoke(toolbar::Undo);
    EXPECT_EQ(ed()->text(), QStringLiteral("abcdef"));
}

TEST_F(ToolbarTest, AButtonOnAPreviewTabActsOnThatDocumentsSourceTab)
{
    setDocument("ab«cd»ef");
    TabStrip& tabs = w().ws.tabStrip();
    // Document 0's preview is tab 2 and its source is tab 1. The press has to move back to the
    // source tab and bold the reselected cd there.
    w().ws.selectPreviewTab(0);
    ASSERT_EQ(tabs.currentIndex(), 2);
    select(ed(), {2, 2});
    w().commands.invoke(toolbar::Bold);
    EXPECT_EQ(tabs.currentIndex(), 1);
    EXPECT_EQ(ed()->text(), QStringLiteral("ab<B>cd</B>ef"));
}

TEST_F(ToolbarTest, DocumentButtonsReachTheFileCommands)
{
    w().commands.invoke(toolbar::NewDocument);
    EXPECT_EQ(w().ws.documentCount(), 2);
    w().commands.invoke(toolbar::Close);
    EXPECT_EQ(w().ws.documentCount(), 1);

    // Every dialog below is answered No or cancelled, so Open, Save and Print each stop without
    // changing the document, which keeps its text "text".
    setDocument("text«»");
    dialogs.expectMsg(QStringLiteral("現在のファイルを保存しますか？"), MsgResult::No);
    dialogs.expectOpen(std::nullopt);
    w().commands.invoke(toolbar::Open);
    dialogs.expectSave(std::nullopt);
    dialogs.expectMsg(QStringLiteral("データｰは保存されませんでした"));
    w().commands.invoke(toolbar::Save);
    dialogs.expectPrinter(std::nullopt);
    w().commands.invoke(toolbar::Print);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(ed()->text(), QStringLiteral("text"));
}

TEST_F(ToolbarTest, SearchButtonOpensTheSearchPanelWithTheSelection)
{
    setDocument("ab«検索»ef");
    w().commands.invoke(toolbar::Search);
    EXPECT_TRUE(w().controls.get<QWidget>(search_panel::Panel)->isVisible());
    EXPECT_EQ(w().controls.get<QLineEdit>(search_panel::Word)->text(), QStringLiteral("検索"));
}

TEST_F(ToolbarTest, BrowserButtonWritesTheWholePageAndOpensIt)
{
    UrlCatcher catcher;
    // A document of nothing but spaces counts as blank, so the press opens no page.
    setDocument("«»   ");
    w().commands.invoke(toolbar::Browser);
    EXPECT_TRUE(catcher.opened.isEmpty()) << "a blank document shows nothing";

    // Once a header and footer are set, the page is header, body and footer with one CRLF added at
    // the end. It is written as $$$000.html in the document's folder, and that file's URL is the
    // only one opened.
    Document& d = w().ws.current();
    d.folder = path(QStringLiteral("pages"));
    QDir().mkpath(d.folder);
    d.header = QStringLiteral("<HTML><BODY>\r\n");
    d.footer = QStringLiteral("</BODY></HTML>");
    setDocument("本文«»");
    w().commands.invoke(toolbar::Browser);
    const QString page = d.folder + QStringLiteral("/$$$000.html");
    ASSERT_EQ(catcher.opened, (QList<QUrl>{QUrl::fromLocalFile(page)}));
    const TextReadResult written = readTextFile(page);
    EXPECT_EQ(written.text, QStringLiteral("<HTML><BODY>\r\n本文</BODY></HTML>\r\n"));
}

TEST_F(ToolbarTest, BrowserButtonTellsWhenThePageCannotBeWritten)
{
    UrlCatcher catcher;
    // Writing into a folder that does not exist fails, so a message appears and no URL reaches the
    // catcher.
    w().ws.current().folder = path(QStringLiteral("no/such/folder"));
    setDocument("<P>x«»");
    dialogs.expectMsg(QStringLiteral("ブラウザーで表示する一時ファイルが書き込めませんでした。"));
    w().commands.invoke(toolbar::Browser);
    EXPECT_TRUE(catcher.opened.isEmpty());
}

TEST_F(ToolbarTest, ButtonsCarryTheirTipsAndAnIconOrTheirKey)
{
    QToolBar* bar = w().findChild<QToolBar*>();
    ASSERT_TRUE(bar);
    // The i-th bar action must be the same object as entry i of toolbar::Buttons, so the order of
    // the table is the order of the bar.
    ASSERT_EQ(bar->actions().size(), 25);
    for (int i = 0; i < 25; ++i) {
        QAction* a = w().commands.action(toolbar::Buttons, i);
        EXPECT_EQ(bar->actions()[i], a);
        EXPECT_FALSE(a->toolTip().isEmpty());
    }
    EXPECT_EQ(w().commands.action(toolbar::Bold)->toolTip(), QStringLiteral("太字"));
    EXPECT_EQ(w().commands.action(toolbar::ColourPicker)->toolTip(), QStringLiteral("「カラーペルモア」の起動"));
    EXPECT_FALSE(w().commands.action(toolbar::Bold)->icon().isNull()) << "the icon theme is installed";
    EXPECT_TRUE(w().commands.action(toolbar::PasteMode)->icon().isNull());
    EXPECT_EQ(w().commands.action(toolbar::PasteMode)->text(), QStringLiteral("貼"));
}

// At the window's first size every button of the bar shows whole, the last one too: in a bare X
// session (whose icon theme and fallback are both hicolor) the buttons find their icons as well.
TEST_F(ToolbarTest, TheLastButtonShowsWholeAtTheFirstSize)
{
    // The hicolor fallback is set only while the window is built and is then restored, so later
    // tests see the process-wide value unchanged.
    const QString fallback = QIcon::fallbackThemeName();
    QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
    MainWindow& win = start();
    QIcon::setFallbackThemeName(fallback);
    // Pending events are processed so the bar has laid out its buttons before any geometry is
    // read.
    QApplication::processEvents();
    auto* bar = win.findChild<QToolBar*>();
    ASSERT_TRUE(bar);
    QAction* paste = win.commands.action(toolbar::PasteMode);
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(paste));
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isVisible()) << "not put away behind the bar's extension";
    // These checks keep the last button in view: its right edge lies inside the bar, and inside
    // the window once mapped to window coordinates, and its width is at least the pixel width of
    // its one-character label.
    EXPECT_LE(button->geometry().right(), bar->width()) << "inside the bar";
    EXPECT_LE(bar->mapTo(&win, button->geometry().topRight()).x(), win.width()) << "inside the window";
    EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text())) << "wide enough for its label";
    EXPECT_EQ(button->text(), QStringLiteral("貼"));
    for (QAction* a : bar->actions())
        EXPECT_TRUE(bar->widgetForAction(a)->isVisible()) << a->text().toStdString();
    EXPECT_FALSE(win.commands.action(toolbar::Bold)->icon().isNull()) << "the installed icon theme is found";
}
