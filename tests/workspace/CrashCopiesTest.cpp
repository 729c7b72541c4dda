// Where the copy that a crash leaves of a document's typed text goes, and how a start finds it:
// in the program's own folder when the document's folder cannot take it, and in every folder
// that a window of the user's, running or crashed, still has pages in.
#include "platform/RichEdit.h"
#include "shell/ShellMenus.h"
#include "support/AppFixture.h"
#include "support/FileTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using filetest::modeOf;

namespace {

const QString Restore = QStringLiteral("前のデータｰが残っています、データｰを復活しますか?");
const QString KeptElsewhere = QStringLiteral("このファイルのフォルダーには一時ファイルが書き込めないので、入力中のデータｰは次の場所に残しています。");
const QString Unsaved = QStringLiteral("番目のファイルが保存されていません");

} // namespace

class CrashCopiesTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        data = useDataFolder();
    }
    QString fallback() const { return dataHome() + QStringLiteral("/pelmor/pages"); }
    QStringList pagesIn(const QString& folder) const
    {
        return QDir(folder).entryList({QStringLiteral("$$$*.html")}, QDir::Files | QDir::System);
    }
    // The page lists in a folder, all their lines together.
    QByteArray listsIn(const QString& folder) const
    {
        QByteArray lines;
        for (const QString& name : QDir(folder).entryList({QStringLiteral(".pelmor-*.pages")}, QDir::Files | QDir::Hidden))
            lines += readFile(folder + QLatin1Char('/') + name);
        return lines;
    }
    // Opens file, types at its start and writes its page as a pause in the typing does.
    void typeInto(MainWindow& win, const QString& file, const QString& typed)
    {
        ASSERT_TRUE(win.files.readFile(QFileInfo(file).absolutePath(), QFileInfo(file).fileName()));
        win.files.finishOpening();
        RichEdit* ed = win.ws.sourceEditor(0);
        ed->setSelectionStart(0);
        ed->replaceSelection(typed);
        win.ws.writeCurrentTempPage();
    }
    // A document, doc.html with its text, in a folder where every page name is a link to nothing.
    QString documentInAFolderThatTakesNoPage()
    {
        const QString folder = temp.path() + QStringLiteral("/taken");
        QDir().mkpath(folder);
        const QString doc = folder + QStringLiteral("/doc.html");
        writeFile(doc, "<P>doc</P>\r\n");
        for (int k = 0; k <= 999; ++k)
            QFile::link(temp.path() + QStringLiteral("/nothing"), folder + QStringLiteral("/$$$%1.html").arg(k, 3, 10, QLatin1Char('0')));
        return doc;
    }
    // A start after a crash offers the copy, and はい brings the text back as the one document,
    // which names file.
    MainWindow& startAndRecover(const QString& commandLine, const QString& text, const QString& file)
    {
        dialogs.expectMsg(Restore, MsgResult::Yes);
        MainWindow& win = start(commandLine);
        EXPECT_EQ(win.ws.documentCount(), 1);
        EXPECT_EQ(win.ws.sourceEditor(0)->text(), text);
        EXPECT_EQ(win.ws.documentPath(0), file);
        return win;
    }
    QString data;
};

TEST_F(CrashCopiesTest, APageThatItsFolderCannotTakeIsKeptInTheProgramsFolderAndOfferedAfterACrash)
{
    const bool superuser = ::geteuid() == 0;
    struct Case {
        const char* what;
        // Makes the folder, with doc.html in it, unable to take a page; a reason to pass the
        // case over where this user cannot make it.
        std::function<QString(const QString& folder, const QString& doc)> prepare;
    };
    std::unique_ptr<filetest::SmallFileSystem> disk;
    const auto smallDisk = [&](const QString& folder) {
        disk = std::make_unique<filetest::SmallFileSystem>(folder, 64 * 1024);
        return disk->ok() ? QString() : disk->why();
    };
    const Case cases[] = {
        {"a disc that is read only", [&](const QString& folder, const QString& doc) {
             if (QString why = smallDisk(folder); !why.isEmpty())
                 return why;
             writeFile(doc, "<P>doc</P>\r\n");
             return disk->makeReadOnly() ? QString() : QStringLiteral("no read-only remount");
         }},
        {"a folder the user may not write", [&](const QString& folder, const QString& doc) {
             // The superuser writes in any folder: the disc above stands for this case then.
             if (superuser)
                 return QStringLiteral("the superuser may write in any folder");
             writeFile(doc, "<P>doc</P>\r\n");
             ::chmod(QFile::encodeName(folder).constData(), 0555);
             return QString();
         }},
        {"a full disk", [&](const QString& folder, const QString& doc) {
             if (QString why = smallDisk(folder); !why.isEmpty())
                 return why;
             writeFile(doc, "<P>doc</P>\r\n");
             QFile rest(folder + QStringLiteral("/rest"));
             rest.open(QIODevice::WriteOnly);
             const QByteArray chunk(512, 'r');
             while (rest.write(chunk) == chunk.size() && rest.flush()) {
             }
             return QString();
         }},
        {"every page name held by another user", [&](const QString& folder, const QString& doc) {
             // A shared folder: links to nothing, and the superuser's test also plain files that
             // are another user's.
             ::chmod(QFile::encodeName(folder).constData(), 01777);
             writeFile(doc, "<P>doc</P>\r\n");
             for (int k = 0; k <= 999; ++k) {
                 const QString page = folder + QStringLiteral("/$$$%1.html").arg(k, 3, 10, QLatin1Char('0'));
                 if (superuser && k % 2 == 1) {
                     writeFile(page, "<P>theirs</P>");
                     ::chown(QFile::encodeName(page).constData(), 65534, 65534);
                 } else {
                     QFile::link(temp.path() + QStringLiteral("/nothing%1").arg(k), page);
                 }
             }
             return QString();
         }},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = temp.path() + QStringLiteral("/folder%1").arg(++run);
        const QString doc = folder + QStringLiteral("/doc.html");
        QDir().mkpath(folder);
        if (const QString why = c.prepare(folder, doc); !why.isEmpty()) {
            std::cout << "[ skipped  ] " << c.what << ": " << why.toStdString() << std::endl;
            continue;
        }
        MainWindow& win = start();
        dialogs.expectMsg(KeptElsewhere + QStringLiteral("プログラムが異常終了したときは、次の起動で復活できます。\r\n")
                          + fallback() + QStringLiteral("/$$$000.html"));
        typeInto(win, doc, QStringLiteral("<H1>typed</H1>"));
        // The copy is in a folder of the program's own that the user alone may enter, and the
        // list beside it names the document's file.
        EXPECT_TRUE(readFile(fallback() + QStringLiteral("/$$$000.html")).startsWith("<H1>typed</H1><P>doc</P>"));
        EXPECT_EQ(modeOf(fallback()), 0700u);
        EXPECT_TRUE(listsIn(fallback()).contains(doc.toUtf8()));
        // The preview still goes by a page in the document's folder, where its links lead from.
        EXPECT_EQ(QFileInfo(win.ws.tempPagePath(0)).absolutePath(), folder);
        EXPECT_EQ(readFile(doc), QByteArray("<P>doc</P>\r\n"));
        // Typing on rewrites the copy without telling again.
        win.ws.sourceEditor(0)->setSelectionStart(0);
        win.ws.sourceEditor(0)->replaceSelection(QStringLiteral("<P>more</P>"));
        win.ws.writeCurrentTempPage();
        EXPECT_TRUE(readFile(fallback() + QStringLiteral("/$$$000.html")).startsWith("<P>more</P><H1>typed</H1>"));
        stop(); // as a crash would

        // A plain start offers it, and it comes back as the document of its file.
        dialogs.expectMsg(Restore, MsgResult::Yes);
        MainWindow& again = start();
        ASSERT_EQ(again.ws.documentCount(), 1);
        EXPECT_TRUE(again.ws.sourceEditor(0)->text().startsWith(QStringLiteral("<P>more</P><H1>typed</H1><P>doc</P>")));
        EXPECT_EQ(again.ws.documentPath(0), doc);
        EXPECT_EQ(again.ws.sourceCaption(0), QStringLiteral("doc.html"));
        // The work thrown away at the end, nothing is left to offer.
        dialogs.expectMsg(Unsaved, MsgResult::Yes);
        ASSERT_TRUE(quit());
        EXPECT_EQ(pagesIn(fallback()), QStringList());
        EXPECT_EQ(listsIn(fallback()), QByteArray());
        disk.reset();
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    }
}

TEST_F(CrashCopiesTest, ADiskThatFillsUpLeavesOnlyTheNewestCopyToOffer)
{
    const QString folder = temp.path() + QStringLiteral("/disk");
    QDir().mkpath(folder);
    filetest::SmallFileSystem disk(folder, 64 * 1024);
    if (!disk.ok())
        GTEST_SKIP() << "no small file system here: " << disk.why().toStdString();
    const QString doc = folder + QStringLiteral("/doc.html");
    writeFile(doc, "<P>doc</P>\r\n");
    MainWindow& win = start();
    typeInto(win, doc, QStringLiteral("<H1>first</H1>"));
    const QString page = win.ws.tempPagePath(0);
    ASSERT_TRUE(readFile(page).startsWith("<H1>first</H1>"));
    {
        QFile rest(folder + QStringLiteral("/rest"));
        ASSERT_TRUE(rest.open(QIODevice::WriteOnly));
        const QByteArray chunk(512, 'r');
        while (rest.write(chunk) == chunk.size() && rest.flush()) {
        }
    }
    RichEdit* ed = win.ws.sourceEditor(0);
    ed->setSelectionStart(0);
    ed->replaceSelection(QString(2048, QLatin1Char('x')));
    dialogs.expectMsg(KeptElsewhere);
    win.ws.writeCurrentTempPage();
    EXPECT_TRUE(readFile(fallback() + QStringLiteral("/$$$000.html")).startsWith(QByteArray(2048, 'x') + "<H1>first</H1>"));
    EXPECT_FALSE(QFile::exists(page)) << "the older copy is not offered beside the newer";
    EXPECT_EQ(win.ws.tempPagePath(0), page);
    stop();

    dialogs.expectMsg(Restore, MsgResult::Yes);
    MainWindow& again = start();
    ASSERT_EQ(again.ws.documentCount(), 1);
    EXPECT_TRUE(again.ws.sourceEditor(0)->text().startsWith(QString(2048, QLatin1Char('x')) + QStringLiteral("<H1>first</H1>")));
    EXPECT_EQ(again.ws.documentPath(0), doc);
}

TEST_F(CrashCopiesTest, ASavedDocumentLeavesNoCopyBehindInTheProgramsFolder)
{
    // The save goes elsewhere: the document's folder still cannot take the page.
    const QString doc = documentInAFolderThatTakesNoPage();
    MainWindow& win = start();
    dialogs.expectMsg(KeptElsewhere);
    typeInto(win, doc, QStringLiteral("<H1>typed</H1>"));
    ASSERT_EQ(pagesIn(fallback()).size(), 1);
    ASSERT_TRUE(win.files.save());
    EXPECT_EQ(pagesIn(fallback()), QStringList());
    stop();
    start(); // nothing to offer
}

TEST_F(CrashCopiesTest, AWindowThatQuitsKeepsTheFoldersOfAnotherWindowsPages)
{
    // Window B starts plain.
    StartupOptions options;
    options.programFolder = programFolder;
    options.dialogs = &dialogs;
    std::unique_ptr<Application> other = Main(options);
    // Window A works on a page in a folder of its own.
    const QString wy = temp.path() + QStringLiteral("/wy");
    QDir().mkpath(wy);
    const QString doc = wy + QStringLiteral("/doc.html");
    writeFile(doc, "<P>doc</P>\r\n");
    MainWindow& win = start();
    typeInto(win, doc, QStringLiteral("<H1>typed</H1>"));
    ASSERT_EQ(pagesIn(wy).size(), 1);
    // B quits and writes the settings; then A crashes.
    ASSERT_TRUE(other->window->close());
    other.reset();
    stop();

    dialogs.expectMsg(Restore, MsgResult::Yes);
    MainWindow& again = start();
    ASSERT_EQ(again.ws.documentCount(), 1);
    EXPECT_TRUE(again.ws.sourceEditor(0)->text().startsWith(QStringLiteral("<H1>typed</H1><P>doc</P>")));
    EXPECT_EQ(again.ws.documentPath(0), doc);
    // Once no page is left there, the folder is forgotten.
    dialogs.expectMsg(Unsaved, MsgResult::Yes);
    ASSERT_TRUE(quit());
    EXPECT_FALSE(readFile(path(QStringLiteral("Pelmor.ini"))).contains("PageFolders"));
}

TEST_F(CrashCopiesTest, ASaveUnderANewNameKeepsTheCopiesOfTheOtherDocuments)
{
    // a.html changed, its copy written; a new page typed and saved as c.html beside it.
    const QString a = data + QStringLiteral("/a.html");
    writeFile(a, "<P>a</P>\r\n");
    MainWindow& win = start(a);
    RichEdit* ed = win.ws.sourceEditor(0);
    ed->setSelectionStart(0);
    ed->replaceSelection(QStringLiteral("<H1>typed</H1>"));
    win.ws.writeCurrentTempPage();
    const QString aPage = win.ws.doc(0).tempPage;
    ASSERT_TRUE(readFile(aPage).startsWith("<H1>typed</H1><P>a</P>"));
    ASSERT_TRUE(win.ws.addDocument());
    win.ws.sourceEditor(1)->setText(QStringLiteral("<P>c</P>"));
    win.ws.writeCurrentTempPage();
    dialogs.expectSave(data + QStringLiteral("/c.html"));
    win.commands.invoke(file_menu::Save);
    ASSERT_EQ(readFile(data + QStringLiteral("/c.html")), QByteArray("<P>c</P>\r\n"));
    EXPECT_TRUE(readFile(aPage).startsWith("<H1>typed</H1><P>a</P>")) << "a.html's copy stays";
    stop(); // as a crash would
    startAndRecover(QString(), QStringLiteral("<H1>typed</H1><P>a</P>\r\n"), a);
}

// A stylesheet is known by its name's ending in any case, as the preview knows it.
TEST_F(CrashCopiesTest, AStylesheetsTypedTextHasACopyOfItsOwnThatComesBackIntoItsFile)
{
    const QString folder = data + QStringLiteral("/css");
    QDir().mkpath(folder);
    const QByteArray onDisk = "P { color: red; }\r\n";
    const QString typed = QStringLiteral("H1 { color: blue; }\r\nP { color: red; }\r\n");
    for (const QString& name : {QStringLiteral("style.css"), QStringLiteral("Style.CSS")}) {
        const QString sheet = folder + QLatin1Char('/') + name;
        for (const bool withFile : {true, false}) {
            SCOPED_TRACE(name.toStdString() + (withFile ? ", the stylesheet on the command line" : ", a plain start"));
            writeFile(sheet, onDisk);
            MainWindow& win = start(sheet);
            RichEdit* ed = win.ws.sourceEditor(0);
            ed->setSelectionStart(0);
            ed->replaceSelection(QStringLiteral("H1 { color: blue; }\r\n"));
            win.ws.writeCurrentTempPage();
            // A copy beside the stylesheet, listed with its file; no page for a preview.
            EXPECT_EQ(QDir(folder).entryList({QStringLiteral("$$$*")}, QDir::Files), QStringList{QStringLiteral("$$$000.css")});
            EXPECT_EQ(readFile(folder + QStringLiteral("/$$$000.css")), typed.toUtf8() + "\r\n");
            EXPECT_TRUE(listsIn(folder).contains(sheet.toUtf8()));
            stop(); // as a crash would

            MainWindow& again = startAndRecover(withFile ? sheet : QString(), typed, sheet);
            EXPECT_TRUE(again.ws.doc(0).modified);
            if (withFile) {
                // One change of the stylesheet's document, which undo takes back.
                again.undo.stepBack();
                EXPECT_EQ(again.ws.sourceEditor(0)->text(), QString::fromUtf8(onDisk));
            }
            dialogs.expectMsg(Unsaved, MsgResult::Yes);
            ASSERT_TRUE(quit());
            EXPECT_EQ(QDir(folder).entryList({QStringLiteral("$$$*")}, QDir::Files), QStringList());
            EXPECT_EQ(readFile(sheet), onDisk);
            QFile::remove(sheet);
        }
    }
}

TEST_F(CrashCopiesTest, TheFallbackFollowsTheUsersLinkLeavingItsFolderAsItIsAndSaysWhenThereIsNoPlace)
{
    const QString NoCopy = QStringLiteral("このファイルのフォルダーには一時ファイルが書き込めず、ほかに残せる場所もないので、入力中のデータｰの控えはありません。プログラムが異常終了したときは、入力中のデータｰは復活できません。");
    const QString doc = documentInAFolderThatTakesNoPage();
    const QString folder = QFileInfo(doc).absolutePath();
    const QString program = dataHome() + QStringLiteral("/pelmor");

    // The pages folder is a link of the user's to a folder of the user's elsewhere, which others
    // may read and which holds the user's files: the copy goes there, the user's alone, and the
    // message names where it is. The folder keeps its mode.
    const QString elsewhere = temp.path() + QStringLiteral("/my-pages");
    QDir().mkpath(elsewhere);
    ::chmod(QFile::encodeName(elsewhere).constData(), 0755);
    writeFile(elsewhere + QStringLiteral("/notes.txt"), "mine\n");
    ::chmod(QFile::encodeName(doc).constData(), 0644);
    QDir().mkpath(program);
    ASSERT_TRUE(QFile::link(elsewhere, fallback()));
    {
        MainWindow& win = start();
        dialogs.expectMsg(KeptElsewhere + QStringLiteral("プログラムが異常終了したときは、次の起動で復活できます。\r\n")
                          + QFileInfo(elsewhere).canonicalFilePath() + QStringLiteral("/$$$000.html"));
        typeInto(win, doc, QStringLiteral("<H1>typed</H1>"));
        EXPECT_EQ(dialogs.pending(), 0);
        const QString copy = elsewhere + QStringLiteral("/$$$000.html");
        EXPECT_TRUE(readFile(copy).startsWith("<H1>typed</H1><P>doc</P>"));
        EXPECT_EQ(modeOf(elsewhere), 0755u);
        EXPECT_EQ(modeOf(copy), 0600u);
        for (const QString& list : QDir(elsewhere).entryList({QStringLiteral(".pelmor-*.pages")}, QDir::Files | QDir::Hidden))
            EXPECT_EQ(modeOf(elsewhere + QLatin1Char('/') + list), 0600u);
        EXPECT_TRUE(QFileInfo(fallback()).isSymLink());
        stop(); // as a crash would
        startAndRecover(QString(), QStringLiteral("<H1>typed</H1><P>doc</P>\r\n"), doc);
        dialogs.expectMsg(Unsaved, MsgResult::Yes);
        ASSERT_TRUE(quit());
        EXPECT_EQ(modeOf(elsewhere), 0755u);
        EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("notes.txt")});
        EXPECT_EQ(readFile(elsewhere + QStringLiteral("/notes.txt")), QByteArray("mine\n"));
    }

    // The program's data folder is a plain file: no copy anywhere, and the message says so.
    QFile::remove(fallback());
    QDir(program).removeRecursively();
    writeFile(program, "not a folder");
    MainWindow& win = start();
    dialogs.expectMsg(NoCopy + QStringLiteral("\r\n") + folder + QStringLiteral("/$$$000.html"));
    typeInto(win, doc, QStringLiteral("<H1>typed</H1>"));
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(readFile(program), QByteArray("not a folder"));
}

TEST_F(CrashCopiesTest, AFolderReplacedUnderItsNameHasEveryLaterCopyListedAndOffered)
{
    // doc.html and other.html open and typed into, their copies beside them.
    const QString site = temp.path() + QStringLiteral("/site");
    const QString moved = temp.path() + QStringLiteral("/site.old");
    QDir().mkpath(site);
    const QString doc = site + QStringLiteral("/doc.html");
    const QString other = site + QStringLiteral("/other.html");
    writeFile(doc, "<P>doc</P>\r\n");
    writeFile(other, "<P>other</P>\r\n");
    MainWindow& win = start();
    typeInto(win, doc, QStringLiteral("<H1>typed</H1>"));
    ASSERT_TRUE(win.ws.addDocument());
    ASSERT_TRUE(win.files.readFile(site, QStringLiteral("other.html")));
    win.files.finishOpening();
    win.ws.sourceEditor(1)->setSelectionStart(0);
    win.ws.sourceEditor(1)->replaceSelection(QStringLiteral("<H2>other typed</H2>"));
    win.ws.writeCurrentTempPage();
    ASSERT_EQ(pagesIn(site).size(), 2);

    // The folder moved away and a new one made under its name, holding the files (a checkout).
    ASSERT_TRUE(QDir().rename(site, moved));
    QDir().mkpath(site);
    writeFile(doc, "<P>doc</P>\r\n");
    writeFile(other, "<P>other</P>\r\n");

    // More typing into doc.html; a crash.
    win.ws.selectSourceTab(0);
    win.ws.sourceEditor(0)->setSelectionStart(0);
    win.ws.sourceEditor(0)->replaceSelection(QStringLiteral("<P>more</P>"));
    win.ws.writeCurrentTempPage();
    // The run's copies, list and lock are in the new folder, and nothing of the run's is left in
    // the one moved away.
    EXPECT_EQ(pagesIn(site).size(), 2);
    EXPECT_TRUE(listsIn(site).contains(doc.toUtf8()));
    EXPECT_TRUE(listsIn(site).contains(other.toUtf8()));
    EXPECT_EQ(QDir(site).entryList({QStringLiteral(".pelmor-*.lock")}, QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_EQ(QDir(moved).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("doc.html"), QStringLiteral("other.html")}));
    stop(); // as a crash would

    // Both documents' typed text comes back.
    dialogs.expectMsg(Restore, MsgResult::Yes);
    MainWindow& again = start();
    ASSERT_EQ(again.ws.documentCount(), 2);
    QStringList recovered;
    for (int i = 0; i < 2; ++i)
        recovered << again.ws.documentPath(i) + QLatin1Char(' ') + again.ws.sourceEditor(i)->text();
    recovered.sort();
    EXPECT_EQ(recovered, (QStringList{doc + QStringLiteral(" <P>more</P><H1>typed</H1><P>doc</P>\r\n"),
                                      other + QStringLiteral(" <H2>other typed</H2><P>other</P>\r\n")}));
    dialogs.expectMsg(Unsaved, MsgResult::Yes);
    dialogs.expectMsg(Unsaved, MsgResult::Yes);
    ASSERT_TRUE(quit());
    EXPECT_EQ(pagesIn(site), QStringList());
}
