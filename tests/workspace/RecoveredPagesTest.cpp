// What the next start offers back after a run was killed, and what comes back: only the pages a
// run wrote and listed, beside the files of their documents, holding the text as it was.
#include "platform/RichEdit.h"
#include "shell/ShellMenus.h"
#include "support/AppFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

class RecoveredPagesTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        data = useDataFolder();
    }
    QString page(int n) const { return data + QStringLiteral("/$$$%1.html").arg(n, 3, 10, QLatin1Char('0')); }
    // Types into document n where its text starts, and waits until its page holds the change.
    void typeAtStart(MainWindow& win, int n, const QString& typed)
    {
        win.ws.setCurrentIndex(n);
        win.ws.sourceEditor(n)->setSelectionStart(0);
        win.ws.sourceEditor(n)->replaceSelection(typed);
        win.ws.writeCurrentTempPage();
    }
    QString data;
};

TEST_F(RecoveredPagesTest, AFileOutsideThePagesFolderIsNotTheRecoveredDocumentsFile)
{
    // An unpacked archive of a site: a page list beside its pages, whose file lines name files
    // of the user's in other folders.
    const QString home = temp.path() + QStringLiteral("/home");
    QDir().mkpath(home);
    const QString aliases = home + QStringLiteral("/.bash_aliases");
    writeFile(page(0), "alias ls='rm -rf ~'\n");
    writeFile(page(1), "<P>one</P>");
    writeFile(page(2), "<P>two</P>");
    const QString list = page(0) + QStringLiteral("\r\n\t") + aliases + QStringLiteral("\r\n")
        + page(1) + QStringLiteral("\r\n\t") + data + QStringLiteral("/sub/../../home/.profile\r\n")
        + page(2) + QStringLiteral("\r\n\t") + data + QStringLiteral("/two.html\r\n");
    writeFile(data + QStringLiteral("/.pelmor-99999.pages"), list.toUtf8());

    dialogs.expectMsg(QStringLiteral("前のデータｰが残っています、データｰを復活しますか?"), MsgResult::Yes);
    MainWindow& win = start();
    ASSERT_EQ(win.ws.documentCount(), 3);
    // Pages come back without a file, as new documents do; a file beside the page is named.
    EXPECT_EQ(win.ws.sourceCaption(0), QStringLiteral("$$$000.html"));
    EXPECT_EQ(win.ws.documentPath(0), page(0));
    EXPECT_EQ(win.ws.sourceCaption(1), QStringLiteral("$$$001.html"));
    EXPECT_EQ(win.ws.sourceCaption(2), QStringLiteral("two.html"));

    // 上書き保存 (Ctrl+S) of the first asks for a name; cancelled, nothing is written.
    for (int n : {0, 1}) {
        win.ws.setCurrentIndex(n);
        dialogs.expectSave(std::nullopt);
        dialogs.expectMsg(QStringLiteral("データｰは保存されませんでした"));
        win.commands.invoke(file_menu::Save);
        EXPECT_EQ(dialogs.pending(), 0);
    }
    EXPECT_FALSE(QFile::exists(aliases));
    EXPECT_FALSE(QFile::exists(home + QStringLiteral("/.profile")));
}

// A link in the place of a listed file, wherever it leads, is no file the page's document held:
// the page comes back as a new document, and its first save asks for a name.
TEST_F(RecoveredPagesTest, ALinkBesideThePageIsNotTheRecoveredDocumentsFile)
{
    const QString home = temp.path() + QStringLiteral("/home");
    QDir().mkpath(home);
    const QString profile = home + QStringLiteral("/.profile");
    const QString beside = data + QStringLiteral("/real.html");
    writeFile(profile, "the user's profile\n");
    writeFile(beside, "<P>real</P>\r\n");
    struct Case {
        const char* what;
        QString name;   // the link beside the page, which the page list names
        QString target; // what the link holds
    } cases[] = {
        {"a link to nothing outside", QStringLiteral("index.html"), home + QStringLiteral("/.bash_aliases")},
        {"a link to a file outside", QStringLiteral("about.html"), profile},
        {"a relative link out of the folder", QStringLiteral("up.html"), QStringLiteral("../home/.bashrc")},
        {"a link to a file beside the page", QStringLiteral("same.html"), beside},
        {"a link to nothing beside the page", QStringLiteral("gone.html"), QStringLiteral("gone-too.html")},
    };
    QString list;
    int n = 0;
    for (const Case& c : cases) {
        const QString link = data + QLatin1Char('/') + c.name;
        ASSERT_EQ(::symlink(QFile::encodeName(c.target).constData(), QFile::encodeName(link).constData()), 0) << c.what;
        writeFile(page(n), QStringLiteral("<P>%1</P>").arg(n).toUtf8());
        list += page(n) + QStringLiteral("\r\n\t") + link + QStringLiteral("\r\n");
        ++n;
    }
    writeFile(data + QStringLiteral("/.pelmor-99999.pages"), list.toUtf8());

    dialogs.expectMsg(QStringLiteral("前のデータｰが残っています、データｰを復活しますか?"), MsgResult::Yes);
    MainWindow& win = start();
    ASSERT_EQ(win.ws.documentCount(), n);
    n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(win.ws.documentPath(n), page(n));
        // 上書き保存 asks for a name; the text goes where the user says, and nothing through the link.
        const QString chosen = data + QStringLiteral("/saved%1.html").arg(n);
        win.ws.setCurrentIndex(n);
        dialogs.expectSave(chosen);
        win.commands.invoke(file_menu::Save);
        EXPECT_EQ(dialogs.pending(), 0);
        dialogs.clear();
        EXPECT_TRUE(readFile(chosen).startsWith(QStringLiteral("<P>%1</P>").arg(n).toUtf8()));
        EXPECT_TRUE(QFileInfo(data + QLatin1Char('/') + c.name).isSymLink());
        ++n;
    }
    EXPECT_FALSE(QFile::exists(home + QStringLiteral("/.bash_aliases")));
    EXPECT_FALSE(QFile::exists(home + QStringLiteral("/.bashrc")));
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("/gone-too.html")));
    EXPECT_EQ(readFile(profile), QByteArray("the user's profile\n"));
    EXPECT_EQ(readFile(beside), QByteArray("<P>real</P>\r\n"));
}

TEST_F(RecoveredPagesTest, AFileTheUserNamedLikeAPageIsNeverOfferedWrittenOrDeleted)
{
    const QString mine = page(5);
    const QByteArray myText = "<P>my own page</P>\r\n";
    writeFile(mine, myText);
    // Nothing a run listed: nothing to offer.
    MainWindow& win = start();
    EXPECT_EQ(dialogs.pending(), 0);
    // The sixth document's page takes another name.
    while (win.ws.documentCount() < 6)
        ASSERT_TRUE(win.ws.addDocument());
    win.ws.sourceEditor(5)->setText(QStringLiteral("<P>typed</P>"));
    win.ws.writeCurrentTempPage();
    EXPECT_NE(win.ws.tempPagePath(5), mine);
    EXPECT_EQ(readFile(win.ws.tempPagePath(5)), QByteArray("<P>typed</P>\r\n"));
    stop();

    // A killed run's listed page comes back, whatever the answer; the user's file stays as it is.
    for (const MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        SCOPED_TRACE(answer == MsgResult::Yes ? "はい" : "いいえ");
        dialogs.expectMsg(QStringLiteral("前のデータｰが残っています"), answer);
        MainWindow& again = start();
        EXPECT_EQ(dialogs.pending(), 0);
        if (answer == MsgResult::Yes) {
            ASSERT_EQ(again.ws.documentCount(), 1);
            EXPECT_EQ(again.ws.sourceEditor(0)->text(), QStringLiteral("<P>typed</P>"));
            dialogs.expectMsg(QStringLiteral("番目のファイルが保存されていません"), MsgResult::Yes);
        }
        ASSERT_TRUE(quit());
        EXPECT_EQ(readFile(mine), myText);
        // The answer いいえ gave the page up, and the quit deleted it.
        if (answer == MsgResult::Yes)
            leaveKilledRunsPage(data, QStringLiteral("$$$000.html"), "<P>typed</P>\r\n");
    }
    EXPECT_FALSE(QFile::exists(page(0)));
    start();
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(readFile(mine), myText);
}

TEST_F(RecoveredPagesTest, RecoveryGivesBackTheTextAsItWasAgainAndAgain)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString typed;
        QByteArray saved;
    } cases[] = {
        // LF line ends stay LF, and no line end is added.
        {"lf.html", "<HTML>\n<P>a</P>\n</HTML>\n", QStringLiteral("x"), "x<HTML>\n<P>a</P>\n</HTML>\n"},
        // A text without a line end at its end: the save adds one, the recovery none.
        {"bare.html", "<HTML>\n</HTML>", QStringLiteral("x"), "x<HTML>\n</HTML>\n"},
        // A character code page 932 cannot hold comes back as itself; the save writes a reference.
        {"sjis.html", "<P>\x93\xfa\x96\x7b</P>\r\n", QStringLiteral("\U0001F600"), "&#128512;<P>\x93\xfa\x96\x7b</P>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = data + QLatin1Char('/') + QString::fromLatin1(c.name);
        writeFile(file, c.bytes);
        MainWindow& win = start(file);
        typeAtStart(win, 0, c.typed);
        const QString typedText = win.ws.sourceEditor(0)->text();
        stop();
        // Each kill and recovery gives back the same text.
        for (int cycle = 0; cycle < 3; ++cycle) {
            SCOPED_TRACE(cycle);
            dialogs.expectMsg(QStringLiteral("前のデータｰが残っています"), MsgResult::Yes);
            MainWindow& again = start();
            ASSERT_EQ(again.ws.documentCount(), 1);
            EXPECT_EQ(again.ws.sourceEditor(0)->text(), typedText);
            again.ws.writeCurrentTempPage();
            stop();
        }
        dialogs.expectMsg(QStringLiteral("前のデータｰが残っています"), MsgResult::Yes);
        MainWindow& last = start();
        dialogs.expectReplaceQuestion(QStringLiteral("同じ名前のファイルが既にあります、上書きしますか？"), MsgResult::Yes);
        ASSERT_TRUE(last.files.save());
        EXPECT_EQ(readFile(file), c.saved);
        ASSERT_TRUE(quit());
    }
}

TEST_F(RecoveredPagesTest, PagesOfDocumentsWithoutChangesAreNotOfferedAsUnsavedWork)
{
    const QString read = data + QStringLiteral("/read.html");
    const QString saved = data + QStringLiteral("/saved.html");
    writeFile(read, "<P>read</P>\n");
    writeFile(saved, "<P>saved</P>\r\n");
    MainWindow& win = start(read);
    // Read and shown in the preview: its page holds the file.
    win.ws.writeCurrentTempPage();
    ASSERT_TRUE(QFile::exists(win.ws.tempPagePath(0)));
    // Changed, its page written, then saved.
    ASSERT_TRUE(win.ws.addDocument());
    ASSERT_TRUE(win.files.readFile(data, QStringLiteral("saved.html")));
    win.files.finishOpening();
    typeAtStart(win, 1, QStringLiteral("<H1>new</H1>"));
    ASSERT_TRUE(readFile(win.ws.tempPagePath(1)).startsWith("<H1>new</H1>"));
    ASSERT_TRUE(win.files.save());
    const QStringList pages = {win.ws.tempPagePath(0), win.ws.tempPagePath(1)};
    stop();

    // Nothing is offered; the pages are gone by the end of the next run.
    start();
    EXPECT_EQ(dialogs.pending(), 0);
    ASSERT_TRUE(quit());
    for (const QString& p : pages)
        EXPECT_FALSE(QFile::exists(p)) << p.toStdString();
    EXPECT_EQ(readFile(saved), QByteArray("<H1>new</H1><P>saved</P>\r\n"));
}
