/*
 * Drives project files through the main window. Saving writes each document into the project's
 * folder and lists the full path of each one, ended by CRLF, in a .tur text file. Opening reads
 * such a list back into documents. Each test starts the window from AppFixture, queues the dialogs
 * it expects on dialogs together with the answer to give, and then calls the command. The
 * expectations must therefore be queued in the order the program asks, and pending() == 0 at the
 * end shows that every one was used.
 */
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "shell/Projects.h"
#include "shell/ShellMenus.h"
#include "support/AppFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// Each test gets a folder named site under the fixture's temporary folder, held in web, where
// projects and pages are written.
class ProjectsTest : public AppFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs before temp is used to build web.
        AppFixture::SetUp();
        web = temp.path() + QStringLiteral("/site");
        QDir().mkpath(web);
    }
    QString web;
};

TEST_F(ProjectsTest, ASavedProjectReopensItsDocumentsInTabOrder)
{
    // The window starts with one document, and two more are added. Documents 0 and 2 keep
    // temporary names, while document 1 gets a name and a folder.
    MainWindow& win = start();
    ASSERT_TRUE(win.ws.addDocument());
    ASSERT_TRUE(win.ws.addDocument());
    win.ws.sourceEditor(0)->setText(QStringLiteral("<P>zero</P>"));
    win.ws.sourceEditor(1)->setText(QStringLiteral("p { color: red; }"));
    win.ws.doc(1).fileName = QStringLiteral("style.css");
    win.ws.doc(1).folder = web;
    win.ws.sourceEditor(2)->setText(QStringLiteral("<P>two</P>"));
    // The extension in capitals is replaced by the one of the program.
    dialogs.expectSave(web + QStringLiteral("/proj.TUR"), QStringLiteral("プロジェクトの保存"));
    win.projects.saveProject();
    // The list holds one absolute path per document, in document order. Unnamed documents take the
    // project's base name plus their three-digit index, so document 0 becomes proj000 and document
    // 2 becomes proj002, while document 1 keeps style.css.
    EXPECT_EQ(readFile(web + QStringLiteral("/proj.tur")),
              (web + QStringLiteral("/proj000.html\r\n") + web + QStringLiteral("/style.css\r\n") + web
               + QStringLiteral("/proj002.html\r\n")).toUtf8());
    // Text saved without a final line end is written with CRLF appended.
    EXPECT_EQ(readFile(web + QStringLiteral("/proj000.html")), QByteArray("<P>zero</P>\r\n"));
    EXPECT_EQ(readFile(web + QStringLiteral("/style.css")), QByteArray("p { color: red; }\r\n"));
    // The source tab of document i sits at strip index 2i+1, so document 2 is at 2*2+1 = 5 and now
    // shows its new name.
    EXPECT_EQ(win.ws.tabStrip().tabText(5), QStringLiteral("proj002.html"));
    // Saved documents stay out of the recent list; the project itself is in it, with its extension.
    EXPECT_EQ(win.files.recentFiles[0], web + QStringLiteral("/proj.tur"));
    EXPECT_TRUE(win.files.recentFiles[1].isEmpty());
    // The project's path is also stored in the ini under the key ProJectName, with that casing.
    EXPECT_EQ(win.state.ini.value(QString(), QString(), QStringLiteral("ProJectName"), QString()),
              web + QStringLiteral("/proj.tur"));
    stop();

    // After stop() ends the run, a start with the project's path as its command line reopens the
    // project.
    MainWindow& again = start(web + QStringLiteral("/proj.tur"));
    ASSERT_EQ(again.ws.documentCount(), 3);
    // The reopened texts end in CRLF as written, and document 1's tab is at 2*1+1 = 3. Strip index
    // 1, document 0's tab, is current, and no reopened document counts as modified.
    EXPECT_EQ(again.ws.sourceEditor(0)->text(), QStringLiteral("<P>zero</P>\r\n"));
    EXPECT_EQ(again.ws.doc(1).fileName, QStringLiteral("style.css"));
    EXPECT_EQ(again.ws.sourceEditor(2)->text(), QStringLiteral("<P>two</P>\r\n"));
    EXPECT_EQ(again.ws.tabStrip().tabText(3), QStringLiteral("style.css"));
    EXPECT_EQ(again.ws.tabStrip().currentIndex(), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(again.ws.doc(i).modified) << i;
}

TEST_F(ProjectsTest, AProjectOfMoreThan101LinesOpensNothing)
{
    MainWindow& win = start();
    QByteArray lines;
    // The file has 102 lines, one more than the 101 the test's name allows. The whole project is
    // refused with a message, and the one empty document stays.
    for (int i = 0; i < 102; ++i)
        lines += (web + QStringLiteral("/p%1.html\r\n").arg(i)).toUtf8();
    writeFile(web + QStringLiteral("/long.tur"), lines);
    dialogs.expectMsg(QStringLiteral("プロジェクトファイルの行が多すぎます。"));
    win.projects.openProject(web + QStringLiteral("/long.tur"));
    EXPECT_EQ(win.ws.documentCount(), 1);
    EXPECT_TRUE(win.ws.sourceEditor(0)->text().isEmpty());
}

TEST_F(ProjectsTest, EntriesThatDoNotFitAreKeptAndRelativeNamesAreBesideTheProject)
{
    MainWindow& win = start();
    QByteArray lines;
    // This writes 53 pages, p0 to p52. i % 2 is 1 for odd i, so p1, p3 and the other odd pages are
    // listed by bare name, and the even pages by full path.
    for (int i = 0; i < 53; ++i) {
        writeFile(web + QStringLiteral("/p%1.html").arg(i), QByteArray("<P>") + QByteArray::number(i) + "</P>\r\n");
        // Every other entry is written relative to the project's folder.
        lines += (i % 2 ? QStringLiteral("p%1.html\r\n").arg(i) : web + QStringLiteral("/p%1.html\r\n").arg(i)).toUtf8();
    }
    writeFile(web + QStringLiteral("/big.tur"), lines);
    // With the current folder elsewhere, a relative entry can only be found beside the project,
    // and doc(1).folder then shows web.
    QDir::setCurrent(temp.path()); // not the project's folder
    dialogs.expectMsg(QStringLiteral("これ以上タブを開けません。"));
    win.projects.openProject(web + QStringLiteral("/big.tur"));
    // Only 51 documents open, indices 0 to 50, before the tab message appears, so p51 and p52 stay
    // unopened.
    ASSERT_EQ(win.ws.documentCount(), 51);
    EXPECT_EQ(win.ws.sourceEditor(1)->text(), QStringLiteral("<P>1</P>\r\n"));
    EXPECT_EQ(win.ws.doc(1).folder, web);
    EXPECT_EQ(win.ws.sourceEditor(50)->text(), QStringLiteral("<P>50</P>\r\n"));

    dialogs.expectSave(web + QStringLiteral("/big.tur"), QStringLiteral("プロジェクトの保存"));
    win.projects.saveProject();
    // Saving again writes all 53 entries, the 51 open documents followed by the two kept ones.
    // Each entry is now an absolute path, including saved[1], which was relative in the input.
    const QStringList saved = QString::fromUtf8(readFile(web + QStringLiteral("/big.tur"))).split(QStringLiteral("\r\n"));
    ASSERT_EQ(saved.size(), 54) << "53 entries and the empty text after the last line break";
    EXPECT_EQ(saved[1], web + QStringLiteral("/p1.html"));
    EXPECT_EQ(saved[51], web + QStringLiteral("/p51.html")) << "the entries that were not opened are kept";
    EXPECT_EQ(saved[52], web + QStringLiteral("/p52.html"));
}

TEST_F(ProjectsTest, OpeningAProjectAsksBeforeUnsavedTextIsReplaced)
{
    MainWindow& win = start();
    writeFile(web + QStringLiteral("/a.html"), "<P>a</P>\r\n");
    writeFile(web + QStringLiteral("/p.tur"), (web + QStringLiteral("/a.html\r\n") + web + QStringLiteral("/missing.html\r\n")).toUtf8());
    win.ws.sourceEditor(0)->setText(QStringLiteral("unsaved work"));
    // Document 0 holds unsaved text. Answering No leaves it in place, and the project is not
    // opened.
    dialogs.expectMsg(QStringLiteral("保存されていないファイルがあります。"), MsgResult::No);
    win.projects.openProject(web + QStringLiteral("/p.tur"));
    EXPECT_EQ(win.ws.sourceEditor(0)->text(), QStringLiteral("unsaved work"));

    // Yes replaces it; a missing file is reported and the other lines still load.
    dialogs.expectMsg(QStringLiteral("保存されていないファイルがあります。"), MsgResult::Yes);
    // The list names a.html and missing.html. a.html loads into document 0, missing.html brings a
    // message, and document 1 keeps its temporary name at tab 2*1+1 = 3.
    dialogs.expectMsg(QStringLiteral("データｰが読み込めませんでした。"));
    win.projects.openProject(web + QStringLiteral("/p.tur"));
    EXPECT_EQ(win.ws.sourceEditor(0)->text(), QStringLiteral("<P>a</P>\r\n"));
    // The document for the missing file stays as it was.
    EXPECT_EQ(win.ws.documentCount(), 2);
    EXPECT_EQ(win.ws.tabStrip().tabText(3), QStringLiteral("$$$001.html"));

    // A project path that does not exist brings a message of its own.
    dialogs.expectMsg(QStringLiteral("指定されたファイルが存在しません"));
    win.projects.openProject(web + QStringLiteral("/none.tur"));
}

TEST_F(ProjectsTest, AProjectSaveReplacesTheUsersFilesOnlyAfterOneQuestion)
{
    MainWindow& win = start();
    const QString project = web + QStringLiteral("/proj.tur");
    const QString page = web + QStringLiteral("/proj000.html");
    // Both the project file and the page that the save would write already exist with the user's
    // content.
    writeFile(project, "mine.html\r\n");
    writeFile(page, "<P>my page</P>\r\n");
    win.ws.sourceEditor(0)->setText(QStringLiteral("<P>zero</P>"));
    const QString question = QStringLiteral("同じ名前のファイルが既にあります、上書きしますか？");

    // いいえ: nothing is written and the document keeps its temporary name.
    dialogs.expectSave(project, QStringLiteral("プロジェクトの保存"));
    // A single question, answered No, stops the whole save. Its text names both files, nothing is
    // written, document 0 keeps $$$000.html and stays modified, and no project becomes current.
    dialogs.expectReplaceQuestion(question, MsgResult::No);
    win.commands.invoke(file_menu::SaveProject);
    EXPECT_TRUE(dialogs.lastShown().contains(project)) << dialogs.lastShown().toStdString();
    EXPECT_TRUE(dialogs.lastShown().contains(page)) << dialogs.lastShown().toStdString();
    EXPECT_EQ(readFile(project), QByteArray("mine.html\r\n"));
    EXPECT_EQ(readFile(page), QByteArray("<P>my page</P>\r\n"));
    EXPECT_EQ(win.ws.doc(0).fileName, QStringLiteral("$$$000.html"));
    EXPECT_TRUE(win.ws.doc(0).modified);
    EXPECT_TRUE(win.projects.projectFile.isEmpty());

    // はい replaces both, asked once.
    dialogs.expectSave(project, QStringLiteral("プロジェクトの保存"));
    // Yes overwrites both files. The list now holds the page's full path, and document 0 is no
    // longer modified.
    dialogs.expectReplaceQuestion(question, MsgResult::Yes);
    win.commands.invoke(file_menu::SaveProject);
    EXPECT_EQ(readFile(project), (page + QStringLiteral("\r\n")).toUtf8());
    EXPECT_EQ(readFile(page), QByteArray("<P>zero</P>\r\n"));
    EXPECT_FALSE(win.ws.doc(0).modified);
    EXPECT_EQ(dialogs.pending(), 0);

    // The project's own file and the files its documents saved are theirs: saved again, and
    // saved by the document itself, they are written without a question.
    win.ws.sourceEditor(0)->setText(QStringLiteral("<P>again</P>"));
    // Only the save dialog is queued here, and pending() at the end shows it was the only dialog
    // used, for this save and for the plain Save after it.
    dialogs.expectSave(project, QStringLiteral("プロジェクトの保存"));
    win.commands.invoke(file_menu::SaveProject);
    EXPECT_EQ(readFile(page), QByteArray("<P>again</P>\r\n"));
    win.ws.sourceEditor(0)->setText(QStringLiteral("<P>third</P>"));
    win.commands.invoke(file_menu::Save);
    EXPECT_EQ(readFile(page), QByteArray("<P>third</P>\r\n"));
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(ProjectsTest, AProjectSaveRefusesANameThatAnotherDocumentHolds)
{
    MainWindow& win = start();
    const QString page = web + QStringLiteral("/proj001.html");
    writeFile(page, "<P>open</P>\r\n");
    // The open page is document 0; the new text, in document 1, would be named proj001.html.
    dialogs.expectOpen(page);
    win.commands.invoke(file_menu::OpenInCurrentTab);
    ASSERT_EQ(win.ws.doc(0).fileName, QStringLiteral("proj001.html"));
    ASSERT_TRUE(win.ws.addDocument());
    win.ws.sourceEditor(1)->setText(QStringLiteral("<P>new</P>"));

    dialogs.expectSave(web + QStringLiteral("/proj.tur"), QStringLiteral("プロジェクトの保存"));
    dialogs.expectMsg(QStringLiteral("は 1番目のファイル（proj001.html）として開いているので、この名前は使えません。"));
    win.commands.invoke(file_menu::SaveProject);
    EXPECT_EQ(readFile(page), QByteArray("<P>open</P>\r\n"));
    EXPECT_FALSE(QFile::exists(web + QStringLiteral("/proj.tur")));
    EXPECT_EQ(win.ws.doc(1).fileName, QStringLiteral("$$$001.html"));
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(ProjectsTest, InitialisingAllLeavesOneEmptyDocument)
{
    MainWindow& win = start();
    // Called with nothing to discard, clearAll shows no dialog at all.
    win.files.clearAll(); // nothing holds text: no question
    EXPECT_TRUE(dialogs.shown().isEmpty());
    ASSERT_TRUE(win.ws.addDocument());
    ASSERT_TRUE(win.ws.addDocument());
    win.ws.sourceEditor(1)->setText(QStringLiteral("x"));
    // A region of document 0 is set so the test can check that clearing empties it too.
    win.ws.doc(0).regions[3] = QStringLiteral("r");
    dialogs.expectMsg(QStringLiteral("全て初期化していいですか？"), MsgResult::No);
    win.files.clearAll();
    EXPECT_EQ(win.ws.documentCount(), 3);
    // Yes to the first question, then No to saving, drops everything. One document with two tabs
    // is left: tab 1 named $$$000.html and current, tab 2 empty, its region emptied, and no
    // project current.
    dialogs.expectMsg(QStringLiteral("全て初期化していいですか？"), MsgResult::Yes);
    dialogs.expectMsg(QStringLiteral("現在のファイルを保存しますか？"), MsgResult::No);
    win.files.clearAll();
    EXPECT_EQ(win.ws.documentCount(), 1);
    EXPECT_EQ(win.ws.tabCount(), 2);
    EXPECT_EQ(win.ws.tabStrip().tabText(1), QStringLiteral("$$$000.html"));
    EXPECT_TRUE(win.ws.tabStrip().tabText(2).isEmpty());
    EXPECT_EQ(win.ws.tabStrip().currentIndex(), 1);
    EXPECT_TRUE(win.ws.doc(0).regions[3].isEmpty());
    EXPECT_TRUE(win.projects.projectFile.isEmpty());
}

TEST_F(ProjectsTest, InitialisingAllAsksAboutEachModifiedDocument)
{
    MainWindow& win = start();
    ASSERT_TRUE(win.ws.addDocument());
    ASSERT_TRUE(win.ws.addDocument());
    win.ws.sourceEditor(1)->setText(QStringLiteral("<P>typed</P>"));
    win.ws.sourceEditor(2)->setText(QStringLiteral("<P>more</P>"));
    // Strip index 1, document 0's tab, becomes current, and Cancel must leave it that way.
    win.ws.selectSourceTab(0);
    const QString saveFirst = QStringLiteral("現在のファイルを保存しますか？");

    // キャンセル keeps every document as it was, and the tab that was shown.
    dialogs.expectMsg(QStringLiteral("全て初期化していいですか？"), MsgResult::Yes);
    // The save questions come for documents 1 and then 2. Cancel on the second stops the whole
    // clear, even for document 1, which was already answered No.
    dialogs.expectMsg(saveFirst, MsgResult::No);
    dialogs.expectMsg(saveFirst, MsgResult::Cancel);
    win.commands.invoke(file_menu::ClearAll);
    ASSERT_EQ(win.ws.documentCount(), 3);
    EXPECT_EQ(win.ws.sourceEditor(1)->text(), QStringLiteral("<P>typed</P>"));
    EXPECT_EQ(win.ws.sourceEditor(2)->text(), QStringLiteral("<P>more</P>"));
    EXPECT_TRUE(win.ws.doc(1).modified);
    EXPECT_EQ(win.ws.tabStrip().currentIndex(), 1);
    EXPECT_EQ(dialogs.pending(), 0);

    // いいえ discards a document's text, はい saves it under a name the user chooses.
    dialogs.expectMsg(QStringLiteral("全て初期化していいですか？"), MsgResult::Yes);
    dialogs.expectMsg(saveFirst, MsgResult::No);
    // Yes for document 2 opens a save dialog, and its text lands in more.html with CRLF added.
    // Document 1's text is dropped, and one empty document remains.
    dialogs.expectMsg(saveFirst, MsgResult::Yes);
    dialogs.expectSave(web + QStringLiteral("/more.html"));
    win.commands.invoke(file_menu::ClearAll);
    EXPECT_EQ(win.ws.documentCount(), 1);
    EXPECT_TRUE(win.ws.sourceEditor(0)->text().isEmpty());
    EXPECT_EQ(readFile(web + QStringLiteral("/more.html")), QByteArray("<P>more</P>\r\n"));
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST(ProjectNames, TheDefaultNameIsAFileName)
{
    // No window is needed, since defaultProjectName is static. The name must end in .tur and
    // contain no slash and no space.
    const QString name = Projects::defaultProjectName();
    EXPECT_TRUE(name.endsWith(QStringLiteral(".tur")));
    EXPECT_FALSE(name.contains(QLatin1Char('/')));
    EXPECT_FALSE(name.contains(QLatin1Char(' ')));
}
