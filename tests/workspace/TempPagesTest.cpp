#include "editor/EditorMenus.h"
#include "platform/RichEdit.h"
#include "shell/ShellMenus.h"
#include "support/AppFixture.h"
#include "workspace/PageList.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

class TempPagesTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        data = useDataFolder();
    }
    QString page(int n) const { return data + QStringLiteral("/$$$%1.html").arg(n, 3, 10, QLatin1Char('0')); }
    // The delayed page writing has run for every document typed into.
    bool waitUntilWritten(MainWindow& win)
    {
        return QTest::qWaitFor([&] { return QFile::exists(page(0)) && QFile::exists(win.ws.tempPagePath(1)); }, 60000);
    }
    // Types into an editor at a steady pace, a key every twentieth of a second, far quicker than
    // the page's delay, until done() holds; false when it still does not after a minute.
    bool typeUntil(RichEdit* ed, const std::function<bool()>& done)
    {
        QElapsedTimer typing;
        typing.start();
        while (!done()) {
            if (typing.elapsed() > 60000)
                return false;
            const char key = static_cast<char>('a' + typed.size() % 26);
            QTest::keyClick(ed, key);
            typed += QLatin1Char(key);
            QTest::qWait(50); // the user's pace
        }
        return true;
    }
    QString data;
    QString typed;
};

TEST_F(TempPagesTest, APageThatIsNotTheUsersOwnIsNeitherOfferedNorWritten)
{
    // A shared folder, as /tmp is: anyone may put a file there.
    ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 01777), 0);
    const QString precious = temp.path() + QStringLiteral("/precious.html");
    writeFile(precious, "keep me");
    ASSERT_TRUE(QFile::link(precious, page(0)));
    // Another user's page: the superuser can give a file away; anyone else skips that case.
    const bool anotherUser = ::geteuid() == 0;
    if (anotherUser) {
        writeFile(page(1), "<P>theirs</P>\r\n");
        ASSERT_EQ(::chown(QFile::encodeName(page(1)).constData(), 65534, 65534), 0);
    }
    MainWindow& win = start(); // nothing of the user's to offer
    RichEdit* ed = win.ws.sourceEditor(0);
    ed->setFocus();
    QTest::keyClicks(ed, QStringLiteral("typed"));
    // The copy that a crash leaves comes while the user types, under the next free name.
    const QString own = page(anotherUser ? 2 : 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(own); }, 60000));
    EXPECT_EQ(win.ws.tempPagePath(0), own);
    EXPECT_EQ(readFile(own), QByteArray("typed\r\n"));
    EXPECT_EQ(readFile(precious), QByteArray("keep me"));
    EXPECT_TRUE(QFileInfo(page(0)).isSymLink());
    if (anotherUser) {
        EXPECT_EQ(readFile(page(1)), QByteArray("<P>theirs</P>\r\n"));
        EXPECT_EQ(QFileInfo(page(1)).ownerId(), 65534u);
    }
    stop();

    // Only what the run wrote is offered back.
    dialogs.expectMsg(QStringLiteral("前のデータｰが残っています"), MsgResult::Yes);
    MainWindow& again = start();
    ASSERT_EQ(again.ws.documentCount(), 1);
    EXPECT_EQ(again.ws.sourceEditor(0)->text(), QStringLiteral("typed"));
    stop();
    EXPECT_EQ(readFile(precious), QByteArray("keep me"));
    if (!anotherUser)
        GTEST_SKIP() << "a page of another owner needs the superuser to make";
}

TEST_F(TempPagesTest, ThePageListIsNeverWrittenThroughALinkInItsPlace)
{
    ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 01777), 0);
    // Another user foresees the name of the run's page list and puts a link there.
    const QString victim = temp.path() + QStringLiteral("/victim.txt");
    writeFile(victim, "the user's notes");
    const QString planted = data + QStringLiteral("/.pelmor-%1.pages").arg(QCoreApplication::applicationPid());
    ASSERT_TRUE(QFile::link(victim, planted));
    if (::geteuid() == 0)
        ASSERT_EQ(::lchown(QFile::encodeName(planted).constData(), 65534, 65534), 0);
    MainWindow& win = start();
    win.ws.sourceEditor(0)->setText(QStringLiteral("<P>typed</P>"));
    win.ws.writeCurrentTempPage();
    ASSERT_EQ(readFile(page(0)), QByteArray("<P>typed</P>\r\n"));
    EXPECT_EQ(readFile(victim), QByteArray("the user's notes"));
    EXPECT_TRUE(QFileInfo(planted).isSymLink());
    // The run's list has a name of its own, and names the page, so that another instance of the
    // user's leaves the page alone.
    QStringList lists;
    for (const QFileInfo& list : QDir(data).entryInfoList({QStringLiteral(".pelmor-*.pages")}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!list.isSymLink())
            lists << list.filePath();
    }
    ASSERT_EQ(lists.size(), 1);
    const std::vector<ListedPage> listed = parsePageList(QString::fromUtf8(readFile(lists[0])));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].page, page(0));
    dialogs.expectMsg(QStringLiteral("番目のファイルが保存されていません"), MsgResult::Yes);
    ASSERT_TRUE(quit());
    EXPECT_FALSE(QFile::exists(lists[0]));
    EXPECT_EQ(readFile(victim), QByteArray("the user's notes"));
}

TEST_F(TempPagesTest, TheLeftoversOfARunningInstanceAreNeitherOfferedNorDeleted)
{
    // Another instance, still running, holds its lock and lists its page.
    QLockFile other(data + QStringLiteral("/.pelmor-4242.lock"));
    ASSERT_TRUE(other.tryLock(0));
    writeFile(page(0), "<P>the other run's</P>\r\n");
    writeFile(data + QStringLiteral("/.pelmor-4242.pages"), (page(0) + QStringLiteral("\r\n")).toUtf8());
    start(); // no restore question
    ASSERT_TRUE(quit());
    EXPECT_EQ(readFile(page(0)), QByteArray("<P>the other run's</P>\r\n"));

    // Once that instance is gone, its page is a leftover like any other.
    other.unlock();
    ASSERT_TRUE(QFile::exists(page(0)));
    dialogs.expectMsg(QStringLiteral("前のデータｰが残っています"), MsgResult::No);
    start();
    ASSERT_TRUE(quit());
    EXPECT_FALSE(QFile::exists(page(0)));
}

TEST_F(TempPagesTest, APageFollowsTypingAndAStopWithoutQuittingLeavesItToRestore)
{
    const QString elsewhere = temp.path() + QStringLiteral("/elsewhere");
    QDir().mkpath(elsewhere);
    writeFile(elsewhere + QStringLiteral("/b.html"), "<P>b</P>\r\n");
    MainWindow& win = start();
    RichEdit* ed = win.ws.sourceEditor(0);
    ed->setFocus();
    QTest::keyClicks(ed, QStringLiteral("first"));
    // A second document in another folder.
    ASSERT_TRUE(win.ws.addDocument());
    win.ws.setCurrentIndex(1);
    ASSERT_TRUE(win.files.readFile(elsewhere, QStringLiteral("b.html")));
    win.ws.sourceEditor(1)->setFocus();
    QTest::keyClicks(win.ws.sourceEditor(1), QStringLiteral("second"));
    EXPECT_FALSE(QFile::exists(page(0))) << "not on the keystroke";
    ASSERT_TRUE(waitUntilWritten(win));
    const QString secondPage = win.ws.tempPagePath(1);
    EXPECT_TRUE(secondPage.startsWith(elsewhere));
    EXPECT_EQ(readFile(page(0)), QByteArray("first\r\n"));
    // The run ends without its end: as a crash would.
    stop();
    ASSERT_TRUE(QFile::exists(secondPage));

    dialogs.expectMsg(QStringLiteral("前のデータｰが残っています、データｰを復活しますか?"), MsgResult::Yes);
    MainWindow& again = start();
    ASSERT_EQ(again.ws.documentCount(), 2);
    EXPECT_EQ(again.ws.sourceEditor(0)->text(), QStringLiteral("first"));
    EXPECT_TRUE(again.ws.sourceEditor(1)->text().startsWith(QStringLiteral("second")));
    EXPECT_EQ(again.ws.doc(1).folder, elsewhere);
}

TEST_F(TempPagesTest, APageFollowsTheFirstChangeWhileTheTypingGoesOn)
{
    MainWindow& win = start();
    RichEdit* ed = win.ws.sourceEditor(0);
    ed->setFocus();
    const auto onDisk = [&] { return QString::fromLatin1(readFile(page(0))); };
    // The first key starts the delay and the keys after it leave it running: the page comes
    // while the typing goes on, holding what was typed up to a moment between two keys.
    ASSERT_TRUE(typeUntil(ed, [&] { return QFile::exists(page(0)); })) << "no page while typing";
    const QString first = onDisk();
    ASSERT_TRUE(first.endsWith(QStringLiteral("\r\n")));
    EXPECT_FALSE(first.chopped(2).isEmpty());
    EXPECT_TRUE(typed.startsWith(first.chopped(2))) << first.toStdString();
    // The next key after the write starts the delay again.
    ASSERT_TRUE(typeUntil(ed, [&] { return onDisk() != first; })) << "no second page while typing";
    const QString second = onDisk();
    EXPECT_GT(second.size(), first.size());
    EXPECT_TRUE(typed.startsWith(second.chopped(2))) << second.toStdString();
}

TEST_F(TempPagesTest, AFoldedRegionIsInThePageAndComesBackAfterACrash)
{
    MainWindow& win = start();
    RichEdit* ed = win.ws.sourceEditor(0);
    const QString whole = QStringLiteral("<P>one</P>\r\n<P>two</P>\r\n");
    ed->setText(whole);
    ed->select(0, 12); // "<P>one</P>\r\n"
    win.commands.invoke(edit2_menu::HideSelection);
    ASSERT_EQ(ed->text(), QStringLiteral("<!--Reg001-->\r\n<P>two</P>\r\n"));
    // The page the preview shows, and the copy a crash leaves, hold the whole page.
    win.ws.writeCurrentTempPage();
    EXPECT_EQ(QString::fromLatin1(readFile(page(0))), whole + QStringLiteral("\r\n"));
    stop();

    dialogs.expectMsg(QStringLiteral("前のデータｰが残っています"), MsgResult::Yes);
    MainWindow& again = start();
    EXPECT_EQ(again.ws.sourceEditor(0)->text(), whole);
}

TEST_F(TempPagesTest, AFolderIsRememberedWhilePagesOfAnotherRunAreLeftThere)
{
    // Another instance, running, has a page in a folder of the user's.
    const QString elsewhere = temp.path() + QStringLiteral("/elsewhere");
    QDir().mkpath(elsewhere);
    const QString theirs = elsewhere + QStringLiteral("/$$$000.html");
    writeFile(theirs, "<P>the other run's</P>\r\n");
    writeFile(elsewhere + QStringLiteral("/.pelmor-4242.pages"), (theirs + QStringLiteral("\r\n")).toUtf8());
    auto other = std::make_unique<QLockFile>(elsewhere + QStringLiteral("/.pelmor-4242.lock"));
    ASSERT_TRUE(other->tryLock(0));
    writeFile(elsewhere + QStringLiteral("/b.html"), "<P>b</P>\r\n");

    // This run works in that folder too, and ends as it should.
    MainWindow& win = start();
    ASSERT_TRUE(win.ws.addDocument());
    ASSERT_TRUE(win.files.readFile(elsewhere, QStringLiteral("b.html")));
    win.ws.sourceEditor(1)->setText(QStringLiteral("<P>b, changed</P>"));
    win.ws.writeCurrentTempPage();
    ASSERT_NE(win.ws.tempPagePath(1), theirs);
    ASSERT_TRUE(QFile::exists(win.ws.tempPagePath(1)));
    win.ws.setCurrentIndex(0);
    dialogs.expectMsg(QStringLiteral("番目のファイルが保存されていません"), MsgResult::Yes);
    ASSERT_TRUE(quit());
    EXPECT_EQ(readFile(theirs), QByteArray("<P>the other run's</P>\r\n"));

    // The other instance is killed: the next start still looks in that folder.
    other.reset();
    QFile::remove(elsewhere + QStringLiteral("/.pelmor-4242.lock"));
    dialogs.expectMsg(QStringLiteral("前のデータｰが残っています"), MsgResult::Yes);
    MainWindow& again = start();
    // Listed as earlier versions list pages, whose pages end in a line end of their own.
    EXPECT_EQ(again.ws.sourceEditor(0)->text(), QStringLiteral("<P>the other run's</P>"));
}

TEST_F(TempPagesTest, AClosedOrClearedDocumentsPageGoesAtOnce)
{
    MainWindow& win = start();
    for (int n = 0; n < 3; ++n) {
        if (n > 0)
            ASSERT_TRUE(win.ws.addDocument());
        win.ws.sourceEditor(n)->setText(QStringLiteral("<P>%1</P>").arg(n));
        win.ws.writeCurrentTempPage();
        ASSERT_TRUE(QFile::exists(page(n)));
    }
    // The second document is closed without saving.
    win.ws.selectSourceTab(1);
    dialogs.expectMsg(QStringLiteral("現在のファイルを保存しますか？"), MsgResult::No);
    win.files.closeDocument();
    ASSERT_EQ(win.ws.documentCount(), 2);
    EXPECT_FALSE(QFile::exists(page(1)));
    EXPECT_TRUE(QFile::exists(page(0)));
    EXPECT_TRUE(QFile::exists(page(2)));
    // All cleared, the changes thrown away: no page is left to offer.
    dialogs.expectMsg(QStringLiteral("全て初期化していいですか？"), MsgResult::Yes);
    dialogs.expectMsg(QStringLiteral("現在のファイルを保存しますか？"), MsgResult::No);
    dialogs.expectMsg(QStringLiteral("現在のファイルを保存しますか？"), MsgResult::No);
    win.commands.invoke(file_menu::ClearAll);
    EXPECT_EQ(QDir(data).entryList({QStringLiteral("$$$*")}, QDir::Files), QStringList());
    stop();
    start(); // no question
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(TempPagesTest, ARecoveredDocumentShowsTheNameOfItsFileButWasNotReadFromIt)
{
    const QString file = data + QStringLiteral("/a.html");
    writeFile(file, "<P>a</P>\r\n");
    MainWindow& win = start();
    ASSERT_TRUE(win.files.readFile(data, QStringLiteral("a.html")));
    win.files.finishOpening();
    RichEdit* ed = win.ws.sourceEditor(0);
    ed->setSelectionStart(0);
    ed->replaceSelection(QStringLiteral("<H1>new</H1>"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return readFile(page(0)).startsWith("<H1>new</H1>"); }, 60000));
    stop();

    dialogs.expectMsg(QStringLiteral("前のデータｰが残っています"), MsgResult::Yes);
    MainWindow& again = start();
    ASSERT_EQ(again.ws.documentCount(), 1);
    EXPECT_EQ(again.ws.sourceEditor(0)->text(), QStringLiteral("<H1>new</H1><P>a</P>\r\n"));
    EXPECT_EQ(again.ws.sourceCaption(0), QStringLiteral("a.html"));
    EXPECT_EQ(again.ws.documentPath(0), file);
    EXPECT_TRUE(again.ws.doc(0).modified);
    // The file is as it was, and the document does not count as read from it.
    EXPECT_EQ(readFile(file), QByteArray("<P>a</P>\r\n"));
    EXPECT_EQ(again.ws.documentHoldingFile(file), -1);
    EXPECT_TRUE(again.ws.doc(0).diskPath.isEmpty());
    // Writing it back into that file asks first; いいえ keeps the file and the recovered text.
    dialogs.expectReplaceQuestion(QStringLiteral("同じ名前のファイルが既にあります、上書きしますか？"), MsgResult::No);
    EXPECT_FALSE(again.files.save());
    EXPECT_EQ(readFile(file), QByteArray("<P>a</P>\r\n"));
    EXPECT_TRUE(again.ws.doc(0).modified);
    dialogs.expectReplaceQuestion(QStringLiteral("同じ名前のファイルが既にあります、上書きしますか？"), MsgResult::Yes);
    EXPECT_TRUE(again.files.save());
    EXPECT_EQ(readFile(file), QByteArray("<H1>new</H1><P>a</P>\r\n"));
}
