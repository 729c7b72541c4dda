/*
 * Checks the ring of text snapshots that lets stepBack undo commands the editor cannot undo
 * itself. The fixture's command() acts like a handler: takeSnapshot stores the text before the
 * change, then the editor's own history is cleared, so only the ring can restore it. Typing stays
 * in the editor's history, and stepBack undoes it before reaching any snapshot. A marked snapshot
 * comes ahead of the editor's undo, and while automatic creation runs, no snapshot is taken and no
 * undo happens.
 */
#include "editor/EditMessages.h"
#include "editor/EditorMenus.h"
#include "platform/RichEdit.h"
#include "support/AppFixture.h"
#include "support/UndoSteps.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

// A command as the handlers run one: snapshot, change, the editor's own undo emptied.
class UndoRingTest : public AppFixture {
protected:
    void command(const QString& newText)
    {
        w().undo.takeSnapshot();
        ed()->setText(newText);
        ed()->clearUndoHistory();
    }
    RichEdit* ed() { return w().ws.sourceEditor(w().ws.currentIndex()); }
    // Only slots with non-empty text are counted, so here a snapshot of an empty text looks the
    // same as an unused slot.
    int filledSlots()
    {
        int n = 0;
        for (const auto& slot : w().ws.doc(w().ws.currentIndex()).undoRing)
            n += slot.text.isEmpty() ? 0 : 1;
        return n;
    }
};

TEST_F(UndoRingTest, TwoCommandsOnAnUnchangedTextStoreOneSnapshot)
{
    start();
    ed()->setText(QStringLiteral("same"));
    // A second snapshot of the same unchanged text is not stored again, so only one slot fills.
    w().undo.takeSnapshot();
    w().undo.takeSnapshot();
    EXPECT_EQ(filledSlots(), 1);
}

TEST_F(UndoRingTest, TheRingRestoresNineSnapshotsNewestFirst)
{
    start();
    ed()->setText(QStringLiteral("t0"));
    // Eleven commands store t0 to t10, one snapshot before each change.
    for (int i = 1; i <= 11; ++i)
        command(QStringLiteral("t%1").arg(i));
    // Only t10 down to t2 come back, nine in all; t1 and t0 are lost.
    for (int expected = 10; expected >= 2; --expected) {
        w().undo.stepBack();
        EXPECT_EQ(ed()->text(), QStringLiteral("t%1").arg(expected));
    }
    // The tenth undo finds the emptied slot.
    w().undo.stepBack();
    EXPECT_EQ(ed()->text(), QStringLiteral("t2"));
}

TEST_F(UndoRingTest, TypingIsUndoneByTheEditorFirst)
{
    start();
    ed()->setFocus();
    QTest::keyClicks(ed(), QStringLiteral("abc"));
    ASSERT_EQ(ed()->text(), QStringLiteral("abc"));
    w().undo.stepBack();
    EXPECT_EQ(ed()->text(), QString());

    // After a command, typing goes first, then the command.
    ed()->setText(QStringLiteral("before"));
    command(QStringLiteral("after"));
    ed()->setSelectionStart(5);
    QTest::keyClicks(ed(), QStringLiteral("XY"));
    ASSERT_EQ(ed()->text(), QStringLiteral("afterXY"));
    w().undo.stepBack();
    EXPECT_EQ(ed()->text(), QStringLiteral("after"));
    w().undo.stepBack();
    EXPECT_EQ(ed()->text(), QStringLiteral("before"));
}

TEST_F(UndoRingTest, ACommandRightAfterAnUndoGetsItsSnapshot)
{
    start();
    ed()->setText(QStringLiteral("one"));
    command(QStringLiteral("two"));
    command(QStringLiteral("three"));
    w().undo.stepBack();
    ASSERT_EQ(ed()->text(), QStringLiteral("two"));
    // This snapshot holds "two", and the earlier snapshot of "one" is still behind it, so two
    // steps back reach "one".
    command(QStringLiteral("four"));
    w().undo.stepBack();
    EXPECT_EQ(ed()->text(), QStringLiteral("two"));
    w().undo.stepBack();
    EXPECT_EQ(ed()->text(), QStringLiteral("one"));
}

TEST_F(UndoRingTest, ATagDictionarySnapshotIsRestoredBeforeTheEditorsUndo)
{
    start();
    ed()->setText(QStringLiteral("text"));
    w().undo.takeMarkedSnapshot();
    ed()->setSelectionStart(4);
    ed()->replaceSelection(QStringLiteral("<B>")); // the editor could undo this itself
    ASSERT_TRUE(ed()->canUndo());
    // The editor could undo the <B> itself, but stepBack restores the marked snapshot first.
    w().undo.stepBack();
    EXPECT_EQ(ed()->text(), QStringLiteral("text"));

    // The mark goes with its slot: a later command and typing are undone in the usual order.
    command(QStringLiteral("text2"));
    ed()->setFocus();
    ed()->setSelectionStart(5);
    QTest::keyClicks(ed(), QStringLiteral("Z"));
    ASSERT_EQ(ed()->text(), QStringLiteral("text2Z"));
    w().undo.stepBack();
    EXPECT_EQ(ed()->text(), QStringLiteral("text2"));
    w().undo.stepBack();
    EXPECT_EQ(ed()->text(), QStringLiteral("text"));
}

TEST_F(UndoRingTest, AnEmptyTextIsASnapshotLikeAnyOther)
{
    start();
    // Starting from an empty editor, the snapshot holds the empty text and is restored like any
    // other.
    command(QStringLiteral("first"));
    w().undo.stepBack();
    EXPECT_EQ(ed()->text(), QString());
    // The emptied slot behind it ends the walk back.
    w().undo.stepBack();
    EXPECT_EQ(ed()->text(), QString());
    command(QStringLiteral("again"));
    w().undo.stepBack();
    EXPECT_EQ(ed()->text(), QString());
}

TEST_F(UndoRingTest, UndoRestoresTheCaretAndTheTopLine)
{
    start();
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("line %1\r\n").arg(i);
    // The editor is made small enough for 300 lines to scroll, so a top line of 110 is meaningful
    // and can be checked after the restore.
    ed()->resize(400, 200);
    ed()->setText(text);
    ed()->setSelectionStart(static_cast<int>(text.indexOf(QStringLiteral("line 120"))));
    ed()->setFirstVisibleLine(110);
    const int caret = ed()->selectionStart();
    command(QStringLiteral("short"));
    w().undo.stepBack();
    EXPECT_EQ(ed()->text(), text);
    EXPECT_EQ(ed()->selectionStart(), caret);
    EXPECT_EQ(ed()->firstVisibleLine(), 110);
}

TEST_F(UndoRingTest, NoSnapshotsAndNoUndoWhileAutomaticCreationRuns)
{
    start();
    ed()->setText(QStringLiteral("a"));
    // While autoCreating is set, neither kind of snapshot is stored.
    w().state.autoCreating = true;
    w().undo.takeSnapshot();
    w().undo.takeMarkedSnapshot();
    EXPECT_EQ(filledSlots(), 0);
    w().state.autoCreating = false;
    command(QStringLiteral("b"));
    // stepBack is ignored as well, leaving "b" even though the ring holds "a".
    w().state.autoCreating = true;
    w().undo.stepBack();
    EXPECT_EQ(ed()->text(), QStringLiteral("b"));
}

TEST_F(UndoRingTest, ACommandGoesInOneStepAndNoLaterStepBringsBackWhatAnEarlierOneTookAway)
{
    start();
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    // Each command, and the undo of the toolbar or popup menu it sits beside.
    struct Case {
        CommandId command;
        CommandId undo;
        QString question = {}; // answered Yes
    } cases[] = {
        {toolbar::Paste, toolbar::Undo},
        {toolbar::Cut, toolbar::Undo},
        {editor_popup::Paste, editor_popup::Undo},
        {editor_popup::Cut, editor_popup::Undo},
        {style_popup::Paste, style_popup::Undo},
        {style_popup::Cut, style_popup::Undo},
        {edit2_menu::InsertSpace, toolbar::Undo},
        {edit2_menu::Indent, toolbar::Undo},
        {edit2_menu::RemoveIndent, toolbar::Undo},
        {edit2_menu::CheckGrammar, toolbar::Undo, editmsg::KanaQuestion}, // the half-width ｱ
        {edit_menu::Paste, edit_menu::Undo},
        {toolbar::Bold, toolbar::Undo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.key);
        // ZZ on the clipboard makes every paste change the text. Typing abc first leaves a step in
        // the editor's own history, which must not come back after the command's undo.
        QApplication::clipboard()->setText(QStringLiteral("ZZ"));
        ed()->setText(QStringLiteral("<P>\tｱ</P>"));
        ed()->setFocus();
        ed()->setSelectionStart(ed()->textLength());
        QTest::keyClicks(ed(), QStringLiteral("abc"));
        const QString typed = ed()->text();
        ed()->select(4, 1);
        // Only the CheckGrammar row carries a question, and it is queued with the answer Yes
        // before the command runs.
        if (!c.question.isEmpty())
            dialogs.expectMsg(c.question, MsgResult::Yes);
        w().commands.invoke(c.command);
        EXPECT_NE(ed()->text(), typed);
        // The first lambda presses this row's undo and the second reads the text, which is
        // compared with the text as it was after typing.
        expectOneStepBackAndNoReturn([&] { w().commands.invoke(c.undo); }, [this] { return ed()->text(); }, typed);
    }
}
