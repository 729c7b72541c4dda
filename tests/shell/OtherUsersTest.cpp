// Other users of the machine: what they can read of the user's work, and where a link they put in
// a folder that everyone may write can lead the program's writes.
#include "platform/RichEdit.h"
#include "platform/SharedConstants.h"
#include "shell/ShellMenus.h"
#include "support/AppFixture.h"
#include "support/FileTestSupport.h"
#include "support/OpenedModes.h"
#include "shell/ShellControls.h"
#include "stylesheet/StylesheetControls.h"
#include "wizards/FramesWizardControls.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using filetest::modeOf;

namespace {

// Another user of the machine, for the links the tests put in their place.
constexpr uid_t OtherUser = 65534;

const QString SameNameQuestion = QStringLiteral("同じ名前のファイルが既にあります、上書きしますか？");
const QString ForeignLink = QStringLiteral("ほかのユーザーも書き込めるフォルダーにある、ほかのユーザーのシンボリックリンク");

} // namespace

class OtherUsersTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        umaskBefore = ::umask(022);
        home = temp.path() + QStringLiteral("/home");
        site = home + QStringLiteral("/site");
        QDir().mkpath(site);
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        ::umask(umaskBefore);
    }

    // The user's change to the document, and the moment its page holds it.
    void typeInto(int n, const QString& text)
    {
        RichEdit* ed = w().ws.sourceEditor(n);
        ed->setSelectionStart(0);
        ed->replaceSelection(text);
    }
    bool pageHolds(int n, const QByteArray& text)
    {
        return QTest::qWaitFor([&] { return readFile(w().ws.tempPagePath(n)).startsWith(text); }, 30000);
    }

    // A folder that every user may write, as /tmp is, and a link of another user's in it.
    QString sharedFolder()
    {
        const QString shared = temp.path() + QStringLiteral("/shared");
        QDir().mkpath(shared);
        EXPECT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        return shared;
    }
    void plantLink(const QString& link, const QString& target)
    {
        ASSERT_TRUE(QFile::link(target, link));
        ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), OtherUser, OtherUser), 0);
    }

    // The pages and page lists that runs left in the folders.
    void removePagesIn(const QStringList& folders)
    {
        for (const QString& folder : folders) {
            for (const QString& name : QDir(folder).entryList({QStringLiteral("$$$*"), QStringLiteral(".pelmor-*")},
                                                              QDir::Files | QDir::Hidden | QDir::System))
                QFile::remove(folder + QLatin1Char('/') + name);
        }
    }

    mode_t umaskBefore = 0;
    QString home;
    QString site;
};

TEST_F(OtherUsersTest, APrivateDocumentsPageAndPageListAreAsPrivateAsItsFile)
{
    const QString diary = site + QStringLiteral("/diary.html");
    writeFile(diary, "<P>dear diary</P>\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(diary).constData(), 0600), 0);
    const QString notice = site + QStringLiteral("/notice.html");
    writeFile(notice, "<P>for all</P>\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(notice).constData(), 0664), 0);
    filetest::OpenedModes opened(site);

    start(diary);
    dialogs.expectOpen(notice);
    w().commands.invoke(file_menu::OpenInNewTab);
    ASSERT_EQ(w().ws.documentCount(), 2);
    typeInto(0, QStringLiteral("secret "));
    typeInto(1, QStringLiteral("news "));
    ASSERT_TRUE(pageHolds(0, "secret "));
    ASSERT_TRUE(pageHolds(1, "news "));
    const QString list = site + QStringLiteral("/.pelmor-%1.pages").arg(QCoreApplication::applicationPid());
    ASSERT_TRUE(QTest::qWaitFor([&] { return readFile(list).contains("notice.html"); }, 30000));

    // No more users read the page than read its document's file; the list of pages names the
    // documents' files and is the user's alone.
    EXPECT_EQ(modeOf(w().ws.tempPagePath(0)), 0600u);
    EXPECT_EQ(modeOf(w().ws.tempPagePath(1)), 0644u);
    EXPECT_EQ(modeOf(list), 0600u);
    // The saves keep each file's mode.
    w().ws.selectSourceTab(0);
    w().commands.invoke(file_menu::Save);
    w().ws.selectSourceTab(1);
    w().commands.invoke(file_menu::Save);
    EXPECT_EQ(readFile(diary), QByteArray("secret <P>dear diary</P>\r\n"));
    EXPECT_EQ(modeOf(diary), 0600u);
    EXPECT_EQ(modeOf(notice), 0664u);
    EXPECT_EQ(dialogs.pending(), 0);
    if (!opened.ok())
        GTEST_SKIP() << "watching the moment a file is created needs the superuser (fanotify)";
    // Every new copy the run wrote in the folder was the user's alone when it appeared.
    int copies = 0;
    for (const auto& [name, mode] : opened.firstModes()) {
        if (!name.startsWith(QLatin1Char('.')) || name.endsWith(QStringLiteral(".lock")))
            continue;
        ++copies;
        EXPECT_EQ(mode, 0600u) << name.toStdString();
    }
    EXPECT_GT(copies, 0) << "the watcher saw the run's new copies";
}

// A link of another user's in a folder that everyone may write is written through by no way of
// writing a page, and is not asked about as the user's file either: the write is refused, naming it.
TEST_F(OtherUsersTest, AnotherUsersLinkInASharedFolderIsNotWrittenThrough)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a link of another owner needs the superuser to make";
    const QString shared = sharedFolder();
    const QString created = home + QStringLiteral("/created.txt");
    const QString victim = home + QStringLiteral("/victim.txt");
    writeFile(victim, "the user's");
    const auto refused = [&](const QString& path) {
        dialogs.expectMsg(QStringLiteral("「") + path + QStringLiteral("」は、") + ForeignLink);
    };

    struct Way {
        const char* what;
        QString link;   // planted in the shared folder
        QString target; // the user's file it leads to
        std::function<void()> write;
    };
    const Way ways[] = {
        {"save as, a link to nothing", shared + QStringLiteral("/page.html"), created,
         [&] {
             typeInto(0, QStringLiteral("<P>mine</P>"));
             dialogs.expectSave(shared + QStringLiteral("/page.html"));
             refused(shared + QStringLiteral("/page.html"));
             w().commands.invoke(file_menu::SaveAs);
             EXPECT_EQ(w().ws.doc(0).fileName, QStringLiteral("$$$000.html"));
         }},
        {"save as, a link to the user's file", shared + QStringLiteral("/victim.html"), victim,
         [&] {
             typeInto(0, QStringLiteral("<P>mine</P>"));
             dialogs.expectSave(shared + QStringLiteral("/victim.html"));
             refused(shared + QStringLiteral("/victim.html"));
             w().commands.invoke(file_menu::SaveAs);
         }},
        {"automatic creation of an opened text", shared + QStringLiteral("/notesleft.html"), created,
         [&] {
             const QString text = shared + QStringLiteral("/notes.txt");
             writeFile(text, "My Page\r\n\r\nHeading\r\ntext\r\n");
             dialogs.expectOpen(text);
             refused(shared + QStringLiteral("/notesleft.html"));
             w().fileMenu.openFile();
             QApplication::processEvents();
             // The pages made wait in their tabs, none of them written.
             ASSERT_EQ(w().ws.documentCount(), 3);
             EXPECT_TRUE(w().ws.doc(0).modified);
             EXPECT_FALSE(QFileInfo::exists(shared + QStringLiteral("/notesright.html")));
         }},
        {"the frames wizard's frameset page", shared + QStringLiteral("/index.html"), created,
         [&] {
             Document& left = w().ws.doc(0);
             left.fileName = QStringLiteral("left.html");
             left.folder = shared;
             left.sourceEditor->setText(QStringLiteral("<HTML><HEAD></HEAD><BODY>left</BODY></HTML>"));
             ASSERT_TRUE(w().ws.addDocument());
             Document& right = w().ws.doc(1);
             right.fileName = QStringLiteral("right.html");
             right.folder = shared;
             right.sourceEditor->setText(QStringLiteral("<P>right</P>"));
             w().controls.get<QLineEdit>(frames_wizard::FirstFileBox)->setText(QStringLiteral("left.html"));
             w().controls.get<QLineEdit>(frames_wizard::SecondFileBox)->setText(QStringLiteral("right.html"));
             refused(shared + QStringLiteral("/index.html"));
             w().controls.get<QPushButton>(frames_wizard::RunButton)->click();
             EXPECT_TRUE(w().ws.doc(2).modified) << "the frameset page stays in its tab";
         }},
        {"a project save, a page it names", shared + QStringLiteral("/proj000.html"), created,
         [&] {
             typeInto(0, QStringLiteral("<P>mine</P>"));
             dialogs.expectSave(shared + QStringLiteral("/proj.tur"), QStringLiteral("プロジェクトの保存"));
             refused(shared + QStringLiteral("/proj000.html"));
             w().commands.invoke(file_menu::SaveProject);
             EXPECT_FALSE(QFileInfo::exists(shared + QStringLiteral("/proj.tur")));
         }},
        {"a project save, the project file", shared + QStringLiteral("/site.tur"), victim,
         [&] {
             dialogs.expectSave(shared + QStringLiteral("/site.tur"), QStringLiteral("プロジェクトの保存"));
             refused(shared + QStringLiteral("/site.tur"));
             w().commands.invoke(file_menu::SaveProject);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        plantLink(way.link, way.target);
        start();
        way.write();
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_FALSE(QFileInfo::exists(created));
        EXPECT_EQ(readFile(victim), QByteArray("the user's"));
        EXPECT_TRUE(QFileInfo(way.link).isSymLink());
        stop();
        dialogs.clear();
        QFile::remove(way.link);
        QFile::remove(created);
        writeFile(victim, "the user's");
        // Each way starts afresh: no pages left of the last to be offered back.
        removePagesIn({shared, programFolder});
    }
}

// The user's own link to nothing stands for a file that is there: writing through it makes a file
// where it leads, and so it is asked about. A name that another program turned into a link to
// another file is named with where it now leads.
TEST_F(OtherUsersTest, ALinkToNothingIsAskedAboutAndAChangedNameSaysWhereItLeads)
{
    const QString later = site + QStringLiteral("/later.html");
    const QString made = home + QStringLiteral("/made.html");
    ASSERT_TRUE(QFile::link(made, later));
    start();
    typeInto(0, QStringLiteral("<P>later</P>"));
    dialogs.expectSave(later);
    dialogs.expectReplaceQuestion(SameNameQuestion, MsgResult::No);
    w().commands.invoke(file_menu::SaveAs);
    EXPECT_FALSE(QFileInfo::exists(made));
    dialogs.expectSave(later);
    dialogs.expectReplaceQuestion(SameNameQuestion, MsgResult::Yes);
    w().commands.invoke(file_menu::SaveAs);
    EXPECT_EQ(readFile(made), QByteArray("<P>later</P>\r\n"));
    EXPECT_TRUE(QFileInfo(later).isSymLink());
    EXPECT_EQ(dialogs.pending(), 0);
    stop();
    dialogs.clear();

    const QString page = site + QStringLiteral("/page.html");
    const QString other = home + QStringLiteral("/other.html");
    writeFile(page, "<P>page</P>\r\n");
    writeFile(other, "<P>other</P>\r\n");
    start(page);
    typeInto(0, QStringLiteral("edited "));
    ASSERT_TRUE(QFile::remove(page));
    ASSERT_TRUE(QFile::link(other, page));
    dialogs.expectReplaceQuestion(QStringLiteral("ほかのプログラムによって書き換えられています。上書きしますか？\r\n") + page
                                      + QStringLiteral("\r\nこの名前は今は「") + other
                                      + QStringLiteral("」へのシンボリックリンクです。"),
                                  MsgResult::No);
    w().commands.invoke(file_menu::Save);
    EXPECT_EQ(readFile(other), QByteArray("<P>other</P>\r\n"));
    EXPECT_EQ(dialogs.pending(), 0);
}

// Every question about replacing a name that is a symbolic link says where the write through it
// would land, as the system follows the link: a file of the user's far from the folder on show.
TEST_F(OtherUsersTest, EveryQuestionAboutReplacingALinkNamesWhereItLeads)
{
    const QString made = home + QStringLiteral("/made.html");
    const QString victim = home + QStringLiteral("/victim.html");
    const QString real = home + QStringLiteral("/real.html");
    // A link through a linked folder: the system takes "sub/.." to the folder above sub's target.
    QDir().mkpath(home + QStringLiteral("/deep/dir"));
    ASSERT_TRUE(QFile::link(home + QStringLiteral("/deep/dir"), site + QStringLiteral("/sub")));
    const QString deep = home + QStringLiteral("/deep/made.html");
    const QString canonicalHome = QFileInfo(home).canonicalFilePath();
    const auto leadsTo = [&](const QString& file) {
        return QStringLiteral("\r\nこの名前は今は「") + canonicalHome + file.mid(home.size())
            + QStringLiteral("」へのシンボリックリンクです。");
    };
    const auto nameIt = [&](int n, const QString& name) {
        w().ws.doc(n).fileName = name;
        w().ws.doc(n).folder = site;
    };
    const auto at = [&](const QString& name) { return site + QLatin1Char('/') + name; };
    const auto no = [&](const QString& asked) { dialogs.expectReplaceQuestion(asked, MsgResult::No); };

    struct Way {
        const char* what;
        QString link;   // in the site folder
        QString target; // what the link holds
        QString asked;  // the question up to where the link leads
        std::function<void(const QString& asked)> write;
    };
    const Way ways[] = {
        {"上書き保存 of a name given to the document", at(QStringLiteral("given.html")), made,
         SameNameQuestion + CrLf + at(QStringLiteral("given.html")) + leadsTo(made),
         [&](const QString& asked) {
             nameIt(0, QStringLiteral("given.html"));
             typeInto(0, QStringLiteral("<P>mine</P>"));
             no(asked);
             w().commands.invoke(file_menu::Save);
         }},
        {"上書き保存 through a linked folder", at(QStringLiteral("deep.html")), QStringLiteral("sub/../made.html"),
         SameNameQuestion + CrLf + at(QStringLiteral("deep.html")) + leadsTo(deep),
         [&](const QString& asked) {
             nameIt(0, QStringLiteral("deep.html"));
             typeInto(0, QStringLiteral("<P>mine</P>"));
             no(asked);
             w().commands.invoke(file_menu::Save);
         }},
        {"save as", at(QStringLiteral("later.html")), victim, SameNameQuestion + leadsTo(victim),
         [&](const QString& asked) {
             typeInto(0, QStringLiteral("<P>mine</P>"));
             dialogs.expectSave(at(QStringLiteral("later.html")));
             no(asked);
             w().commands.invoke(file_menu::SaveAs);
         }},
        {"the frames wizard's frameset page", at(QStringLiteral("index.html")), made,
         SameNameQuestion + CrLf + at(QStringLiteral("index.html")) + leadsTo(made),
         [&](const QString& asked) {
             nameIt(0, QStringLiteral("left.html"));
             w().ws.sourceEditor(0)->setText(QStringLiteral("<HTML><HEAD></HEAD><BODY>left</BODY></HTML>"));
             ASSERT_TRUE(w().ws.addDocument());
             nameIt(1, QStringLiteral("right.html"));
             w().ws.sourceEditor(1)->setText(QStringLiteral("<P>right</P>"));
             w().controls.get<QLineEdit>(frames_wizard::FirstFileBox)->setText(QStringLiteral("left.html"));
             w().controls.get<QLineEdit>(frames_wizard::SecondFileBox)->setText(QStringLiteral("right.html"));
             no(asked);
             w().controls.get<QPushButton>(frames_wizard::RunButton)->click();
         }},
        {"automatic creation of an opened text", at(QStringLiteral("notesleft.html")), made,
         SameNameQuestion + CrLf + at(QStringLiteral("notesleft.html")) + leadsTo(made),
         [&](const QString& asked) {
             writeFile(at(QStringLiteral("notes.txt")), "My Page\r\n\r\nHeading\r\ntext\r\n");
             dialogs.expectOpen(at(QStringLiteral("notes.txt")));
             no(asked);
             w().fileMenu.openFile();
             QApplication::processEvents();
         }},
        {"a project save", at(QStringLiteral("proj000.html")), made,
         SameNameQuestion + CrLf + at(QStringLiteral("proj000.html")) + leadsTo(made),
         [&](const QString& asked) {
             typeInto(0, QStringLiteral("<P>mine</P>"));
             dialogs.expectSave(at(QStringLiteral("proj.tur")), QStringLiteral("プロジェクトの保存"));
             no(asked);
             w().commands.invoke(file_menu::SaveProject);
         }},
        {"renaming", at(QStringLiteral("taken.html")), victim,
         QStringLiteral("既に同じ名前のファイルがあります、同じ名前にしますか？") + leadsTo(victim),
         [&](const QString& asked) {
             nameIt(0, QStringLiteral("$$$000.html"));
             w().commands.invoke(file_menu::RenameFile);
             w().controls.get<QListWidget>(rename_panel::NameList)->setCurrentRow(0);
             w().controls.get<QLineEdit>(rename_panel::NewNameBox)->setText(QStringLiteral("taken"));
             no(asked);
             w().dispatcher.press(ExecuteButton::RenameFile);
         }},
        {"a new stylesheet", at(QStringLiteral("main.css")), victim,
         QStringLiteral("既に同じ名前のファイルがあります。上書きしますか?") + leadsTo(victim),
         [&](const QString& asked) {
             nameIt(0, QStringLiteral("index.html"));
             w().commands.invoke(stylesheet_menu::CreateEmptyStylesheet);
             w().controls.get<QLineEdit>(stylesheet_name_panel::NameBox)->setText(QStringLiteral("main.css"));
             no(asked);
             w().dispatcher.press(ExecuteButton::CreateStylesheet);
         }},
        {"the user's own link to a file that another program changed", at(QStringLiteral("mine.html")), real,
         QStringLiteral("ほかのプログラムによって書き換えられています。上書きしますか？\r\n") + at(QStringLiteral("mine.html"))
             + leadsTo(real),
         [&](const QString& asked) {
             stop();
             writeFile(real, "<P>real</P>\r\n");
             start(at(QStringLiteral("mine.html")));
             typeInto(0, QStringLiteral("<P>mine</P>"));
             writeFile(real, "<P>changed by another program</P>\r\n");
             no(asked);
             w().commands.invoke(file_menu::Save);
             EXPECT_EQ(readFile(real), QByteArray("<P>changed by another program</P>\r\n"));
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        writeFile(victim, "the user's");
        ASSERT_EQ(::symlink(QFile::encodeName(way.target).constData(), QFile::encodeName(way.link).constData()), 0);
        start();
        way.write(way.asked);
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_FALSE(QFileInfo::exists(made));
        EXPECT_FALSE(QFileInfo::exists(deep));
        EXPECT_EQ(readFile(victim), QByteArray("the user's"));
        EXPECT_TRUE(QFileInfo(way.link).isSymLink());
        stop();
        dialogs.clear();
        QFile::remove(way.link);
        // Each way starts afresh: no pages left of the last to be offered back.
        removePagesIn({site, programFolder});
    }
}

// A save that was killed leaves its new copy beside the file; the next save of the file removes
// the copies of its own that no running save is writing, and nothing else.
TEST_F(OtherUsersTest, ASaveRemovesTheCopiesThatKilledSavesOfItsFileLeft)
{
    const QString page = site + QStringLiteral("/page.html");
    writeFile(page, "<P>page</P>\r\n");
    const QString left = site + QStringLiteral("/.page.html.0badf00d");
    writeFile(left, QByteArray(100000, 'x'));
    const QString another = site + QStringLiteral("/.other.html.0badf00d");
    writeFile(another, "another file's");
    start(page);
    typeInto(0, QStringLiteral("edited "));
    w().commands.invoke(file_menu::Save);
    EXPECT_EQ(readFile(page), QByteArray("edited <P>page</P>\r\n"));
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_EQ(readFile(another), QByteArray("another file's"));
}
