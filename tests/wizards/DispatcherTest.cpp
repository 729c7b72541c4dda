/*
 * Checks how the dispatcher treats undo around a press. When a branch changes the text, the text
 * from before the branch goes into the document's undo ring first, and the editor's own undo is
 * then emptied. A branch that changes nothing, or returns false, leaves both the ring position and
 * the editor's undo as they were. Indexes outside the table are ignored by `press`, but
 * `setBranch` rejects them with a `logic_error`.
 */
#include "platform/RichEdit.h"
#include "support/AppFixture.h"
#include "wizards/Dispatcher.h"

#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

class DispatcherTest : public AppFixture {
protected:
    RichEdit* ed() { return w().ws.currentEditor(); }
    void typeSomething()
    {
        ed()->setFocus();
        QTest::keyClicks(ed(), QStringLiteral("xy"));
        ASSERT_TRUE(ed()->canUndo());
    }
    // `undoPosition` indexes the newest snapshot in the current document's undo ring.
    const QString& newestSnapshot() { return w().ws.current().undoRing[static_cast<size_t>(w().ws.current().undoPosition)].text; }
};

TEST_F(DispatcherTest, SnapshotBranchThenTheEditorsUndoIsEmptiedWhenTheTextChanged)
{
    start();
    QString seen;
    // Buttons that have no branch of their own.
    w().dispatcher.setAction(ExecuteButton::UnusedLineLengthButton, [&] {
        seen = ed()->text();
        ed()->replaceSelection(QStringLiteral("!"));
    });
    typeSomething();
    w().dispatcher.press(ExecuteButton::UnusedLineLengthButton);
    EXPECT_EQ(seen, QStringLiteral("xy"));
    // The ring holds "xy", the text the branch saw on entry, so the snapshot was taken before the
    // branch ran.
    EXPECT_EQ(newestSnapshot(), QStringLiteral("xy")) << "the snapshot comes first";
    EXPECT_FALSE(ed()->canUndo());
    // One step back in the ring brings back the snapshot taken for the press.
    w().undo.stepBack();
    EXPECT_EQ(ed()->text(), QStringLiteral("xy")) << "one step back";

    // A branch that leaves the text alone leaves the undo as it was.
    w().dispatcher.setAction(ExecuteButton::UnusedIndentingPanelExecute, [] {});
    // Clearing first means the next typing gives the editor a fresh undo step.
    ed()->setText(QString());
    typeSomething();
    const int position = w().ws.current().undoPosition;
    w().dispatcher.press(ExecuteButton::UnusedIndentingPanelExecute);
    EXPECT_TRUE(ed()->canUndo());
    EXPECT_EQ(w().ws.current().undoPosition, position);
}

TEST_F(DispatcherTest, ABranchThatLeavesAtOnceKeepsTheEditorsUndo)
{
    start();
    w().dispatcher.setBranch(ExecuteButton::UnusedIndentingPanelExecute, [] { return false; });
    typeSomething();
    const int position = w().ws.current().undoPosition;
    w().dispatcher.press(ExecuteButton::UnusedIndentingPanelExecute);
    EXPECT_EQ(w().ws.current().undoPosition, position);
    EXPECT_TRUE(ed()->canUndo());
}

TEST_F(DispatcherTest, IndexesWithoutABranchDoNothing)
{
    start();
    // Just below, just past and far past the 0 to 144 range.
    for (int index : {-1, 145, 1000}) {
        typeSomething();
        const QString before = ed()->text();
        const int position = w().ws.current().undoPosition;
        w().dispatcher.press(static_cast<ExecuteButton>(index));
        EXPECT_EQ(ed()->text(), before);
        EXPECT_EQ(w().ws.current().undoPosition, position);
        EXPECT_TRUE(ed()->canUndo()) << index;
    }
    // Unlike `press`, `setBranch` does not ignore an index with no row.
    EXPECT_THROW(w().dispatcher.setBranch(static_cast<ExecuteButton>(145), [] { return true; }), std::logic_error);
}
