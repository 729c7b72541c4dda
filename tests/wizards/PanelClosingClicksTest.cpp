// Clicks meant for a panel that has just closed, made through the window system as a user makes
// them: they land on whatever lies at the point, here the editor that the panel covered.
#include "platform/RichEdit.h"
#include "support/AppFixture.h"
#include "wizards/EasyMenu.h"
#include "wizards/EasyPanelControls.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Twenty-five lines, the last one "Q4".
QString page()
{
    QString text;
    for (int line = 1; line < 25; ++line)
        text += QStringLiteral("line %1 text\r\n").arg(line);
    return text + QStringLiteral("Q4");
}

} // namespace

class PanelClosingClicks : public AppFixture {
protected:
    // Each helper looks its widget up again on every call, so the cases act on the current editor
    // and the registered controls as they are at that moment.
    RichEdit* ed() { return w().ws.currentEditor(); }
    QWidget* control(ControlRef id) { return w().controls.get<QWidget>(id); }
    QWidget* panel() { return control(comment_panel::Panel); }
    // The middle of a control, in the main window's coordinates.
    QPoint middleOf(QWidget* c) { return c->mapTo(&w(), c->rect().center()); }
    QWindow* window() { return w().windowHandle(); }
    // Sending the click to the window handle rather than a widget lets Qt route it to whatever
    // widget lies at the point, as a real click would; the point is in main-window coordinates, as
    // middleOf gives it.
    void clickAt(QPoint at) { QTest::mouseClick(window(), Qt::LeftButton, {}, at); }
    void doubleClickAt(QPoint at)
    {
        // The first click of the two as QTest makes it, then the second one that makes it double.
        QTest::mousePress(window(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(window(), Qt::LeftButton, {}, at);
    }
    // Whether the point lies on the editor, as the premise of a case.
    bool onEditor(QPoint at)
    {
        // childAt returns the deepest widget at the point, which may be a child inside the editor,
        // so an ancestor check is needed besides the direct comparison.
        QWidget* hit = w().childAt(at);
        return hit && (hit == ed() || ed()->isAncestorOf(hit));
    }

    // "Q4" selected and the comment panel open.
    void openPanelOverQ4()
    {
        ed()->setText(page());
        ed()->setFocus();
        // Starting two characters before the end with length 2 selects exactly "Q4".
        ed()->select(ed()->textLength() - 2, 2);
        w().commands.invoke(easy_menu::CommentPanel);
        // An ASSERT in this void helper only returns from the helper, so the calling case goes on
        // even if the panel did not open.
        ASSERT_TRUE(panel()->isVisible());
    }
};

// Each case opens the comment panel over "Q4", closes it in one of three ways, and sends a click
// or double click at the close control's old place. The editor must keep its selection, and typed
// text must land on the last line.
TEST_F(PanelClosingClicks, AClickMeantForAPanelThatJustClosedLeavesTheCaretWhereTheInsertLeftIt)
{
    start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    enum class Way { ExecuteThenClick, ExecuteThenDoubleClick, DoubleClickOnTheCloseButton };
    const struct Case {
        const char* what;
        ExecuteButton closer;
        Way way;
    } cases[] = {
        {"実行, then 閉じる", ExecuteButton::CloseCommentPanel, Way::ExecuteThenClick},
        {"実行, then ×", ExecuteButton::CommentPanelCloseBox, Way::ExecuteThenClick},
        {"実行, then a double click on 閉じる", ExecuteButton::CloseCommentPanel, Way::ExecuteThenDoubleClick},
        {"a double click on 閉じる without 実行", ExecuteButton::CloseCommentPanel, Way::DoubleClickOnTheCloseButton},
        {"a double click on × without 実行", ExecuteButton::CommentPanelCloseBox, Way::DoubleClickOnTheCloseButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openPanelOverQ4();
        // The point is taken while the panel is still open, so it stays where the close control
        // stood after the panel hides.
        const QPoint close = middleOf(control(executeButton(c.closer)));
        if (c.way != Way::DoubleClickOnTheCloseButton) {
            clickAt(middleOf(control(executeButton(ExecuteButton::InsertComment))));
            ASSERT_FALSE(panel()->isVisible()) << "実行 closes the panel";
            // The insert wraps the selected "Q4" in a comment marker at the end of the text.
            ASSERT_TRUE(ed()->text().endsWith(QStringLiteral(" <!-- Q4 --> ")));
        }
        // This text and selection, taken after the insert or with no change in the
        // double-click-only cases, are what the stray clicks must leave alone.
        const QString text = ed()->text();
        const int start = ed()->selectionStart();
        const int length = ed()->selectionLength();
        // Only the first way sends a single click; the other two send the press, release and
        // double click of doubleClickAt.
        if (c.way == Way::ExecuteThenClick)
            clickAt(close);
        else
            doubleClickAt(close);
        ASSERT_FALSE(panel()->isVisible());
        ASSERT_TRUE(onEditor(close)) << "the panel's place is the editor's again";
        EXPECT_EQ(ed()->selectionStart(), start);
        EXPECT_EQ(ed()->selectionLength(), length);

        // Typing into the focused widget shows where the caret really is, not only what
        // selectionStart reports.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("VV"));
        // The index just past the last CRLF is where the last line begins: for "a\r\nQ4",
        // lastIndexOf gives 1 and lastLine is 3, the index of "Q".
        const int lastLine = static_cast<int>(text.lastIndexOf(QStringLiteral("\r\n"))) + 2;
        EXPECT_EQ(ed()->text().left(lastLine), text.left(lastLine)) << "nothing typed above the last line";
        EXPECT_TRUE(ed()->text().mid(lastLine).contains(QStringLiteral("VV"))) << ed()->text().mid(lastLine).toStdString();
        // The mouse goes away before the next case.
        QTest::mouseMove(window(), QPoint(2, 2));
    }
}

// Clicks that follow a closing click can still reach the editor: one case moves the mouse away
// first, the other waits past the double-click interval after a swallowed click.
TEST_F(PanelClosingClicks, TheUsersOwnClickOnThePanelsPlaceStillMovesTheCaret)
{
    start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    const struct Case {
        const char* what;
        bool leaveFirst;
    } cases[] = {
        {"after the mouse left the panel's place", true},
        {"a second click later than a double click", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openPanelOverQ4();
        const QPoint close = middleOf(control(executeButton(ExecuteButton::CloseCommentPanel)));
        clickAt(middleOf(control(executeButton(ExecuteButton::InsertComment))));
        ASSERT_FALSE(panel()->isVisible());
        const int start = ed()->selectionStart();
        if (c.leaveFirst) {
            QTest::mouseMove(window(), QPoint(2, 2));
        } else {
            // This click comes right after the one that closed the panel, so it counts as meant
            // for the panel and must not move the caret.
            clickAt(close);
            ASSERT_EQ(ed()->selectionStart(), start) << "the click meant for the panel";
            // Waiting 200 ms past the double-click interval keeps the next click from pairing with
            // this one.
            QTest::qWait(QApplication::doubleClickInterval() + 200);
        }
        clickAt(close);
        // The click places the caret at the clicked point with no selection, so the start moves
        // and the length is zero.
        EXPECT_NE(ed()->selectionStart(), start);
        EXPECT_EQ(ed()->selectionLength(), 0);
        QTest::mouseMove(window(), QPoint(2, 2));
    }
}
