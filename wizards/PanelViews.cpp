/*
 * Runs the image panel's file choice and picture preview, and the table panel's switch between its
 * explanation and its data box. The constructor connects the buttons. chooseImageFile fills the
 * chosen file box, shows a preview and sets the relative path box that Generators::insertImage
 * later reads. Every table button goes through showTableView, which shows exactly one of the data
 * box and the explanation.
 */
#include "wizards/PanelViews.h"

#include "platform/ControlRegistry.h"
#include "platform/Dialogs.h"
#include "wizards/AdvancedPanelControls.h"
#include "wizards/EasyPanelControls.h"
#include "wizards/PanelTexts.h"
#include "wizards/generators/RelativePath.h"
#include "wizards/generators/TableGenerator.h"
#include "workspace/Workspace.h"
#include "wizards/AdvancedPanelInputs.h"

#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

PanelViews::PanelViews(Workspace& workspace, ControlRegistry& controlRegistry)
    : ws(workspace)
    , controls(controlRegistry)
{
    connect(controls.get<QPushButton>(image_panel::ChooseFileButton), &QPushButton::clicked, this, [this] { chooseImageFile(); });
    connect(controls.get<QPushButton>(image_panel::ShowPictureButton), &QPushButton::clicked, this, &PanelViews::togglePicture);
    connect(controls.get<QPushButton>(table_panel::ShowExplanationButton), &QPushButton::clicked, this,
            &PanelViews::showTableExplanation);
    connect(controls.get<QPushButton>(table_panel::ShowDataButton), &QPushButton::clicked, this, &PanelViews::showTableData);
    connect(controls.get<QPushButton>(table_panel::ClearDataButton), &QPushButton::clicked, this, &PanelViews::clearTableData);
    connect(controls.get<QPushButton>(table_panel::SampleRowsButton), &QPushButton::clicked, this, &PanelViews::showSampleRows);
}

// Returns false and clears the label when the file cannot be read as an image, which includes an
// empty path.
bool PanelViews::showPicture(const QString& file)
{
    auto* picture = controls.get<QLabel>(image_panel::Picture);
    QImageReader reader(file);
    const QImage image = reader.read();
    if (image.isNull()) {
        picture->clear();
        return false;
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    // A large picture is shown whole, made smaller.
    if (pixmap.width() > picture->width() || pixmap.height() > picture->height())
        pixmap = pixmap.scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture->setPixmap(pixmap);
    return true;
}

bool PanelViews::chooseImageFile()
{
    FileDialogRequest request;
    request.title = QStringLiteral("画像ファイルの設定");
    request.filter = paneltext::imageFilesFilter();
    request.directory = ws.current().folder;
    const auto chosen = ws.dlg.getOpenFileName(request);
    // Cancelling returns false and leaves every box as it was.
    if (!chosen || chosen->isEmpty())
        return false;
    controls.get<QLineEdit>(image_panel::ChosenFileBox)->setText(*chosen);
    auto* relative = controls.get<QLineEdit>(image_panel::RelativePathBox);
    auto* picture = controls.get<QWidget>(image_panel::Picture);
    auto* toggle = controls.get<QPushButton>(image_panel::ShowPictureButton);
    // An unreadable file stays in the chosen box, but the relative path is emptied and the
    // picture's visibility is not changed; this still counts as a choice.
    if (!showPicture(*chosen)) {
        relative->clear();
        return true;
    }
    picture->show();
    picture->raise();
    toggle->setText(QStringLiteral("画像非表示"));
    // The path is made relative to the current document's folder.
    relative->setText(gen::MakeRelativePath(*chosen, ws.current().folder));
    return true;
}

void PanelViews::togglePicture()
{
    auto* picture = controls.get<QWidget>(image_panel::Picture);
    auto* toggle = controls.get<QPushButton>(image_panel::ShowPictureButton);
    // The button's label always names the opposite of the picture's current state.
    if (picture->isHidden()) {
        toggle->setText(QStringLiteral("画像非表示"));
        // The picture of the file chosen in this panel; nothing when it cannot be read.
        showPicture(controls.get<QLineEdit>(image_panel::ChosenFileBox)->text());
        picture->show();
        picture->raise();
    } else {
        picture->hide();
        toggle->setText(QStringLiteral("画像表示"));
    }
}

void PanelViews::showTableView(bool data)
{
    auto* explanation = controls.get<QWidget>(table_panel::Explanation);
    // True shows the data box and hides the explanation; false does the reverse.
    controls.get<QPlainTextEdit>(table_panel::DataBox)->setVisible(data);
    explanation->setVisible(!data);
}

void PanelViews::showTableExplanation()
{
    showTableView(false);
}

void PanelViews::showTableData()
{
    showTableView(true);
}

void PanelViews::clearTableData()
{
    // Clearing and loading sample rows switch to the data view first, so the result is visible.
    showTableView(true);
    controls.get<QPlainTextEdit>(table_panel::DataBox)->clear();
}

void PanelViews::showSampleRows()
{
    showTableView(true);
    controls.get<QPlainTextEdit>(table_panel::DataBox)->setPlainText(gen::sampleTableText());
}
