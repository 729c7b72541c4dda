#include "editor/EditorMenus.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "shell/ShellMenus.h"
#include "support/AppFixture.h"
#include "workspace/Workspace.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

// A page typed into when the run was killed comes back into the one document that holds its
// file, however the next start opens that file.
class RecoveredWorkTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        site = temp.path() + QStringLiteral("/site");
        QDir().mkpath(site);
        file = site + QStringLiteral("/a.html");
        writeFile(file, OnDisk);
        project = site + QStringLiteral("/a.tur");
        writeFile(project, "a.html\r\n");
    }

    // Starts with the command line, types in front of the file's text until the copy a crash
    // leaves holds it, and ends the run without its end, as a kill would.
    void typeAndCrash(const QString& commandLine)
    {
        MainWindow& win = start(commandLine);
        ASSERT_EQ(win.ws.documentCount(), 1);
        ASSERT_EQ(win.ws.documentHoldingFile(file), 0);
        RichEdit* ed = win.ws.sourceEditor(0);
        ed->setFocus();
        ed->setSelectionStart(0);
        QTest::keyClicks(ed, QStringLiteral("<H1>new</H1>"));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QString page = win.ws.doc(0).tempPage;
                return !page.isEmpty() && readFile(page).startsWith("<H1>new</H1>");
            },
            60000));
        stop();
        ASSERT_EQ(readFile(file), OnDisk);
    }

    // The next start with the same command line, the work taken back with はい.
    MainWindow& recover(const QString& commandLine)
    {
        dialogs.expectMsg(QStringLiteral("前のデータｰが残っています、データｰを復活しますか?"), MsgResult::Yes);
        return start(commandLine);
    }

    // The file's one document, on show, holds the recovered text and the file.
    void expectOneDocumentShowingTheWork(MainWindow& win)
    {
        ASSERT_EQ(win.ws.documentCount(), 1);
        EXPECT_EQ(win.ws.tabCount(), 2);
        EXPECT_EQ(win.ws.sourceCaption(0), QStringLiteral("a.html"));
        EXPECT_EQ(win.ws.documentHoldingFile(file), 0);
        EXPECT_EQ(win.ws.currentIndex(), 0);
        EXPECT_EQ(win.ws.tabStrip().currentIndex(), 1);
        EXPECT_TRUE(win.ws.sourceEditor(0)->isVisible());
        EXPECT_EQ(withoutLastLineEnds(win.ws.sourceEditor(0)->text().toUtf8()), Recovered);
        EXPECT_TRUE(win.ws.doc(0).modified);
    }

    // How many line ends the crash copy adds at the end is the copy's own business.
    static QByteArray withoutLastLineEnds(QByteArray text)
    {
        while (text.endsWith("\r\n"))
            text.chop(2);
        return text;
    }

    const QByteArray OnDisk = "<P>a</P>\r\n";
    const QByteArray Recovered = "<H1>new</H1><P>a</P>";
    QString site;
    QString file;
    QString project;
};

TEST_F(RecoveredWorkTest, OneSaveWritesTheRecoveredWorkIntoItsFileWhicheverWayItIsOpened)
{
    for (const bool byProject : {false, true}) {
        SCOPED_TRACE(byProject ? "a project listing the file" : "the file on the command line");
        writeFile(file, OnDisk);
        const QString commandLine = byProject ? project : file;
        typeAndCrash(commandLine);
        MainWindow& win = recover(commandLine);
        expectOneDocumentShowingTheWork(win);
        // One page for the one document: the copy of the crash, which goes on holding its work.
        EXPECT_EQ(QDir(site).entryList({QStringLiteral("$$$*")}, QDir::Files), QStringList{QStringLiteral("$$$000.html")});
        EXPECT_EQ(win.ws.doc(0).tempPage, site + QStringLiteral("/$$$000.html"));

        // Ctrl+S writes it into the file, without a question: the document read that file.
        win.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
        RichEdit* ed = win.ws.sourceEditor(0);
        ed->setFocus();
        QTest::keyClick(ed, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(withoutLastLineEnds(readFile(file)), Recovered);
        EXPECT_EQ(readFile(file), ed->text().toUtf8());
        EXPECT_FALSE(win.ws.doc(0).modified);

        // Nothing is left unsaved: quitting asks nothing, and no page is offered again.
        EXPECT_TRUE(quit());
        stop();
        start(commandLine);
        EXPECT_EQ(withoutLastLineEnds(w().ws.sourceEditor(0)->text().toUtf8()), Recovered);
        EXPECT_TRUE(quit());
        EXPECT_EQ(QDir(site).entryList({QStringLiteral("$$$*")}, QDir::Files), QStringList());
    }
}

TEST_F(RecoveredWorkTest, UndoTakesTheRecoveredWorkBackToTheFileAsOneChange)
{
    typeAndCrash(file);
    MainWindow& win = recover(file);
    expectOneDocumentShowingTheWork(win);
    RichEdit* ed = win.ws.sourceEditor(0);

    win.commands.invoke(edit_menu::Undo);
    EXPECT_EQ(ed->text().toUtf8(), OnDisk);
    // One step: another undo finds nothing older.
    win.commands.invoke(edit_menu::Undo);
    EXPECT_EQ(ed->text().toUtf8(), OnDisk);
}

TEST_F(RecoveredWorkTest, AFileThatChangedSinceTheCrashIsAskedAboutOnce)
{
    typeAndCrash(file);
    MainWindow& win = recover(file);
    expectOneDocumentShowingTheWork(win);
    // Another program writes the file after it was read again.
    const QByteArray theirs = "<P>theirs</P>\r\n";
    writeFile(file, theirs);
    dialogs.expectMsg(QStringLiteral("このファイルは、開いた後でほかのプログラムによって書き換えられています。上書きしますか？"), MsgResult::No);
    EXPECT_FALSE(win.files.save());
    EXPECT_EQ(readFile(file), theirs);
    EXPECT_TRUE(win.ws.doc(0).modified);
}

TEST_F(RecoveredWorkTest, TwoPagesOfOneFileComeBackAsOneDocument)
{
    // Two runs that both had the file open were killed.
    writeFile(path(QStringLiteral("Pelmor.ini")), "DataPath," + site.toUtf8() + "\r\n");
    const QString first = site + QStringLiteral("/$$$000.html");
    const QString second = site + QStringLiteral("/$$$001.html");
    writeFile(first, "<P>first</P>\r\n");
    writeFile(second, "<P>second</P>\r\n");
    for (const QString& page : {first, second})
        writeFile(site + QStringLiteral("/.pelmor-%1.pages").arg(page == first ? 4242 : 4243),
                  (page + QStringLiteral("\r\n\t") + file + QStringLiteral("\r\n")).toUtf8());
    const auto text = [&] { return withoutLastLineEnds(w().ws.sourceEditor(0)->text().toUtf8()); };

    for (const bool withCommandLine : {false, true}) {
        SCOPED_TRACE(withCommandLine ? "the file on the command line" : "a plain start");
        recover(withCommandLine ? file : QString());
        ASSERT_EQ(w().ws.documentCount(), 1);
        EXPECT_EQ(w().ws.sourceCaption(0), QStringLiteral("a.html"));
        EXPECT_EQ(w().ws.documentPath(0), file);
        EXPECT_EQ(text(), "<P>second</P>");
        // The later page came in as one change over the earlier one.
        w().commands.invoke(edit_menu::Undo);
        EXPECT_EQ(text(), "<P>first</P>");
        w().commands.invoke(edit_menu::Undo);
        EXPECT_EQ(text(), withCommandLine ? QByteArray("<P>a</P>") : QByteArray("<P>first</P>"));
        // Both pages stay until the run ends.
        stop();
    }
}

TEST_F(RecoveredWorkTest, APageThatHoldsNoMoreThanTheFileChangesNothing)
{
    writeFile(path(QStringLiteral("Pelmor.ini")), "DataPath," + site.toUtf8() + "\r\n");
    const QString page = site + QStringLiteral("/$$$000.html");
    // A list of the older form: its pages end in one more line end than the text they hold.
    writeFile(page, OnDisk + "\r\n");
    writeFile(site + QStringLiteral("/.pelmor-4242.pages"), (page + QStringLiteral("\r\n\t") + file + QStringLiteral("\r\n")).toUtf8());
    MainWindow& win = recover(file);
    ASSERT_EQ(win.ws.documentCount(), 1);
    EXPECT_EQ(win.ws.documentHoldingFile(file), 0);
    EXPECT_EQ(win.ws.sourceEditor(0)->text().toUtf8(), OnDisk);
    EXPECT_FALSE(win.ws.doc(0).modified);
    // Nothing to save, nothing asked; the page goes with the run.
    ASSERT_TRUE(quit());
    EXPECT_FALSE(QFile::exists(page));
}
