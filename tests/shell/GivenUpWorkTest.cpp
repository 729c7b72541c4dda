#include "platform/RichEdit.h"
#include "shell/ShellMenus.h"
#include "support/AppFixture.h"
#include "workspace/Workspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

// A change the user gave up before another file was read into its document (by いいえ to the save
// question, by clearing the text, by letting a project replace it) is never offered after a crash.
class GivenUpWorkTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        site = temp.path() + QStringLiteral("/site");
        elsewhere = temp.path() + QStringLiteral("/elsewhere");
        QDir().mkpath(site);
        QDir().mkpath(elsewhere);
        a = site + QStringLiteral("/a.html");
        writeFile(a, "<P>a</P>\n");
    }

    // The run's copies and page lists in a folder.
    QStringList copiesIn(const QString& folder) const
    {
        return QDir(folder).entryList({QStringLiteral("$$$*")}, QDir::Files);
    }
    QByteArray listsIn(const QString& folder) const
    {
        QByteArray lines;
        for (const QString& name : QDir(folder).entryList({QStringLiteral(".pelmor-*.pages")}, QDir::Files | QDir::Hidden))
            lines += readFile(folder + QLatin1Char('/') + name);
        return lines;
    }

    QString site;
    QString elsewhere;
    QString a;
};

TEST_F(GivenUpWorkTest, TheCopyOfAChangeGivenUpGoesWhenItsDocumentTakesAnotherFile)
{
    const QString AskSave = QStringLiteral("現在のファイルを保存しますか？");
    const QString typed = QStringLiteral("<H1>given up</H1>");
    enum class GivenUp { ByNo, ByClearing, ByReplacing };
    struct Way {
        const char* what;
        GivenUp how;
        std::function<void(const QString& file)> open;
    };
    const Way ways[] = {
        {"現在のタブにファイルを開く", GivenUp::ByNo,
         [this](const QString& file) {
             dialogs.expectOpen(file);
             w().commands.invoke(file_menu::OpenInCurrentTab);
         }},
        {"a drop on the editor", GivenUp::ByNo, [this](const QString& file) { w().ws.sourceEditor(0)->filesDropped({file}); }},
        // A recent file goes into the document only when it holds no text.
        {"a recent file", GivenUp::ByClearing,
         [this](const QString& file) {
             w().files.recentFiles[0] = file;
             w().fileMenu.openRecent(0);
         }},
        {"a project", GivenUp::ByReplacing,
         [this](const QString& file) {
             const QString project = temp.path() + QStringLiteral("/p.tur");
             writeFile(project, file.toUtf8() + "\r\n");
             dialogs.expectMsg(QStringLiteral("保存されていないファイルがあります。プロジェクトのファイルで置き換えますか？"),
                               MsgResult::Yes);
             w().projects.openProject(project);
         }},
    };
    struct Next {
        const char* what;
        QString file;
        QByteArray text;
        // A click in the editor after the file was read (a focus change writes the current copy).
        bool click;
    };
    const Next nexts[] = {
        {"a stylesheet beside it, then a click", site + QStringLiteral("/b.css"), "P { color: red; }\r\n", true},
        {"a page beside it, before any focus change", site + QStringLiteral("/b.html"), "<P>b</P>\r\n", false},
        {"a page in another folder, then a click", elsewhere + QStringLiteral("/b.html"), "<P>b</P>\r\n", true},
    };
    for (const Way& way : ways) {
        for (const Next& next : nexts) {
            SCOPED_TRACE(std::string(way.what) + ", " + next.what);
            writeFile(next.file, next.text);
            // a.html (LF) changed, and its copy written.
            MainWindow& win = start(a);
            RichEdit* ed = win.ws.sourceEditor(0);
            ed->setSelectionStart(0);
            ed->replaceSelection(typed);
            win.ws.writeCurrentTempPage();
            ASSERT_TRUE(readFile(win.ws.doc(0).tempPage).startsWith(typed.toUtf8()));
            if (way.how == GivenUp::ByNo) {
                dialogs.expectMsg(AskSave, MsgResult::No);
            } else if (way.how == GivenUp::ByClearing) {
                ed->select(0, ed->textLength());
                ed->replaceSelection(QString());
                win.ws.writeCurrentTempPage();
            }
            way.open(next.file);
            ASSERT_EQ(win.ws.documentCount(), 1);
            ASSERT_EQ(win.ws.documentHoldingFile(next.file), 0);
            EXPECT_EQ(win.ws.sourceEditor(0)->text().toUtf8(), next.text);
            if (next.click)
                win.ws.writeCurrentTempPage();
            // Nothing left of the copy, and no list names a.html any more.
            for (const QString& folder : {site, elsewhere}) {
                for (const QString& name : copiesIn(folder))
                    EXPECT_FALSE(readFile(folder + QLatin1Char('/') + name).contains(typed.toUtf8())) << name.toStdString();
                EXPECT_FALSE(listsIn(folder).contains(a.toUtf8()));
            }
            stop(); // as a crash would

            // The next start offers nothing: a message would be one the dialogs did not expect.
            MainWindow& again = start();
            EXPECT_EQ(again.ws.documentCount(), 1);
            EXPECT_TRUE(again.ws.sourceEditor(0)->text().isEmpty());
            EXPECT_EQ(readFile(a), QByteArray("<P>a</P>\n"));
            stop();
            dialogs.clear();
            // What the runs left behind goes before the next case.
            for (const QString& folder : {site, elsewhere, programFolder}) {
                const QDir dir(folder);
                for (const QString& name : dir.entryList({QStringLiteral("$$$*"), QStringLiteral(".pelmor-*")}, QDir::Files | QDir::Hidden))
                    QFile::remove(dir.filePath(name));
            }
        }
    }
}

TEST_F(GivenUpWorkTest, AFileThatCannotBeReadLeavesTheChangeAndItsCopy)
{
    // a.html changed and its copy written; いいえ, then a folder named like a page is chosen.
    const QString notAFile = site + QStringLiteral("/folder.html");
    QDir().mkpath(notAFile);
    MainWindow& win = start(a);
    RichEdit* ed = win.ws.sourceEditor(0);
    ed->setSelectionStart(0);
    ed->replaceSelection(QStringLiteral("<H1>kept</H1>"));
    win.ws.writeCurrentTempPage();
    const QString typed = ed->text();
    const QString copy = win.ws.doc(0).tempPage;
    dialogs.expectMsg(QStringLiteral("現在のファイルを保存しますか？"), MsgResult::No);
    dialogs.expectOpen(notAFile);
    dialogs.expectMsg(notAFile);
    w().commands.invoke(file_menu::OpenInCurrentTab);
    EXPECT_EQ(win.ws.documentHoldingFile(a), 0);
    EXPECT_EQ(ed->text(), typed);
    EXPECT_TRUE(readFile(copy).startsWith("<H1>kept</H1>"));
    EXPECT_TRUE(listsIn(site).contains(a.toUtf8()));
    stop(); // as a crash would

    // The change is still there to be offered.
    dialogs.expectMsg(QStringLiteral("前のデータｰが残っています、データｰを復活しますか?"), MsgResult::Yes);
    MainWindow& again = start();
    ASSERT_EQ(again.ws.documentCount(), 1);
    EXPECT_EQ(again.ws.documentPath(0), a);
    EXPECT_EQ(again.ws.sourceEditor(0)->text(), typed);
}
