/*
 * Drives the wizard panels of a started window through their buttons and checks what their
 * controls show: the image chooser's boxes and preview, the table panel's two views, the mini
 * panel's run button, and the folder each file-picking dialog starts in. Controls are looked up
 * through the window's control registry, by name or by id. File dialogs are answered ahead of time
 * with dialogs.expectOpen, and the requests they received are read back from
 * dialogs.fileRequests(). Each test calls start(), directly or through an opening, before it
 * touches a control of w().
 */
#include "platform/RichEdit.h"
#include "shell/ShellMenus.h"
#include "wizards/EasyPanelControls.h"
#include "wizards/MiniPanel.h"
#include "support/AppFixture.h"
#include "wizards/generators/TableGenerator.h"
#include "wizards/AdvancedMenu.h"
#include "wizards/AdvancedPanelControls.h"
#include "wizards/AdvancedPanelInputs.h"
#include "wizards/EasyPanelInputs.h"
#include "wizards/MiniPanelControls.h"

#include <QDir>
#include <functional>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

class PanelViewsTest : public AppFixture {
protected:
    // The name is converted from Latin-1 before the registry lookup, and index is passed through
    // unchanged.
    template <typename T>
    T* get(const char* name, int index = ControlRegistry::NoIndex)
    {
        return w().controls.get<T>(QString::fromLatin1(name), index);
    }
    template <typename T>
    T* get(ControlId id)
    {
        return w().controls.get<T>(id);
    }
    QLabel* picture() { return w().controls.get<QLabel>(image_panel::Picture); }
    // True only when the preview label is visible and holds a pixmap, so a shown but empty label
    // counts as showing nothing.
    bool showsPicture() { return !picture()->isHidden() && !picture()->pixmap().isNull(); }
    // Writes a 40 by 30 red PNG as img/a.png under the current document's folder and returns its
    // absolute path. The folder is made first because QImage::save does not create folders. Since
    // the file lies under the document's folder, the relative box can read img/a.png.
    QString picturePath()
    {
        const QString folder = w().ws.current().folder + QStringLiteral("/img");
        QDir().mkpath(folder);
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(folder + QStringLiteral("/a.png"));
        return folder + QStringLiteral("/a.png");
    }
};

TEST_F(PanelViewsTest, TheImageChooserShowsThePictureChosenInIt)
{
    start();
    w().commands.invoke(advanced_menu::InsertImage);
    const QString file = picturePath();
    // The answer is queued before the click that asks for a file.
    dialogs.expectOpen(file);
    get<QPushButton>(image_panel::ChooseFileButton)->click();
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests()[0].title, QStringLiteral("画像ファイルの設定"));
    EXPECT_EQ(get<QLineEdit>(image_panel::ChosenFileBox)->text(), file);
    // The relative path is taken from the current document's folder, which picturePath built the
    // image under.
    EXPECT_EQ(get<QLineEdit>(image_panel::RelativePathBox)->text(), QStringLiteral("img/a.png"));
    EXPECT_TRUE(showsPicture());

    // Hiding and showing again shows the file of this panel, whatever another dialog chose since.
    get<QPushButton>(image_panel::ShowPictureButton)->click();
    EXPECT_TRUE(picture()->isHidden());
    EXPECT_EQ(get<QPushButton>(image_panel::ShowPictureButton)->text(), QStringLiteral("画像表示"));
    // A different chooser now picks a different file; showing the preview again must still use
    // this panel's own chosen file.
    dialogs.expectOpen(temp.path() + QStringLiteral("/music.wav"));
    w().wizards.pickers.chooseMediaFile(0);
    get<QPushButton>(image_panel::ShowPictureButton)->click();
    EXPECT_TRUE(showsPicture());
    EXPECT_EQ(get<QPushButton>(image_panel::ShowPictureButton)->text(), QStringLiteral("画像非表示"));

    // Cancelling the chooser leaves the boxes as they were.
    dialogs.expectOpen(std::nullopt);
    get<QPushButton>(image_panel::ChooseFileButton)->click();
    EXPECT_EQ(get<QLineEdit>(image_panel::ChosenFileBox)->text(), file);
    EXPECT_EQ(get<QLineEdit>(image_panel::RelativePathBox)->text(), QStringLiteral("img/a.png"));

    // The menu opens the panel in its explanation view again.
    w().commands.invoke(advanced_menu::InsertImage);
    EXPECT_TRUE(picture()->isHidden());
}

TEST_F(PanelViewsTest, AFileThatIsNoPictureShowsNothing)
{
    start();
    w().commands.invoke(advanced_menu::InsertImage);
    // The file lies in the temp folder and holds text, not image data.
    const QString file = temp.path() + QStringLiteral("/broken.gif");
    writeFile(file, "no picture here");
    dialogs.expectOpen(file);
    get<QPushButton>(image_panel::ChooseFileButton)->click();
    EXPECT_EQ(get<QLineEdit>(image_panel::ChosenFileBox)->text(), file);
    EXPECT_TRUE(get<QLineEdit>(image_panel::RelativePathBox)->text().isEmpty());
    EXPECT_FALSE(showsPicture());
    get<QPushButton>(image_panel::ShowPictureButton)->click();
    EXPECT_FALSE(picture()->isHidden());
    // Shown but empty here, rather than keeping the red picture loaded by an earlier test's
    // window.
    EXPECT_TRUE(picture()->pixmap().isNull()) << "an empty preview, not an old picture";
}

TEST_F(PanelViewsTest, TheTablePanelSwitchesBetweenItsExplanationAndItsData)
{
    start();
    w().commands.invoke(advanced_menu::MakeTable);
    QWidget* explanation = get<QWidget>(table_panel::Explanation);
    auto* data = get<QPlainTextEdit>(table_panel::DataBox);
    // Text put in before the switch must survive the change of view.
    data->setPlainText(QStringLiteral("古い表"));
    get<QPushButton>(table_panel::ShowDataButton)->click();
    EXPECT_FALSE(data->isHidden());
    EXPECT_TRUE(explanation->isHidden());
    EXPECT_EQ(data->toPlainText(), QStringLiteral("古い表"));
    get<QPushButton>(table_panel::ShowExplanationButton)->click();
    EXPECT_TRUE(data->isHidden());
    EXPECT_FALSE(explanation->isHidden());
    get<QPushButton>(table_panel::SampleRowsButton)->click();
    EXPECT_FALSE(data->isHidden());
    // The box's text is turned to CR LF line ends before it is compared with the generator's
    // sample.
    EXPECT_EQ(toCrLf(data->toPlainText()), gen::sampleTableText()) << "the sample replaces what the box held";
    get<QPushButton>(table_panel::ClearDataButton)->click();
    EXPECT_TRUE(data->toPlainText().isEmpty());
    EXPECT_FALSE(data->isHidden());
}

TEST_F(PanelViewsTest, TheMiniPanelsButtonInsertsATitleUntilTheFramesWizardIsOpened)
{
    start();
    // An empty TITLE element gives the run button a place to insert into.
    w().ws.currentEditor()->setText(QStringLiteral("<HTML><HEAD><TITLE></TITLE></HEAD></HTML>"));
    get<QLineEdit>(title_panel::TitleBox)->setText(QStringLiteral("題"));
    get<QPushButton>(mini_panel::RunButton)->click();
    EXPECT_EQ(w().ws.currentEditor()->text(), QStringLiteral("<HTML><HEAD><TITLE>題</TITLE></HEAD></HTML>"));
    w().commands.invoke(advanced_menu::MakeFrames);
    // Once the frames wizard has been opened, the same button leaves the page unchanged.
    get<QPushButton>(mini_panel::RunButton)->click();
    EXPECT_EQ(w().ws.currentEditor()->text(), QStringLiteral("<HTML><HEAD><TITLE>題</TITLE></HEAD></HTML>"));
}

// Every panel button that picks a file for the page starts its dialog in the page's folder, however
// the page was opened: from the command line, as a project's document, or with 開く. The program's
// own folder is the working folder after a start, so a dialog without a folder would start there.
TEST_F(PanelViewsTest, FileButtonsStartInTheCurrentPagesFolder)
{
    const QString site = temp.path() + QStringLiteral("/site");
    QDir().mkpath(site);
    const QString page = site + QStringLiteral("/page.html");
    writeFile(page, "<P>abc</P>\r\n");
    // The project file names the page by its absolute path on one CR LF line.
    writeFile(site + QStringLiteral("/proj.tur"), (page + QStringLiteral("\r\n")).toUtf8());

    const std::function<void()> buttons[] = {
        [&] { get<QPushButton>(image_panel::ChooseFileButton)->click(); },
        [&] { get<QPushButton>(background_sound_panel::ChooseFileButton)->click(); },
        [&] { get<QPushButton>(movie_panel::ChooseFileButton)->click(); },
        [&] { get<QPushButton>(background_image_panel::ChooseFileButton)->click(); },
        [&] {
            // Selects the first three characters of the page, "<P>", before the link-target
            // command is pressed.
            w().ws.currentEditor()->select(0, 3);
            w().dispatcher.press(ExecuteButton::ChooseLinkTarget);
        },
    };
    struct Opening {
        const char* how;
        std::function<void()> open;
    };
    const Opening openings[] = {
        {"command line", [&] { start(page); }},
        {"project", [&] { start(site + QStringLiteral("/proj.tur")); }},
        {"開く",
         [&] {
             start();
             dialogs.expectOpen(page);
             w().commands.invoke(file_menu::OpenInCurrentTab);
         }},
    };
    for (const Opening& o : openings) {
        o.open();
        ASSERT_EQ(w().ws.current().fileName, QStringLiteral("page.html")) << o.how;
        for (size_t b = 0; b < std::size(buttons); ++b) {
            // Counting before each press checks that this button alone added exactly one request.
            const size_t asked = dialogs.fileRequests().size();
            // Each dialog is cancelled, so no button changes the page or a later button's starting
            // folder.
            dialogs.expectOpen(std::nullopt);
            buttons[b]();
            ASSERT_EQ(dialogs.fileRequests().size(), asked + 1) << o.how << " button " << b;
            // Compared as QDir, so two spellings of the same folder are equal.
            EXPECT_EQ(QDir(dialogs.fileRequests().back().directory), QDir(site)) << o.how << " button " << b;
        }
        // The window must close before the next opening starts a new one; a failed quit stops the
        // loop.
        ASSERT_TRUE(quit()) << o.how;
    }
}
