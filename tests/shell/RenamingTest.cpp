/*
 * Checks how a document's save name is renamed. renamedFileName turns typed text into the stored
 * name, and renameProblem reports a name with a folder part. The fixture drives the rename panel
 * by selecting a row of its name list, typing in its box and pressing the execute button. The
 * panel tests open the panel through the File menu's rename command. They then check the
 * document's fileName, its tab caption and the list, and the dialogs stub is told before each
 * rename which question or message to expect.
 */
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "shell/Renaming.h"
#include "shell/ShellControls.h"
#include "shell/ShellMenus.h"
#include "support/AppFixture.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

TEST(RenamedFileName, FollowsTheNameRules)
{
    // Each pair is the typed text and the expected name. The text is trimmed and lower-cased, and
    // everything from the first dot is replaced, so "my.page.html" gives "my.html" and ".htm" or
    // ".txt" give ".html". "mycss" gets ".css", while blank text or a bare extension gives an
    // empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"Index.HTM", "index.html"}, {"Style.CSS", "style.css"}, {"my.page.html", "my.html"}, {"mycss", "mycss.css"},
        {"a.txt", "a.html"}, {"  page  ", "page.html"}, {"ページ.htm", "ページ.html"}, {"", ""}, {"   ", ""},
        {".html", ""},
    };
    for (const auto& [typed, renamed] : cases)
        EXPECT_EQ(renamedFileName(QString::fromUtf8(typed)), QString::fromUtf8(renamed)) << typed;
    EXPECT_TRUE(renameProblem(QStringLiteral("index.html")).isEmpty());
    // An empty result means the name may be used; a slash makes renameProblem return a message.
    EXPECT_FALSE(renameProblem(QStringLiteral("sub/index.html")).isEmpty());
}

class RenamingTest : public AppFixture {
protected:
    QListWidget* names() { return w().controls.get<QListWidget>(rename_panel::NameList); }
    QLineEdit* box() { return w().controls.get<QLineEdit>(rename_panel::NewNameBox); }
    // Row n of the name list is document n, as row 2 shows $$$002.html for the third document.
    void rename(int n, const QString& typed)
    {
        names()->setCurrentRow(n);
        box()->setText(typed);
        w().dispatcher.press(ExecuteButton::RenameFile);
    }
};

TEST_F(RenamingTest, RenamingChangesOnlyTheSaveNameAndTheTabAndLeavesTheDocumentChanged)
{
    start();
    ASSERT_TRUE(w().commands.action(file_menu::RenameFile)->isEnabled());
    ASSERT_TRUE(w().ws.addDocument());
    ASSERT_TRUE(w().ws.addDocument());
    w().ws.sourceEditor(2)->setText(QStringLiteral("<P>本文</P>"));
    // Clearing modified after setting the text lets the test show that the rename itself sets it
    // again.
    w().ws.doc(2).modified = false;
    const QString temp2 = w().ws.tempPagePath(2);
    // Document n's caption is tab 2n+1, so tab 3 belongs to the second document and tab 5 to the
    // third.
    const QString caption1 = w().ws.tabStrip().tabText(3);
    w().commands.invoke(file_menu::RenameFile);
    EXPECT_TRUE(w().controls.get<QWidget>(rename_panel::Panel)->isVisible());
    EXPECT_TRUE(w().controls.get<QPlainTextEdit>(rename_panel::Explanation)->toPlainText().startsWith(
        QStringLiteral("現在表示されているファイル名を変更します。既にファイルが保存されている場合は")));
    ASSERT_EQ(names()->count(), 3);
    // A new document's save name is $$$ followed by its index in three digits.
    EXPECT_EQ(names()->item(2)->text(), QStringLiteral("$$$002.html"));

    rename(2, QStringLiteral("LongName.HTML"));
    EXPECT_EQ(w().ws.doc(2).fileName, QStringLiteral("longname.html"));
    EXPECT_EQ(w().ws.tabStrip().tabText(5), QStringLiteral("longname.html"));
    EXPECT_EQ(names()->item(2)->text(), QStringLiteral("longname.html"));
    EXPECT_EQ(w().ws.tabStrip().tabText(3), caption1) << "only the renamed document's tab";
    EXPECT_TRUE(w().ws.doc(2).modified) << "its edits are still to be saved";
    EXPECT_EQ(w().ws.sourceEditor(2)->text(), QStringLiteral("<P>本文</P>"));
    // The temporary page keeps its path, so only the name used for saving changes.
    EXPECT_EQ(w().ws.tempPagePath(2), temp2);
    EXPECT_TRUE(box()->text().isEmpty());
}

TEST_F(RenamingTest, AnExistingFileIsOnlyAQuestionAndNoEndsWithoutRenaming)
{
    start();
    // A file already named what "taken" becomes, in the document's folder, is what brings up the
    // question.
    writeFile(w().ws.doc(0).folder + QStringLiteral("/taken.html"), "x");
    w().commands.invoke(file_menu::RenameFile);
    dialogs.expectReplaceQuestion(QStringLiteral("既に同じ名前のファイルがあります、同じ名前にしますか？"), MsgResult::No);
    rename(0, QStringLiteral("taken"));
    // Answering No leaves the name as it was, yet the box is still emptied.
    EXPECT_EQ(w().ws.doc(0).fileName, QStringLiteral("$$$000.html"));
    EXPECT_TRUE(box()->text().isEmpty());
    dialogs.expectReplaceQuestion(QStringLiteral("既に同じ名前のファイルがあります"), MsgResult::Yes);
    rename(0, QStringLiteral("taken"));
    EXPECT_EQ(w().ws.doc(0).fileName, QStringLiteral("taken.html"));
    // Yes changes only the save name; the existing file keeps its contents.
    EXPECT_EQ(readFile(w().ws.doc(0).folder + QStringLiteral("/taken.html")), QByteArray("x")) << "no file is touched";
}

TEST_F(RenamingTest, NothingSelectedABlankNameOrAFolderRenamesNothing)
{
    start();
    w().commands.invoke(file_menu::RenameFile);
    names()->clearSelection();
    // With no current row the press renames nothing and shows nothing, but still empties the box.
    names()->setCurrentRow(-1);
    box()->setText(QStringLiteral("new"));
    w().dispatcher.press(ExecuteButton::RenameFile);
    EXPECT_EQ(w().ws.doc(0).fileName, QStringLiteral("$$$000.html"));
    EXPECT_TRUE(box()->text().isEmpty());
    // A blank name gives an empty result and is dropped without a message.
    rename(0, QStringLiteral("   "));
    EXPECT_EQ(w().ws.doc(0).fileName, QStringLiteral("$$$000.html"));
    dialogs.expectMsg(QStringLiteral("ファイル名に「/」は使えません。"));
    rename(0, QStringLiteral("sub/page"));
    EXPECT_EQ(w().ws.doc(0).fileName, QStringLiteral("$$$000.html"));
}

TEST_F(RenamingTest, ANameThatAnotherDocumentHoldsIsRefused)
{
    start();
    const QString page = w().ws.doc(0).folder + QStringLiteral("/taken.html");
    writeFile(page, "<P>open</P>\r\n");
    dialogs.expectOpen(page);
    w().commands.invoke(file_menu::OpenInCurrentTab);
    ASSERT_TRUE(w().ws.addDocument());
    w().ws.sourceEditor(1)->setText(QStringLiteral("<P>new</P>"));
    w().commands.invoke(file_menu::RenameFile);
    // Documents are numbered from 1 in the message, so document 0 is called the first file.
    dialogs.expectMsg(QStringLiteral("は 1番目のファイル（taken.html）として開いているので、この名前は使えません。"));
    rename(1, QStringLiteral("taken"));
    EXPECT_EQ(w().ws.doc(1).fileName, QStringLiteral("$$$001.html"));
    EXPECT_EQ(names()->item(1)->text(), QStringLiteral("$$$001.html"));
    // No dialog is left waiting, so the refusal came without the replace question.
    EXPECT_EQ(dialogs.pending(), 0);
    // Its own name is no clash; the file is there, so the question comes, with いいえ as its default.
    dialogs.expectReplaceQuestion(QStringLiteral("既に同じ名前のファイルがあります、同じ名前にしますか？"), MsgResult::Yes);
    rename(0, QStringLiteral("taken"));
    EXPECT_EQ(w().ws.doc(0).fileName, QStringLiteral("taken.html"));
    EXPECT_EQ(dialogs.pending(), 0);
}
