#include "platform/RichEdit.h"
#include "editor/EditorMenus.h"
#include "shell/ShellMenus.h"
#include "support/AppFixture.h"
#include "wizards/AdvancedMenu.h"
#include "wizards/AdvancedPanelInputs.h"
#include "workspace/ExecuteButtons.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

class KeysTest : public AppFixture {};

namespace {

// Scripted answers, each file dialog shown first as a window of its own over the main window,
// as the real one is: the main window loses the focus to it and gets it back when it closes.
class ShownFileDialogs : public ScriptedDialogs {
public:
    std::optional<QString> getOpenFileName(const FileDialogRequest& request) override
    {
        QDialog shown(QApplication::activeWindow());
        QTimer::singleShot(50, &shown, &QDialog::accept);
        shown.exec();
        return ScriptedDialogs::getOpenFileName(request);
    }
};

} // namespace

TEST_F(KeysTest, TabIndentsAndShiftTabOutdentsTheSelectedLines)
{
    MainWindow& win = start();
    RichEdit* ed = win.ws.sourceEditor(0);
    ed->setFocus();
    ed->setText(QStringLiteral("one\r\n\ttwo\r\nthree"));
    ed->select(0, 10); // "one\r\n\ttwo\r\n"
    QTest::keyClick(ed, Qt::Key_Tab);
    EXPECT_EQ(ed->text(), QStringLiteral("\tone\r\n\t\ttwo\r\nthree"));

    ed->select(0, 12);
    QTest::keyClick(ed, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(ed->text(), QStringLiteral("one\r\n\ttwo\r\nthree"));
    ed->select(0, 5); // a line without a leading tab stays
    QTest::keyClick(ed, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(ed->text(), QStringLiteral("one\r\n\ttwo\r\nthree"));
}

TEST_F(KeysTest, TabKeepsATabTypedAtTheEndOfTheSelection)
{
    MainWindow& win = start();
    RichEdit* ed = win.ws.sourceEditor(0);
    ed->setFocus();
    ed->setText(QStringLiteral("a\tb"));
    ed->select(0, 2); // "a" and the tab behind it
    QTest::keyClick(ed, Qt::Key_Tab);
    EXPECT_EQ(ed->text(), QStringLiteral("\ta\tb"));
}

TEST_F(KeysTest, TabWithoutSelectionOrOutsideTheEditorIsPassedOn)
{
    MainWindow& win = start();
    RichEdit* ed = win.ws.sourceEditor(0);
    ed->setFocus();
    ed->setText(QStringLiteral("ab"));
    ed->setSelectionStart(1);
    QTest::keyClick(ed, Qt::Key_Tab);
    EXPECT_EQ(ed->text(), QStringLiteral("a\tb"));

    // With the focus in another control the editor's selection is left alone.
    ed->select(0, 3);
    auto* box = new QLineEdit(&win);
    box->show();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(ed->text(), QStringLiteral("a\tb"));
}

TEST_F(KeysTest, EnterInsertsCrLfAndTheMenusOwnTheEditingKeys)
{
    MainWindow& win = start();
    RichEdit* ed = win.ws.sourceEditor(0);
    ed->setFocus();
    QTest::keyClicks(ed, QStringLiteral("ab"));
    QTest::keyClick(ed, Qt::Key_Return);
    QTest::keyClicks(ed, QStringLiteral("cd"));
    EXPECT_EQ(ed->text(), QStringLiteral("ab\r\ncd"));
    // The editor's own bindings are gone: the Edit menu's shortcuts get the keys.
    QSignalSpy undoItem(win.commands.action(edit_menu::Undo), &QAction::triggered);
    QSignalSpy recolourItem(win.commands.action(edit_menu::Recolour), &QAction::triggered);
    win.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    ed->setFocus();
    QTest::keyClick(ed, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(recolourItem.count(), 1);
    EXPECT_EQ(ed->text(), QStringLiteral("ab\r\ncd"));
    QTest::keyClick(ed, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undoItem.count(), 1);

    QTest::keyPress(ed, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(win.ctrlDown);
    QTest::keyRelease(ed, Qt::Key_Control);
    EXPECT_FALSE(win.ctrlDown);
}

TEST_F(KeysTest, CtrlSSavesAsTheFileMenusItemDoesWithItsQuestions)
{
    MainWindow& win = start();
    EXPECT_EQ(win.commands.action(file_menu::Save)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    const QString page = temp.path() + QStringLiteral("/page.html");
    writeFile(page, "<P>a</P>\r\n");
    dialogs.expectOpen(page);
    ASSERT_TRUE(win.fileMenu.openFile());
    RichEdit* ed = win.ws.currentEditor();
    win.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    ed->setFocus();
    ed->setSelectionStart(0);
    QTest::keyClicks(ed, QStringLiteral("x"));
    ASSERT_TRUE(win.ws.doc(0).modified);

    // A page with a file is written over it.
    QTest::keyClick(ed, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFile(page), QByteArray("x<P>a</P>\r\n"));
    EXPECT_FALSE(win.ws.doc(0).modified);
    EXPECT_EQ(ed->text(), QStringLiteral("x<P>a</P>\r\n"));

    // A new page asks for its name as 上書き保存 does, and a page of blanks is not saved.
    ASSERT_TRUE(win.ws.addDocument());
    RichEdit* second = win.ws.currentEditor();
    second->setFocus();
    QTest::keyClick(second, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClicks(second, QStringLiteral("<P>b</P>"));
    const QString named = temp.path() + QStringLiteral("/b.html");
    dialogs.expectSave(named);
    QTest::keyClick(second, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFile(named), QByteArray("<P>b</P>\r\n"));
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(KeysTest, CtrlSSavesRightAfterAPanelsDialogAndFromThePanel)
{
    ShownFileDialogs shownDialogs;
    StartupOptions options;
    options.programFolder = programFolder;
    options.dialogs = &shownDialogs;
    app = Main(options);
    MainWindow& win = *app->window;
    win.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    RichEdit* ed = win.ws.currentEditor();
    ed->setFocus();
    QTest::keyClicks(ed, QStringLiteral("abc"));
    ed->select(0, 3);
    // リンクを設定しよう, リンク先, a file chosen in the dialog: the link goes in.
    win.commands.invoke(advanced_menu::SetLink);
    shownDialogs.expectOpen(temp.path() + QStringLiteral("/other.html"));
    QTest::mouseClick(win.controls.get<QAbstractButton>(executeButton(ExecuteButton::ChooseLinkTarget)), Qt::LeftButton);
    const QString linked = ed->text();
    ASSERT_TRUE(linked.contains(QStringLiteral("other.html")));

    // The unnamed page asks for its name, and the name goes into the name, not into the page.
    const QString page = temp.path() + QStringLiteral("/page.html");
    shownDialogs.expectSave(page);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &win, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(shownDialogs.pending(), 0);
    EXPECT_EQ(QString::fromLocal8Bit(readFile(page)), linked + QStringLiteral("\r\n"));
    EXPECT_EQ(ed->text(), linked);

    // With the focus in the panel's box, the page is written over its file.
    auto* box = win.controls.get<QLineEdit>(link_panel::TargetBox);
    ed->setSelectionStart(0);
    QTest::keyClicks(ed, QStringLiteral("x"));
    win.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(QString::fromLocal8Bit(readFile(page)), QStringLiteral("x") + linked + QStringLiteral("\r\n"));
    EXPECT_FALSE(win.ws.doc(0).modified);
    EXPECT_EQ(shownDialogs.pending(), 0);
}
