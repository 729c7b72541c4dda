/*
 * Covers the program's start and end. On start, the file named on the command line is read after
 * the window is shown, and the settings file Pelmor.ini supplies placement, colour scheme, help
 * mode, recent files and data folder, with recovery when the file is damaged. Leftover temporary
 * pages from a killed run are offered back or deleted, and quitting asks about unsaved documents.
 * Document tabs and the temporary page are checked as well. Tests run through AppFixture's start,
 * stop and quit against files in a temporary program folder, and the dialogs stub is told
 * beforehand which messages to expect and how to answer.
 */
#include "editor/EditorControls.h"
#include "preview/PreviewControls.h"
#include "autocreate/AutoCreateControls.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "platform/Twips.h"
#include "support/AppFixture.h"
#include "support/CursorWatch.h"
#include "shell/ShellMenus.h"
#include "wizards/EasyPanelControls.h"

#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// Adds to the fixture a start with a large page, so reading it can be watched, and a way to list a
// menu's captions.
class StartupTest : public AppFixture {
protected:
    // Starts the program with a page of about a megabyte on its command line and returns at
    // once, as the program's own start does, before its event loop has run.
    MainWindow& startWithLargePage()
    {
        QByteArray page = "<HTML><BODY>\r\n";
        // The loop stops once the page reaches a million bytes, and the closing tags are added
        // after it.
        while (page.size() < 1'000'000)
            page += "<P>line of the page</P>\r\n";
        writeFile(path(QStringLiteral("page.html")), page + "</BODY></HTML>\r\n");
        StartupOptions options;
        options.programFolder = programFolder;
        options.commandLine = path(QStringLiteral("page.html"));
        options.dialogs = &dialogs;
        // Main returns without running the event loop, so each test decides when events are
        // processed.
        app = Main(options);
        return *app->window;
    }
    QStringList menuCaptions(QMenu* menu)
    {
        QStringList captions;
        for (QAction* a : menu->actions())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return captions;
    }
};

// Counts the paint events of the main window and its children.
class WindowPaints : public QObject {
public:
    int count = 0;
    // Only paint events of widgets whose top-level window is a MainWindow are counted; returning
    // false lets every event go on to its widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && qobject_cast<MainWindow*>(widget->window()))
            ++count;
        return false;
    }
};

TEST_F(StartupTest, TheWindowIsPaintedBeforeTheCommandLineFileIsReadUnderTheBusyCursor)
{
    WindowPaints paints;
    // The filter is installed before starting, so the paints of the window's first showing are
    // counted.
    qApp->installEventFilter(&paints);
    MainWindow& win = startWithLargePage();
    EXPECT_TRUE(win.isVisible());
    // The editor is still empty when Main returns, because the file is read later from the event
    // loop.
    EXPECT_TRUE(win.ws.currentEditor()->text().isEmpty()) << "read from the event loop, once the window is painted";
    int paintsBeforeReading = -1;
    QString cursorWhileReading;
    QObject context;
    // When the text arrives, the slot records how many paints had happened and which override
    // cursor was set; the context object ends the connection when the test returns.
    QObject::connect(&win.ws, &Workspace::textLoaded, &context, [&] {
        paintsBeforeReading = paints.count;
        cursorWhileReading = overrideCursorName();
    });
    QSignalSpy opened(&win.files, &DocumentFiles::fileOpened);
    // Waits up to thirty seconds for the file to be opened.
    ASSERT_TRUE(opened.wait(30'000));
    qApp->removeEventFilter(&paints);
    EXPECT_GT(paintsBeforeReading, 0);
    EXPECT_EQ(cursorWhileReading, QStringLiteral("busy"));
    // The busy cursor is removed once reading is done.
    EXPECT_EQ(overrideCursorName(), QStringLiteral("none"));
    EXPECT_EQ(win.ws.doc(0).fileName, QStringLiteral("page.html"));
    EXPECT_TRUE(win.ws.currentEditor()->text().endsWith(QStringLiteral("</BODY></HTML>\r\n")));
    // After opening, the current folder is the program folder.
    EXPECT_EQ(QDir::currentPath(), programFolder);
}

TEST_F(StartupTest, WhatIsTypedBeforeTheCommandLineFileIsReadIsKept)
{
    MainWindow& win = startWithLargePage();
    // Typing before the file is read makes the first document non-empty. The file then opens in a
    // new second document instead of over it, and that document becomes current.
    QTest::keyClicks(win.ws.currentEditor(), QStringLiteral("memo"));
    QSignalSpy opened(&win.files, &DocumentFiles::fileOpened);
    ASSERT_TRUE(opened.wait(30'000));
    ASSERT_EQ(win.ws.documentCount(), 2);
    EXPECT_EQ(win.ws.sourceEditor(0)->text(), QStringLiteral("memo"));
    EXPECT_EQ(win.ws.doc(1).fileName, QStringLiteral("page.html"));
    EXPECT_EQ(win.ws.currentIndex(), 1);
}

TEST_F(StartupTest, TheCommandLineFileWaitsForADialogThatIsOpen)
{
    MainWindow& win = startWithLargePage();
    // A dialog of the window, as keys typed while the program started could open one.
    QDialog dialog(&win);
    QSignalSpy opened(&win.files, &DocumentFiles::fileOpened);
    bool readWhileOpen = true;
    // After 300 ms the timer notes whether the file was opened while the dialog ran modally, then
    // closes the dialog.
    QTimer::singleShot(300, &dialog, [&] {
        readWhileOpen = !opened.isEmpty();
        dialog.accept();
    });
    dialog.exec();
    EXPECT_FALSE(readWhileOpen);
    // The file is read only after the dialog closes, so the test waits for it if it has not come
    // yet.
    if (opened.isEmpty())
        ASSERT_TRUE(opened.wait(30'000));
    EXPECT_EQ(win.ws.doc(0).fileName, QStringLiteral("page.html"));
}

TEST_F(StartupTest, FirstStartUsesTheDefaultsAndQuittingWritesTheSettings)
{
    MainWindow& win = start();
    // No placement stored: at least the designed 12000 x 9000 twips, centred on the screen.
    EXPECT_GE(twips::WindowWidth(&win), 12000);
    EXPECT_GE(twips::WindowHeight(&win), 9000);
    // The first placement is kept, to compare with both the written settings and the next start.
    const std::vector<int> placement{twips::WindowLeft(&win), twips::WindowTop(&win), twips::WindowWidth(&win), twips::WindowHeight(&win)};
    EXPECT_EQ(win.ws.documentCount(), 1);
    // One document has two tabs, and its caption is at index 1.
    EXPECT_EQ(win.ws.tabCount(), 2);
    EXPECT_EQ(win.ws.tabStrip().tabText(1), QStringLiteral("$$$000.html"));
    EXPECT_EQ(win.ws.doc(0).folder, programFolder);
    // The fixed items, then no recent items and no separator of theirs: only the exit item.
    EXPECT_EQ(menuCaptions(win.commands.menu(file_menu::Menu)).size(), 21);
    EXPECT_EQ(menuCaptions(win.commands.menu(file_menu::Menu)).mid(20), QStringList{QStringLiteral("終了")});
    EXPECT_TRUE(win.commands.action(auto_create_menu::RunOnOpening)->isChecked());
    EXPECT_FALSE(win.commands.action(help_menu::HelpInBrowserWindow)->isChecked());
    EXPECT_TRUE(win.commands.action(font_menu::colourScheme(1))->isChecked());
    EXPECT_FALSE(win.commands.action(font_menu::colourScheme(4))->isChecked());
    EXPECT_EQ(win.controls.get<QLineEdit>(indent_panel::LineLengthBox)->text(), QStringLiteral("50"));
    EXPECT_EQ(QDir::currentPath(), programFolder);
    // No test.$$$ file is left in the program folder after start-up.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("test.$$$"))));

    win.fonts.applyColourScheme(3);
    win.commands.invoke(help_menu::HelpInBrowserWindow);
    ASSERT_TRUE(quit());
    const QByteArray ini = readFile(path(QStringLiteral("Pelmor.ini")));
    // Settings are written in this order, each line ending in CR LF. FontColor has a space after
    // its comma, and the browser-window help mode is written as ON.
    EXPECT_EQ(ini, QByteArray("FontColor, 3\r\nie,ON\r\nMainLeft,") + QByteArray::number(placement[0]) + "\r\nMainTop,"
                       + QByteArray::number(placement[1]) + "\r\nMainWidth," + QByteArray::number(placement[2]) + "\r\nMainHeight,"
                       + QByteArray::number(placement[3]) + "\r\nDataPath," + programFolder.toUtf8() + "\r\n");

    // Starting again in the same program folder reads what quit wrote.
    MainWindow& again = start();
    // The stored placement is taken as it was stored.
    EXPECT_EQ((std::vector<int>{twips::WindowLeft(&again), twips::WindowTop(&again), twips::WindowWidth(&again), twips::WindowHeight(&again)}),
              placement);
    EXPECT_TRUE(again.commands.action(font_menu::colourScheme(3))->isChecked());
    EXPECT_FALSE(again.commands.action(font_menu::colourScheme(1))->isChecked());
    EXPECT_TRUE(again.commands.action(help_menu::HelpInBrowserWindow)->isChecked());
}

TEST_F(StartupTest, QuittingWhileMinimizedKeepsThePlacementOfTheRunBefore)
{
    // DataPath names a folder that does not exist; an unchanged file afterwards shows that
    // quitting while minimized wrote nothing at all.
    writeFile(path(QStringLiteral("Pelmor.ini")), "MainLeft,700\r\nDataPath,/nowhere\r\n");
    MainWindow& win = start();
    twips::SetWindowGeometry(&win, 1500, 1500, 9000, 6000);
    win.showMinimized();
    QApplication::processEvents();
    // If the window did not minimize there is nothing to check, so the test is skipped.
    if (!win.isMinimized())
        GTEST_SKIP() << "this window system does not minimize";
    ASSERT_TRUE(quit());
    EXPECT_EQ(readFile(path(QStringLiteral("Pelmor.ini"))), QByteArray("MainLeft,700\r\nDataPath,/nowhere\r\n"));
}

TEST_F(StartupTest, RecentFilesBecomeItemsOfTheFileMenu)
{
    // RemFileN lines give the recent files. The second path holds a comma, so only the first comma
    // on a line separates the key from its value.
    writeFile(path(QStringLiteral("Pelmor.ini")),
              "RemFile0,/web/a.html\r\nRemFile1,/web,old/b.html\r\nFontColor, 2\r\n");
    MainWindow& win = start();
    // Each item shows its index and file name, and a separator comes before the exit item.
    EXPECT_EQ(menuCaptions(win.commands.menu(file_menu::Menu)).mid(20),
              (QStringList{QStringLiteral("0:a.html"), QStringLiteral("1:b.html"), QStringLiteral("-"), QStringLiteral("終了")}));
    EXPECT_EQ(win.files.recentFiles[1], QStringLiteral("/web,old/b.html")); // a comma in a path is kept
    EXPECT_TRUE(win.commands.action(font_menu::colourScheme(2))->isChecked());
}

TEST_F(StartupTest, AMissingOrUnwritableDataFolderFallsBackToTheProgramFolder)
{
    const QString notAFolder = path(QStringLiteral("plain-file"));
    writeFile(notAFolder, "x");
    // Two stored folders are tried: one that does not exist, and a path that is a plain file.
    for (const QString& stored : {temp.path() + QStringLiteral("/gone"), notAFolder}) {
        writeFile(path(QStringLiteral("Pelmor.ini")), "DataPath," + stored.toUtf8() + "\r\n");
        MainWindow& win = start();
        EXPECT_EQ(win.ws.doc(0).folder, programFolder) << stored.toStdString();
        ASSERT_TRUE(quit());
        // Quitting replaces the stored data folder with the program folder.
        EXPECT_TRUE(readFile(path(QStringLiteral("Pelmor.ini"))).contains("DataPath," + programFolder.toUtf8() + "\r\n"));
    }
}

TEST_F(StartupTest, AStoredDataFolderIsTheFirstDocumentsFolder)
{
    const QString data = temp.path() + QStringLiteral("/data");
    QDir().mkpath(data);
    writeFile(path(QStringLiteral("Pelmor.ini")), "DataPath," + data.toUtf8() + "\r\n");
    MainWindow& win = start();
    EXPECT_EQ(win.ws.doc(0).folder, data);
    // No test.$$$ file is left in the data folder either.
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("/test.$$$")));
    // After start-up the current folder is the program folder, whatever the data folder is.
    EXPECT_EQ(QDir::currentPath(), programFolder);
}

TEST_F(StartupTest, ADamagedSettingsFileIsKeptAsideAndItsGoodLinesAreUsed)
{
    // The explicit length keeps the zero byte and the bytes after it in the file instead of ending
    // the literal there.
    writeFile(path(QStringLiteral("Pelmor.ini")), QByteArray("FontColor, 4\r\nMainLeft,900\r\n\x00\x01\xff garbage\r\n", 42));
    // The message is expected before start, since it comes while the settings are read.
    dialogs.expectMsg(QStringLiteral("Pelmor.ini が壊れているか、読めませんでした。"));
    MainWindow& win = start();
    EXPECT_TRUE(win.commands.action(font_menu::colourScheme(4))->isChecked());
    // The lines before the damaged one are still applied.
    EXPECT_EQ(twips::WindowLeft(&win), 900);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Pelmor.ini.bak"))));
    EXPECT_TRUE(readFile(path(QStringLiteral("Pelmor.ini.bak"))).contains("garbage"));
}

TEST_F(StartupTest, ACopyOfTheSettingsSetAsideEarlierIsKept)
{
    const QByteArray damaged("MainLeft,900\r\n\x01 garbage\r\n");
    // An existing .bak is not overwritten; the damaged file goes to .bak2 instead, and the message
    // names that copy.
    writeFile(path(QStringLiteral("Pelmor.ini.bak")), "the user's earlier copy");
    writeFile(path(QStringLiteral("Pelmor.ini")), damaged);
    dialogs.expectMsg(QStringLiteral("元のファイルは Pelmor.ini.bak2 として残しました。"));
    start();
    EXPECT_EQ(readFile(path(QStringLiteral("Pelmor.ini.bak"))), QByteArray("the user's earlier copy"));
    EXPECT_EQ(readFile(path(QStringLiteral("Pelmor.ini.bak2"))), damaged);
}

TEST_F(StartupTest, QuittingAsksForTheUnsavedWindowAndEveryModifiedDocument)
{
    MainWindow& win = start();
    win.ws.sourceEditor(0)->setText(QStringLiteral("text"));
    ASSERT_TRUE(win.ws.addDocument());
    win.ws.sourceEditor(1)->setText(QStringLiteral("   "));
    ASSERT_TRUE(win.ws.addDocument());
    win.ws.sourceEditor(2)->setText(QStringLiteral("more"));
    // With askBeforeQuitting set, quitting first asks about unsaved data, then about each modified
    // document in turn.
    win.ws.askBeforeQuitting = true;

    // No to the first question: nothing is asked further, nothing written.
    dialogs.expectMsg(QStringLiteral("保存されていないデータｰが有ります、終了しますか?"), MsgResult::No);
    // quit returns false when the user declines.
    EXPECT_FALSE(quit());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Pelmor.ini"))));

    // The blank second document is not asked about.
    dialogs.expectMsg(QStringLiteral("保存されていないデータｰが有ります、終了しますか?"), MsgResult::Yes);
    // Documents are numbered from 1 here. A No on the third stops the quit and leaves the window
    // and its text.
    dialogs.expectMsg(QStringLiteral(" 1番目のファイルが保存されていません、保存せずに終了しますか？"), MsgResult::Yes);
    dialogs.expectMsg(QStringLiteral(" 3番目のファイルが保存されていません、保存せずに終了しますか？"), MsgResult::No);
    EXPECT_FALSE(quit());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Pelmor.ini"))));
    EXPECT_TRUE(win.isVisible());
    EXPECT_EQ(win.ws.sourceEditor(2)->text(), QStringLiteral("more"));
}

TEST_F(StartupTest, OnlyThePagesOfTheRunAndTheDeclinedLeftoversAreDeletedAtTheEnd)
{
    const QString data = temp.path() + QStringLiteral("/data");
    QDir().mkpath(data);
    writeFile(path(QStringLiteral("Pelmor.ini")), "DataPath," + data.toUtf8() + "\r\n");
    for (const QString& name : {QStringLiteral("$$$000.html"), QStringLiteral("$$$notes.txt"), QStringLiteral("test.$$$")}) {
        // Each name is written to both the data folder and the program folder, so the test can
        // show which copies are removed.
        writeFile(data + QLatin1Char('/') + name, "x");
        writeFile(path(name), "x");
    }
    // Leaves $$$000.html in the data folder as a page from a killed run, which start then offers
    // to restore.
    leaveKilledRunsPage(data, QStringLiteral("$$$000.html"), "x");
    dialogs.expectMsg(QStringLiteral("前のデータｰが残っています"), MsgResult::No);
    MainWindow& win = start();
    // A page of the run's own, beside the declined leftover it may now replace.
    win.ws.sourceEditor(0)->setText(QStringLiteral("<P>new</P>"));
    // Writing the temporary page replaces the declined leftover's contents with the new text plus
    // CR LF.
    win.ws.writeCurrentTempPage();
    EXPECT_EQ(readFile(data + QStringLiteral("/$$$000.html")), QByteArray("<P>new</P>\r\n"));
    // The modified first document is asked about on quitting, and Yes lets the quit go on.
    dialogs.expectMsg(QStringLiteral("番目のファイルが保存されていません"), MsgResult::Yes);
    ASSERT_TRUE(quit());
    // The page written during the run is deleted at the end.
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("/$$$000.html")));
    // Files the run neither wrote nor was offered stay, whatever their names.
    EXPECT_TRUE(QFile::exists(programFolder + QStringLiteral("/$$$000.html")));
    for (const QString& folder : {data, programFolder}) {
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/test.$$$"))) << folder.toStdString();
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/$$$notes.txt"))) << folder.toStdString();
    }
    // With no pages left, the settings file lists no page folders.
    EXPECT_FALSE(readFile(path(QStringLiteral("Pelmor.ini"))).contains("PageFolders")) << "no page is left anywhere";
}

TEST_F(StartupTest, LeftoverPagesCanBeRestoredOneDocumentEach)
{
    // Pages as earlier versions wrote and listed them, each text followed by CR LF.
    leaveKilledRunsPage(programFolder, QStringLiteral("$$$000.html"), "<p>zero</p>\r\n");
    leaveKilledRunsPage(programFolder, QStringLiteral("$$$003.html"), "<p>three</p>\r\n");
    // Accepting brings each leftover page into its own document.
    dialogs.expectMsg(QStringLiteral("前のデータｰが残っています、データｰを復活しますか?"), MsgResult::Yes);
    MainWindow& win = start();
    ASSERT_EQ(win.ws.documentCount(), 2);
    // The trailing CR LF of each page is dropped from the restored text.
    EXPECT_EQ(win.ws.sourceEditor(0)->text(), QStringLiteral("<p>zero</p>"));
    EXPECT_EQ(win.ws.sourceEditor(1)->text(), QStringLiteral("<p>three</p>"));
    // Restored pages are named by their new position, so $$$003.html comes back as the second
    // document, $$$001.html.
    EXPECT_EQ(win.ws.doc(1).fileName, QStringLiteral("$$$001.html"));
    stop();

    dialogs.expectMsg(QStringLiteral("前のデータｰが残っています"), MsgResult::No);
    MainWindow& again = start();
    EXPECT_EQ(again.ws.documentCount(), 1);
    EXPECT_TRUE(again.ws.sourceEditor(0)->text().isEmpty());
    // Declining starts with one blank document and leaves the leftover pages on disk.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("$$$003.html"))));
    stop();

    // A command line, even of blanks only, asks as well; the pages come into the blank document.
    dialogs.expectMsg(QStringLiteral("前のデータｰが残っています"), MsgResult::Yes);
    // Starts with a command line of blanks only, which still leads to the question.
    start(QStringLiteral("   "));
    EXPECT_EQ(w().ws.documentCount(), 2);
    EXPECT_EQ(w().ws.sourceEditor(0)->text(), QStringLiteral("<p>zero</p>"));
}

TEST_F(StartupTest, AddingDocumentsGrowsTheTabStrip)
{
    MainWindow& win = start();
    // Three more documents make four, with two tabs each.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(win.ws.addDocument());
    ASSERT_EQ(win.ws.tabCount(), 8);
    std::vector<int> images;
    for (int i = 1; i <= 8; ++i)
        images.push_back(win.ws.tabStrip().tabImage(i));
    // The caption tabs of the first three documents share one image and the current document's
    // caption tab has another; each document's second tab has a third.
    EXPECT_EQ(images, (std::vector<int>{11, 13, 11, 13, 11, 13, 12, 13}));
    // The new document becomes current, and its caption tab, 2 × 3 + 1 = 7, is the strip's current
    // tab.
    EXPECT_EQ(win.ws.currentIndex(), 3);
    EXPECT_EQ(win.ws.tabStrip().currentIndex(), 7);
    EXPECT_EQ(win.ws.tabStrip().tabText(7), QStringLiteral("$$$003.html"));
    EXPECT_EQ(win.ws.doc(3).fileName, QStringLiteral("$$$003.html"));
    // New documents take the first document's folder.
    EXPECT_EQ(win.ws.doc(3).folder, win.ws.doc(0).folder);
    // Only the current document's editor is shown.
    EXPECT_TRUE(win.ws.sourceEditor(3)->isVisible());
    EXPECT_FALSE(win.ws.sourceEditor(0)->isVisible());
}

TEST_F(StartupTest, TheFiftySecondDocumentIsRefused)
{
    MainWindow& win = start();
    // Fills up to MaxDocuments; every add must succeed until then.
    while (win.ws.documentCount() < MaxDocuments)
        ASSERT_TRUE(win.ws.addDocument());
    dialogs.expectMsg(QStringLiteral("これ以上タブを開けません"));
    // One more is refused with a message, and the counts stay at MaxDocuments documents and twice
    // as many tabs.
    EXPECT_FALSE(win.ws.addDocument());
    EXPECT_EQ(win.ws.documentCount(), MaxDocuments);
    EXPECT_EQ(win.ws.tabCount(), 2 * MaxDocuments);
}

TEST_F(StartupTest, TheTemporaryPageHoldsTheWholeTextOfPagesOnly)
{
    MainWindow& win = start();
    // Document 0's temporary page is $$$000.html in the program folder, whatever fileName it is
    // given.
    const QString page = path(QStringLiteral("$$$000.html"));
    struct Case {
        QString fileName;
        QString text;
        bool written;
    } cases[] = {
        {QStringLiteral("$$$000.html"), QString(), false},
        {QStringLiteral("$$$000.html"), QStringLiteral("  "), false},
        {QStringLiteral("style.css"), QStringLiteral("p {}"), false},
        {QStringLiteral("STYLE.CSS"), QStringLiteral("p {}"), false}, // a stylesheet in any case: a copy of its own
        {QStringLiteral("page.html"), QStringLiteral("日本語"), true},
    };
    for (const auto& c : cases) {
        // The page is removed before each case, so its existence shows whether that case wrote it:
        // blank text and stylesheet names write nothing.
        QFile::remove(page);
        win.ws.doc(0).fileName = c.fileName;
        win.ws.sourceEditor(0)->setText(c.text);
        win.ws.writeCurrentTempPage();
        EXPECT_EQ(QFile::exists(page), c.written) << c.fileName.toStdString();
    }
    // A new document's page is in code page 932, followed by CR LF.
    EXPECT_EQ(readFile(page), QByteArray("\x93\xfa\x96\x7b\x8c\xea\r\n"));

    // The page written is the header, the editor text and the footer, followed by CR LF.
    win.ws.doc(0).header = QStringLiteral("<HTML><BODY>\r\n");
    win.ws.doc(0).footer = QStringLiteral("</BODY></HTML>");
    win.ws.sourceEditor(0)->setText(QStringLiteral("body"));
    win.ws.writeCurrentTempPage();
    EXPECT_EQ(readFile(page), QByteArray("<HTML><BODY>\r\nbody</BODY></HTML>\r\n"));
}

TEST_F(StartupTest, TheEditorsEventsMarkModifiedAndKeepTheRightClick)
{
    MainWindow& win = start();
    EXPECT_FALSE(win.ws.doc(0).modified);
    win.ws.sourceEditor(0)->setText(QStringLiteral("x"));
    // Setting the editor's text marks the document modified.
    EXPECT_TRUE(win.ws.doc(0).modified);
    // The mouse-down passed on for document 0 stores a pop-up position: with 1000 and 500 given,
    // it stores 1200 and 1300.
    win.ws.passOnEditorMouseDown(0, 2, 0, 1000, 500);
    EXPECT_EQ(win.ws.popupX, 1200);
    EXPECT_EQ(win.ws.popupY, 1300);
}
