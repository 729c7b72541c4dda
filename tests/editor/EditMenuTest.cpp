/*
 * Drives the edit menu, its popup twin and the editor-menu helpers through the shared editing
 * fixture, checking the text, selection, clipboard, undo state and messages each leaves behind.
 * Most cases go through `runRows`, where «» marks the selection before and after and the later
 * fields give clipboard text and an expected message with its answer. The other tests set a
 * document, move focus or switch to the preview tab, and then invoke a command. Undo is checked
 * both ways: the menu's own snapshot after a change, and the editor's undo stack when nothing
 * changed.
 */
#include "EditingFixture.h"
#include "editor/EditorMenus.h"
#include "editor/EditorControls.h"

#include "editor/EditApply.h"
#include "editor/PasteMode.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "workspace/DocumentText.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace {
// Expected when an item that works on a selection runs with none: both line-break-mark rows with
// an empty selection leave the text as it was and show it.
const char* const NoSelection = "範囲が指定されていません";

} // namespace

class EditMenuTest : public EditingFixture {};

TEST_F(EditMenuTest, ItemsOnTheSourceTab)
{
    // Shown for special-character conversion with no selection on text that holds HTML; Yes
    // converts the whole text, No leaves it, while plain text like "a < b" gets no question.
    const char* const question = "このモードは　<  や  > を特殊なタグに変換します。";
    // In the Cut rows the clipboard starts as "old": a real selection replaces it with "cd", an
    // empty one leaves "old", so an empty cut never clears the clipboard.
    const CommandRow rows[] = {
        {edit_menu::Cut, "ab«cd»ef", "ab«»ef", {}, "old", "cd"},
        {edit_menu::Cut, "ab«»ef", "ab«»ef", {}, "old", "old"},
        {edit_menu::Copy, "ab«日本»ef", "ab«日本»ef", {}, "old", "日本"},
        {edit_menu::Paste, "ab«cd»ef", "abXY«»ef", {}, "XY"},
        {edit_menu::Paste, "ab«»ef", "ab行\r\n«»ef", {}, "行\n"}, // the clipboard's LF becomes the editor's CR LF
        {edit_menu::InsertLineBreak, "ab«cd»ef", "ab<BR>«»cdef"},
        {edit_menu::InsertLineBreak, "«»ab", "«»ab"},
        {edit_menu::RemoveLineBreakMarks, "x«a<BR>b<br>c<Br>»y", "xabc«»y"},
        {edit_menu::RemoveLineBreakMarks, "x«»y", "x«»y", {}, nullptr, nullptr, NoSelection},
        {edit_menu::InsertLineBreakMarks, "«a\r\nb\r\n»c", "a<BR>\r\nb<BR>\r\n«»c"},
        {edit_menu::InsertLineBreakMarks, "a«»b", "a«»b", {}, nullptr, nullptr, NoSelection},
        {edit_menu::InsertSpace, "ab«»", "ab&nbsp;«»", {{2, 6}}}, // the space generator
        {edit_menu::RemoveAllSpaces, "a\r\nb\r\n«»c\r\n", "ab«»c"},
        // Tag and attribute names change; quoted values, text and comments keep their letters.
        {edit_menu::TagsToUpperCase, "«»<a href=\"Page.html\">Text</a><!-- x -->", "«»<A HREF=\"Page.html\">Text</A><!-- x -->"},
        {edit_menu::TagsToLowerCase, "<P ALIGN=\"Right\">X«»</P>", "<p align=\"Right\">X«»</p>"},
        {edit_menu::ConvertSpecialCharacters, "«a<b>»", "a&lt;b&gt;«»"},
        {edit_menu::ConvertSpecialCharacters, "«&amp;»", "&amp;amp;«»"},
        {edit_menu::ConvertSpecialCharacters, "«»a < b", "«»a < b"}, // no selection and nothing like HTML: nothing
        {edit_menu::ConvertSpecialCharacters, "«»<BR>&", "«»&lt;BR&gt;&amp;", {}, nullptr, nullptr, question, MsgResult::Yes},
        {edit_menu::ConvertSpecialCharacters, "«»<BR>&", "«»<BR>&", {}, nullptr, nullptr, question, MsgResult::No},
        {edit_menu::Recolour, "<B>«»x</B>", "<B>«»x</B>"},
        {edit_menu::SelectAll, "ab«»cd", "«abcd»"},
        {edit_menu::ClearAll, "ab«c»d", "«»", {}, nullptr, nullptr, "全てのテキストを削除します。", MsgResult::Yes},
        {edit_menu::ClearAll, "ab«c»d", "ab«c»d", {}, nullptr, nullptr, "全てのテキストを削除します。", MsgResult::No},
        {edit_menu::DirectSearch, "ab«»cd", "ab«»cd", {}, "cd"}, // the direct search runs from the preview only
        {edit_menu::ShowEditingHelp, "ab«»cd", "ab«»cd"},
    };
    // Each row starts from its own document, so one row's clipboard or message never carries into
    // the next.
    runRows(rows);

    // The header and footer item wraps a text that has no page around it in one.
    setDocument("ab«»cd");
    w().commands.invoke(edit_menu::InsertHeaderAndFooter);
    // The generator meta tag carries the build's version, so the expected header is assembled from
    // the same version macros the program is built with.
    const QString version = QStringLiteral("%1.%2.%3").arg(PELMOR_VERSION_MAJOR).arg(PELMOR_VERSION_MINOR).arg(PELMOR_VERSION_PATCH);
    EXPECT_EQ(ed()->text(), QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<HTML lang=\"ja\">\r\n"
                                          "<HEAD>\r\n<META name=\"GENERATOR\" content=\"ZUDOzediva ")
                                + version
                                + QStringLiteral(" for Windows\">\r\n<META http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\" >\r\n"
                                                 "<META http-equiv=\"Content-Style-Type\" content=\"text/css\">\r\n<TITLE></TITLE>\r\n"
                                                 "</HEAD>\r\n<BODY>\r\nabcd\r\n</BODY>\r\n</HTML>"));
    // A text that already has HTML and BODY around it is taken as a page and gets no second
    // wrapper.
    setDocument("<HTML><BODY>x«»</BODY></HTML>");
    w().commands.invoke(edit_menu::InsertHeaderAndFooter);
    EXPECT_EQ(ed()->text(), QStringLiteral("<HTML><BODY>x</BODY></HTML>")) << "a page stays as it is";
}

// Typing "x" over "cd" gives "abx" and puts that typing on the editor's undo stack. An item that
// changes the text must clear that stack, because its own snapshot takes over. An item that
// changes nothing must keep it, so Undo then brings back "abcd".
TEST_F(EditMenuTest, EveryItemThatChangesTheTextEmptiesTheEditorsUndoAndThePopupsDoNot)
{
    // An item that changed the text is undone through its snapshot; one that left the text
    // alone keeps what was typed before it undoable.
    const struct {
        CommandId item;
        Selection selection;
        bool changes;
    } items[] = {
        {edit_menu::Cut, {0, 1}, true}, {edit_menu::InsertLineBreak, {1, 0}, true},
        {edit_menu::Recolour, {0, 1}, false}, {edit_menu::SelectAll, {0, 1}, false}, {edit_menu::Copy, {0, 1}, false},
        {edit_menu::InsertLineBreak, {0, 0}, false}, // nothing to do at the start of the text
    };
    // Each pass starts from a fresh document, so one item's snapshot never serves as the next
    // item's undo.
    for (const auto& [item, selection, changes] : items) {
        setDocument("ab«cd»");
        QTest::keyClicks(ed(), QStringLiteral("x"));
        select(ed(), selection);
        w().commands.invoke(item);
        EXPECT_EQ(ed()->canUndo(), !changes) << item.key;
        if (!changes) {
            w().commands.invoke(edit_menu::Undo);
            EXPECT_EQ(ed()->text(), QStringLiteral("abcd")) << item.key;
        }
    }
    setDocument("ab«cd»");
    QTest::keyClicks(ed(), QStringLiteral("x"));
    select(ed(), {0, 1});
    // Recolouring from the popup leaves the typed "x" undoable, just as the menu item does.
    w().commands.invoke(editor_popup::Recolour);
    EXPECT_TRUE(ed()->canUndo());
}

TEST_F(EditMenuTest, OnThePreviewTabOnlyTheDirectSearchActs)
{
    setDocument("ab«cd»ef");
    // With the preview in front, cut, line break, space removal and select-all all do nothing, and
    // the preview tab stays selected.
    w().ws.selectPreviewTab(0);
    for (CommandId item : {edit_menu::Cut, edit_menu::InsertLineBreak, edit_menu::RemoveAllSpaces, edit_menu::SelectAll})
        w().commands.invoke(item);
    EXPECT_EQ(ed()->text(), QStringLiteral("abcdef"));
    EXPECT_TRUE(w().ws.previewTabSelected());
}

TEST_F(EditMenuTest, DirectSearchFindsTheCopiedPassageInTheSource)
{
    // The passage appears twice: split by CR LF at position 3, and in one piece at 20. Counting
    // "<P>" 3, "一行目" 3, CR LF 2, "二行目" 3, "</P>" 4 and CR LF 2 gives 17, plus "<P>" gives 20, with
    // length 6.
    setDocument("<P>一行目\r\n二行目</P>\r\n<P>一行目二行目</P>«»");
    w().ws.selectPreviewTab(0);
    QApplication::clipboard()->setText(QStringLiteral("一行目\r\n二行目"));
    w().commands.invoke(edit_menu::DirectSearch);
    // Found without its line break: where the source holds it on one line.
    EXPECT_EQ(w().ws.tabStrip().currentIndex(), 1);
    EXPECT_EQ(selectionOf(ed()), (Selection{20, 6}));
    EXPECT_EQ(w().controls.get<QLineEdit>(search_panel::Word)->text(), QStringLiteral("一行目二行目"));
    EXPECT_TRUE(w().controls.get<QRadioButton>(search_panel::OneAtATime)->isChecked());
    // A successful search empties the clipboard, so the same copy is not looked up twice.
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());


    // A word that is not in the text gives the not-found message; an empty clipboard asks for a
    // copy first. Neither leaves the preview.
    w().ws.selectPreviewTab(0);
    QApplication::clipboard()->setText(QStringLiteral("ない"));
    dialogs.expectMsg(QStringLiteral("検索文字が見つかりません。 検索文字 = ない"));
    w().commands.invoke(edit_menu::DirectSearch);
    QApplication::clipboard()->clear();
    dialogs.expectMsg(QStringLiteral("文字を選択して、コピーをして下さい。"));
    w().commands.invoke(edit_menu::DirectSearch);
    EXPECT_TRUE(w().ws.previewTabSelected());
}

// The desktop's clipboard carries a line break copied out of the preview as LF alone.
TEST_F(EditMenuTest, DirectSearchFindsAPassageCopiedWithALineFeed)
{
    setDocument("<P>一行目\r\n二行目</P>\r\n<P>一行目二行目</P>«»");
    w().ws.selectPreviewTab(0);
    QApplication::clipboard()->setText(QStringLiteral("一行目\n二行目"));
    w().commands.invoke(edit_menu::DirectSearch);
    EXPECT_EQ(w().ws.tabStrip().currentIndex(), 1);
    EXPECT_EQ(selectionOf(ed()), (Selection{20, 6}));
    EXPECT_EQ(w().controls.get<QLineEdit>(search_panel::Word)->text(), QStringLiteral("一行目二行目"));
}

TEST_F(EditMenuTest, UndoStepsBackThroughTheCommandsAndEndsPasteMode)
{
    // Undo does two things here: it brings back the lower-case tag and it switches paste mode off,
    // which was set on by hand just before.
    setDocument("«<a>»");
    w().commands.invoke(edit_menu::TagsToUpperCase);
    ASSERT_EQ(ed()->text(), QStringLiteral("<A>"));
    w().pasteMode.active.set(true);
    w().commands.invoke(edit_menu::Undo);
    EXPECT_EQ(ed()->text(), QStringLiteral("<a>")) << "tag case can be undone";
    EXPECT_FALSE(w().pasteMode.active.value());

    setDocument("«a\r\nb»");
    w().commands.invoke(edit_menu::InsertLineBreakMarks);
    w().commands.invoke(edit_menu::Undo);
    EXPECT_EQ(ed()->text(), QStringLiteral("a\r\nb")) << "line-break marks can be undone";

    setDocument("a«»");
    dialogs.expectMsg(QStringLiteral("全てのテキストを削除します。"), MsgResult::Yes);
    w().commands.invoke(edit_menu::ClearAll);
    w().commands.invoke(edit_menu::Undo);
    EXPECT_EQ(ed()->text(), QStringLiteral("a")) << "clearing can be undone";
}

// Ctrl+V has to reach the focused editor, so the window must really be active first.
TEST_F(EditMenuTest, CtrlVPastesOnce)
{
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    setDocument("ab«»");
    QApplication::clipboard()->setText(QStringLiteral("貼"));
    QTest::keyClick(ed(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ed()->text(), QStringLiteral("ab貼"));
    // The paste came through the menu: one undo step takes it back.
    w().commands.invoke(edit_menu::Undo);
    EXPECT_EQ(ed()->text(), QStringLiteral("ab"));
}

TEST_F(EditMenuTest, CtrlVInAPanelsExplanationPastesNothing)
{
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    setDocument("ab«»");
    w().commands.invoke(edit_menu::Search);
    auto* explanation = w().controls.get<QPlainTextEdit>(search_panel::Explanation);
    const QString before = explanation->toPlainText();
    // Focus sits in the search panel's explanation box, so the menu's paste must target it rather
    // than the editor, and it must change neither.
    explanation->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("貼"));
    w().commands.invoke(edit_menu::Paste);
    EXPECT_EQ(explanation->toPlainText(), before);
    EXPECT_EQ(ed()->text(), QStringLiteral("ab"));
}

// The cut follows keyboard focus: the box loses its first two characters to the clipboard, while
// the editor's own selection "cd" stays in place.
TEST_F(EditMenuTest, CutAndCopyTakeTheSelectionOfTheFocusedTextBox)
{
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    w().commands.invoke(edit_menu::Search);
    auto* box = w().controls.get<QLineEdit>(search_panel::Word);
    setDocument("ab«cd»ef");
    box->setText(QStringLiteral("検索語"));
    box->setFocus();
    box->setSelection(0, 2);
    ASSERT_EQ(QApplication::focusWidget(), box);
    w().editMenu.cutSelection();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("検索"));
    EXPECT_EQ(box->text(), QStringLiteral("語"));
    EXPECT_EQ(ed()->text(), QStringLiteral("abcdef"));
}

TEST_F(EditMenuTest, LineBreakMarksKeepRegionMarkersWhole)
{
    Document& d = w().ws.current();
    d.regions[1] = QStringLiteral("folded");
    // The caret inside the marker: the mark goes behind it.
    setDocument(QStringLiteral("a") + regionMarker(1) + QStringLiteral("b"), {5, 0});
    w().commands.invoke(edit_menu::InsertLineBreak);
    EXPECT_EQ(ed()->text(), QStringLiteral("a") + regionMarker(1) + QStringLiteral("<BR>b"));
    EXPECT_EQ(expandRegions(ed()->text(), d.regions), QStringLiteral("afolded<BR>b"));
}

TEST_F(EditMenuTest, SelectBodySelectsInsideTheBody)
{
    // The start tag "<html><body bgcolor=red>" ends at 24, and CR LF, "abc", CR LF before
    // "</body>" make 7, so the selection lies between the tags and excludes them; lower-case tags
    // and attributes are matched too.
    setDocument("<html><body bgcolor=red>\r\nabc\r\n</body></html>«»");
    w().editMenu.selectBody();
    EXPECT_EQ(selectionOf(ed()), (Selection{24, 7}));
    // An end tag that comes before the start tag gives a selection of the whole 14-character text.
    setDocument("</BODY><BODY>x«»");
    w().editMenu.selectBody();
    EXPECT_EQ(selectionOf(ed()), (Selection{0, 14}));
}
