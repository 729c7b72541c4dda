// The program's own files in its folder are written as files of their own: a symbolic link in
// the place of one gives way to the new file, and the file it points to stays as it was.
#include "platform/RichEdit.h"
#include "preview/PreviewControls.h"
#include "shell/Templates.h"
#include "support/AppFixture.h"
#include "workspace/ExecuteButtons.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <functional>
#include <gtest/gtest.h>

class OwnFilesTest : public AppFixture {};

TEST_F(OwnFilesTest, SettingsTemplatesAndFavouritesReplaceALinkInTheirPlace)
{
    const struct Case {
        const char* name;   // below the program folder
        QByteArray linked;  // what the file the link points to holds
        std::function<void(MainWindow&)> write; // from the window, as the user does it
        QByteArray written;                     // found in the new file
    } cases[] = {
        // Written at the end of the run.
        {"Pelmor.ini", "MainLeft,900\r\n", nullptr, "MainLeft,"},
        {"pelmor.ten", "[start template]table\r\n<TABLE>\r\n[end template]\r\n\r\n",
         [](MainWindow& win) {
             win.ws.sourceEditor(0)->setText(QStringLiteral("<P>kept</P>"));
             win.templates.showPanel(Templates::PanelMode::Save);
             win.dispatcher.press(ExecuteButton::SaveTemplate);
         },
         "[start template]table\r\n<TABLE>\r\n[end template]\r\n\r\n[start template]pelmorten1\r\n<P>kept</P>"},
        {"resource/duvivurud.izi", "first.html\r\nsecond.html\r\n",
         [](MainWindow& win) {
             win.commands.invoke(browser_menu::OrganiseFavourites);
             win.controls.get<QListWidget>(favourites_panel::List)->setCurrentRow(0);
             win.dispatcher.press(ExecuteButton::RemoveFavourite);
             win.dispatcher.press(ExecuteButton::SaveFavourites);
         },
         "second.html\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString own = path(QString::fromUtf8(c.name));
        const QString elsewhere = temp.path() + QStringLiteral("/elsewhere-") + QFileInfo(own).fileName();
        writeFile(elsewhere, c.linked);
        ASSERT_TRUE(QFile::link(elsewhere, own));
        MainWindow& win = start();
        if (c.write)
            c.write(win);
        if (win.ws.hasUnsavedChanges(0))
            dialogs.expectMsg(QStringLiteral("番目のファイルが保存されていません"), MsgResult::Yes);
        ASSERT_TRUE(quit());
        EXPECT_FALSE(QFileInfo(own).isSymLink());
        EXPECT_TRUE(readFile(own).contains(c.written)) << readFile(own).toStdString();
        EXPECT_EQ(readFile(elsewhere), c.linked);
        QFile::remove(own);
    }
}
