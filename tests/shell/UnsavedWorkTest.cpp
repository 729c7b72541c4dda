#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "shell/Projects.h"
#include "shell/ShellMenus.h"
#include "stylesheet/StylesheetControls.h"
#include "support/AppFixture.h"
#include "wizards/EasyMenu.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

// What the questions and saves on the way out of a document do with the user's unsaved work.
class UnsavedWorkTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        site = temp.path() + QStringLiteral("/site");
        QDir().mkpath(site);
    }

    // Types into the source of the current document as the user does.
    void type(const QString& text)
    {
        QTest::keyClicks(w().ws.currentEditor(), text);
    }

    QString site;
};

TEST_F(UnsavedWorkTest, EnterAtAQuestionThatGivesUpChangesKeepsThem)
{
    start();
    type(QStringLiteral("<P>mine</P>"));
    const QString typed = w().ws.currentEditor()->text();
    ASSERT_TRUE(typed.contains(QStringLiteral("mine")));
    ASSERT_TRUE(w().ws.hasUnsavedChanges(0));

    struct Way {
        const char* what;
        std::function<void()> ask; // the questions and the command that asks them
    };
    const Way ways[] = {
        {"the close box, at the document's question",
         [&] {
             dialogs.expectEnter(QStringLiteral(" 1番目のファイルが保存されていません、保存せずに終了しますか？"));
             EXPECT_FALSE(quit());
         }},
        {"ファイル → 終了, at the document's question",
         [&] {
             dialogs.expectEnter(QStringLiteral(" 1番目のファイルが保存されていません、保存せずに終了しますか？"));
             w().commands.invoke(file_menu::Quit);
         }},
        {"the close box, at the first question",
         [&] {
             w().ws.askBeforeQuitting = true;
             dialogs.expectEnter(QStringLiteral("保存されていないデータｰが有ります、終了しますか?"));
             EXPECT_FALSE(quit());
         }},
        {"the close box, at the second question",
         [&] {
             w().ws.askBeforeQuitting = true;
             dialogs.expectMsg(QStringLiteral("保存されていないデータｰが有ります、終了しますか?"), MsgResult::Yes);
             dialogs.expectEnter(QStringLiteral(" 1番目のファイルが保存されていません、保存せずに終了しますか？"));
             EXPECT_FALSE(quit());
         }},
        {"プロジェクトを開く",
         [&] {
             writeFile(site + QStringLiteral("/a.html"), "<P>a</P>\r\n");
             writeFile(site + QStringLiteral("/p.tur"), (site + QStringLiteral("/a.html\r\n")).toUtf8());
             dialogs.expectEnter(QStringLiteral("保存されていないファイルがあります。プロジェクトのファイルで置き換えますか？"));
             w().projects.openProject(site + QStringLiteral("/p.tur"));
         }},
    };
    for (const Way& way : ways) {
        way.ask();
        QApplication::processEvents();
        ASSERT_TRUE(app && app->window) << way.what;
        EXPECT_TRUE(w().isVisible()) << way.what;
        EXPECT_EQ(w().ws.documentCount(), 1) << way.what;
        EXPECT_EQ(w().ws.sourceEditor(0)->text(), typed) << way.what;
        EXPECT_TRUE(w().ws.hasUnsavedChanges(0)) << way.what;
        EXPECT_EQ(dialogs.pending(), 0) << way.what;
    }
    // Every one of them has いいえ under Enter.
    for (MsgResult enter : dialogs.msgDefaults())
        EXPECT_EQ(enter, MsgResult::No);
}

TEST_F(UnsavedWorkTest, ClearingAllSavesAPageThatHasAFileIntoItAsSaveDoes)
{
    start();
    const QString page = site + QStringLiteral("/a.html");
    const QString saveFirst = QStringLiteral("現在のファイルを保存しますか？");
    const QString clearAll = QStringLiteral("全て初期化していいですか？");
    const QString failedWrite = QStringLiteral("ファイルが正常に書き込まれなかった");
    const auto openChanged = [&] {
        writeFile(page, "<P>a</P>\r\n");
        dialogs.expectOpen(page);
        ASSERT_TRUE(w().fileMenu.openFile());
        RichEdit* ed = w().ws.sourceEditor(0);
        ed->setSelectionStart(0);
        ed->replaceSelection(QStringLiteral("x"));
    };

    // はい writes the page into its file, without the name dialog.
    openChanged();
    dialogs.expectMsg(clearAll, MsgResult::Yes);
    dialogs.expectMsg(saveFirst, MsgResult::Yes);
    w().commands.invoke(file_menu::ClearAll);
    EXPECT_EQ(readFile(page), QByteArray("x<P>a</P>\r\n"));
    EXPECT_TRUE(w().ws.sourceEditor(0)->text().isEmpty());
    EXPECT_EQ(dialogs.pending(), 0);

    // Another program changed the file: 上書き保存's question comes, and its いいえ stops the
    // command quietly, the page and the file as they were.
    openChanged();
    writeFile(page, "<P>theirs</P>\r\n");
    dialogs.expectMsg(clearAll, MsgResult::Yes);
    dialogs.expectMsg(saveFirst, MsgResult::Yes);
    dialogs.expectReplaceQuestion(QStringLiteral("ほかのプログラムによって書き換えられています。上書きしますか？"), MsgResult::No);
    w().commands.invoke(file_menu::ClearAll);
    EXPECT_EQ(readFile(page), QByteArray("<P>theirs</P>\r\n"));
    EXPECT_EQ(w().ws.sourceEditor(0)->text(), QStringLiteral("x<P>a</P>\r\n"));
    EXPECT_EQ(dialogs.pending(), 0);
    for (const QString& shown : dialogs.shown())
        EXPECT_FALSE(shown.contains(failedWrite)) << shown.toStdString();

    // A page without a file goes through the name dialog; いいえ to replacing the file chosen
    // there is no failed write either.
    ASSERT_TRUE(w().ws.addDocument());
    w().ws.sourceEditor(1)->setText(QStringLiteral("<P>new</P>"));
    dialogs.clear();
    dialogs.expectMsg(clearAll, MsgResult::Yes);
    dialogs.expectMsg(saveFirst, MsgResult::No);
    dialogs.expectMsg(saveFirst, MsgResult::Yes);
    const QString other = site + QStringLiteral("/b.html");
    writeFile(other, "<P>b</P>\r\n");
    dialogs.expectSave(other);
    dialogs.expectReplaceQuestion(QStringLiteral("同じ名前のファイルが既にあります、上書きしますか？"), MsgResult::No);
    w().commands.invoke(file_menu::ClearAll);
    EXPECT_EQ(w().ws.documentCount(), 2);
    EXPECT_EQ(readFile(other), QByteArray("<P>b</P>\r\n"));
    EXPECT_EQ(dialogs.pending(), 0);
    for (const QString& shown : dialogs.shown())
        EXPECT_FALSE(shown.contains(failedWrite)) << shown.toStdString();

    // A write that fails is reported, and the command stops.
    w().ws.selectSourceTab(1);
    w().ws.sourceEditor(1)->setText(QString());
    // A folder in the file's place.
    ASSERT_TRUE(QFile::remove(page));
    ASSERT_TRUE(QDir().mkdir(page));
    w().ws.selectSourceTab(0);
    dialogs.expectMsg(clearAll, MsgResult::Yes);
    dialogs.expectMsg(saveFirst, MsgResult::Yes);
    dialogs.expectMsg(QStringLiteral("データーは保存されませんでした。"));
    dialogs.expectMsg(failedWrite);
    w().commands.invoke(file_menu::ClearAll);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(w().ws.sourceEditor(0)->text(), QStringLiteral("x<P>a</P>\r\n"));
}

TEST_F(UnsavedWorkTest, AStylesheetMadeBeforeAnyPageHadAFolderIsSavedWhereThePageWas)
{
    useShippedResource(QStringLiteral("csssample.txt"));
    start();
    w().commands.invoke(easy_menu::InsertSamplePage);
    ASSERT_FALSE(w().ws.currentEditor()->text().isEmpty());
    w().commands.invoke(stylesheet_menu::InsertSampleStylesheet);
    ASSERT_EQ(w().ws.documentCount(), 2);
    ASSERT_EQ(w().ws.doc(1).fileName, QStringLiteral("csssample.css"));

    // The page is saved where the user chooses.
    w().ws.selectSourceTab(0);
    dialogs.expectSave(site + QStringLiteral("/index.html"));
    w().commands.invoke(file_menu::Save);
    ASSERT_TRUE(QFile::exists(site + QStringLiteral("/index.html")));

    // The stylesheet's first save asks for its name too, starting beside the page.
    w().ws.selectSourceTab(1);
    dialogs.expectSave(site + QStringLiteral("/csssample.css"));
    w().commands.invoke(file_menu::Save);
    EXPECT_EQ(dialogs.pending(), 0);
    ASSERT_FALSE(dialogs.fileRequests().empty());
    const FileDialogRequest& asked = dialogs.fileRequests().back();
    EXPECT_EQ(asked.directory, site);
    EXPECT_EQ(asked.fileName, QStringLiteral("csssample.css"));
    EXPECT_TRUE(QFile::exists(site + QStringLiteral("/csssample.css")));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("csssample.css"))));
    EXPECT_EQ(w().ws.doc(1).folder, site);

    // From then on it is saved into its file without a question.
    type(QStringLiteral("/* more */"));
    w().commands.invoke(file_menu::Save);
    EXPECT_TRUE(readFile(site + QStringLiteral("/csssample.css")).contains("/* more */"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("csssample.css"))));

    // 全てのファイルの保存 asks the same for a stylesheet made afresh.
    ASSERT_TRUE(w().ws.addDocument());
    w().ws.nameDocument(2, programFolder, QStringLiteral("other.css"));
    w().ws.sourceEditor(2)->setText(QStringLiteral("P { color: red }"));
    w().ws.doc(2).modified = true;
    dialogs.expectSave(std::nullopt);
    dialogs.expectMsg(QStringLiteral("データｰは保存されませんでした"));
    w().commands.invoke(file_menu::SaveAll);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("other.css"))));
}
