/*
 * Qt versions of the program's dialogs: message boxes, text input, file, font, colour and printer
 * dialogs, each parented to parent_. Every one holds a UsualCursorWhileAsking while it is open, so
 * a question asked during BusyCursor work shows the arrow and its answer gets past the input that
 * is otherwise dropped. Old-style filter strings are rewritten into Qt's form before a file dialog
 * is built. Qt's own file dialog is given the Japanese locale and a proxy model that writes sizes,
 * kinds and dates in Japanese, then its columns and width are widened to fit.
 * useJapaneseStandardDialogs sets the same locale as the default and installs Qt's own Japanese
 * strings.
 */
#include "platform/Dialogs.h"

#include "platform/BusyCursor.h"
#include "platform/EditorFontDialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QColorDialog>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <algorithm>

QString applicationTitle()
{
    return QStringLiteral("Pelmor");
}

// The one locale every dialog here formats with, and the default locale set by
// useJapaneseStandardDialogs.
QLocale dialogLocale()
{
    return QLocale(QLocale::Japanese, QLocale::Japan);
}

// Sets the default locale on every call but installs the translator at most once, remembered in
// the static. A failed load deletes the translator and answers false, leaving the static null, so
// a later call tries again.
bool useJapaneseStandardDialogs()
{
    static QTranslator* installed = nullptr;
    QLocale::setDefault(dialogLocale());
    if (installed)
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(dialogLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

// Pairs of description and patterns, split on '|'. For example, "Text (*.txt)|*.txt;*.log|All|*.*"
// gives "Text (*.txt *.log);;All (*)". Ampersands are dropped from descriptions, and a trailing
// bracket group is replaced by the real patterns.
QString qtFilterFromOld(const QString& oldFilter)
{
    const QStringList parts = oldFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(QLatin1Char('&'));
        // Qt separates the patterns of one entry by blanks; "*.*" meant every file.
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QStringLiteral("*.*"))
                pattern = QStringLiteral("*");
        }
        const QString list = patterns.join(QLatin1Char(' '));
        // The patterns a description shows in brackets at its end are the ones Qt reads: they
        // are the entry's own, written Qt's way.
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        // Cutting at the '(' keeps the blank before it, so "Text (*.txt)" becomes "Text " and no
        // second blank is added.
        if (description.endsWith(QLatin1Char(')')) && open >= 0)
            description = description.left(open);
        else if (!description.isEmpty())
            description += QLatin1Char(' ');
        filters << description + QLatin1Char('(') + list + QLatin1Char(')');
    }
    // A string with no '|' at all, such as "*.txt", is passed to Qt as it stands. An odd trailing
    // part that follows complete pairs is dropped.
    if (parts.size() % 2 == 1 && !parts.last().isEmpty() && filters.isEmpty())
        filters << parts.last();
    return filters.join(QStringLiteral(";;"));
}

bool askToReplace(Dialogs& dialogs, const QString& prompt)
{
    // No is the default button, so Enter alone never agrees to replace.
    return dialogs.message(prompt, MsgButtons::YesNo, QString(), MsgIcon::None, MsgDefault::No) == MsgResult::Yes;
}

MsgResult QtDialogs::message(const QString& prompt, MsgButtons buttons, const QString& title, MsgIcon icon,
                             MsgDefault defaultButton)
{
    const UsualCursorWhileAsking usualCursor;
    QMessageBox box(parent_);
    box.setWindowTitle(title.isEmpty() ? applicationTitle() : title);
    box.setText(prompt);
    switch (icon) {
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::None: break;
    }
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* ok = nullptr;
    switch (buttons) {
    case MsgButtons::OK:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setEscapeButton(ok);
        break;
    case MsgButtons::YesNo:
        yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
        box.setEscapeButton(no);
        break;
    case MsgButtons::YesNoCancel:
        yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
        cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
        break;
    }
    // No is the default only when it was asked for and a No button exists; otherwise Yes, or OK
    // when there is no Yes.
    box.setDefaultButton(defaultButton == MsgDefault::No && no ? no : (yes ? yes : ok));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // A box with only OK answers OK however it was closed.
    if (buttons == MsgButtons::OK)
        return MsgResult::OK;
    if (clicked && clicked == yes)
        return MsgResult::Yes;
    // With Cancel offered, anything but Yes or No (Cancel, Escape, closing the window) counts as
    // Cancel. With Yes and No only, anything but Yes counts as No.
    if (buttons == MsgButtons::YesNoCancel && clicked != no)
        return MsgResult::Cancel;
    return MsgResult::No;
}

std::optional<QString> QtDialogs::inputText(const QString& prompt, const QString& title, const QString& defaultText)
{
    const UsualCursorWhileAsking usualCursor;
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(title.isEmpty() ? applicationTitle() : title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("キャンセル"));
    // Cancelling gives no value; accepting an empty field gives an empty string.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

namespace {

// For example, directory "/home/a" and file name "b.txt" give "/home/a/b.txt". An absolute file
// name is used alone, and with no file name the directory is used alone.
QString startPath(const FileDialogRequest& request)
{
    if (request.fileName.isEmpty())
        return request.directory;
    QFileInfo info(request.fileName);
    if (info.isAbsolute() || request.directory.isEmpty())
        return request.fileName;
    return request.directory + QLatin1Char('/') + request.fileName;
}

} // namespace

namespace {

// The file list of Qt's own file dialog with its sizes, kinds and dates in Japanese: the model
// behind it writes them in the system's locale, and Qt's Japanese translations have no word for
// a folder.
class JapaneseFileDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    enum Column { Name, Size, Kind, Modified };

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the shown text of the size, kind and date columns is rewritten. Names, icons and
        // other roles come from the source model unchanged.
        if (role != Qt::DisplayRole || index.column() == Name)
            return QIdentityProxyModel::data(index, role);
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        switch (index.column()) {
        case Size:
            // Folders show no size. Files show one decimal in the traditional format, which counts
            // in steps of 1024.
            return info.isDir() ? QString() : dialogLocale().formattedDataSize(info.size(), 1, QLocale::DataSizeTraditionalFormat);
        case Kind:
            if (info.isDir())
                return QStringLiteral("フォルダー");
            // A file keeps the kind text that the source model gives it.
            return QIdentityProxyModel::data(index, role);
        case Modified:
            return dialogLocale().toString(info.lastModified(), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

// Wide enough for a header or a sample entry, whichever is wider, and never narrower than now.
void widenColumn(QTreeView* view, int column, const QString& sample)
{
    QHeaderView* header = view->header();
    const QString title = view->model()->headerData(column, Qt::Horizontal).toString();
    // Room for the sort arrow beside a title and the margins of an entry.
    const int wanted = std::max(header->fontMetrics().horizontalAdvance(title) + 24, view->fontMetrics().horizontalAdvance(sample) + 16);
    // Takes the larger of the current and wanted widths, so a column that is already wider stays
    // as it is.
    header->resizeSection(column, std::max(header->sectionSize(column), wanted));
}

// Qt's own file dialog, in Japanese throughout; a native dialog speaks the desktop's language.
void prepareFileDialog(QFileDialog& dialog, const QString& startPath)
{
    dialog.setLocale(dialogLocale());
    const QFileInfo start(startPath);
    // Any start path that is not a directory, including a file that does not exist yet, opens its
    // parent and preselects its name.
    if (!startPath.isEmpty() && !start.isDir()) {
        dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    } else if (!startPath.isEmpty()) {
        dialog.setDirectory(startPath);
    }
    // The dialog is the proxy's parent, so the proxy goes with the dialog.
    dialog.setProxyModel(new JapaneseFileDetails(&dialog));
    // When no child named "treeView" is found, the columns and the dialog width are left as they
    // are.
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const QLocale japanese = dialogLocale();
        // Sample values near the longest each column is likely to show, so later entries fit
        // without the column being resized.
        widenColumn(view, JapaneseFileDetails::Size, japanese.formattedDataSize(1023LL * 1024 * 1024, 1, QLocale::DataSizeTraditionalFormat));
        widenColumn(view, JapaneseFileDetails::Kind, QStringLiteral("フォルダー HTML 文書"));
        widenColumn(view, JapaneseFileDetails::Modified, japanese.toString(QDateTime(QDate(2000, 12, 31), QTime(23, 59)), QLocale::ShortFormat));
        // Once shown, the dialog widens, within its screen, until the list shows every column.
        QTimer::singleShot(0, &dialog, [&dialog, view] {
            const int missing = view->header()->length() - view->viewport()->width();
            if (missing <= 0)
                return;
            // The extra four pixels leave room beyond the bare header length; the screen's
            // available width caps the result.
            int width = dialog.width() + missing + 4;
            if (const QScreen* screen = dialog.screen())
                width = std::min(width, screen->availableGeometry().width());
            dialog.resize(width, dialog.height());
        });
    }
}

std::optional<QString> chosenFile(QFileDialog& dialog)
{
    // Cancelling, or accepting with no name or an empty name, gives no value; otherwise only the
    // first selected file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty() || dialog.selectedFiles().first().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace

std::optional<QString> QtDialogs::getOpenFileName(const FileDialogRequest& request)
{
    const UsualCursorWhileAsking usualCursor;
    QFileDialog dialog(parent_, request.title, QString(), qtFilterFromOld(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    prepareFileDialog(dialog, startPath(request));
    return chosenFile(dialog);
}

std::optional<QString> QtDialogs::getSaveFileName(const FileDialogRequest& request)
{
    const UsualCursorWhileAsking usualCursor;
    // The caller asks its own overwrite question.
    QFileDialog dialog(parent_, request.title, QString(), qtFilterFromOld(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    prepareFileDialog(dialog, startPath(request));
    return chosenFile(dialog);
}

std::optional<FontChoice> QtDialogs::getFont(const FontChoice& initial, bool fixedPitchOnly)
{
    const UsualCursorWhileAsking usualCursor;
    // The editor's fonts: only the monospace fonts that hold Japanese, starting with the font
    // given, in its own style.
    if (fixedPitchOnly) {
        EditorFontDialog dialog(initial, parent_);
        // A dialog accepted without a font name is treated as cancelled.
        if (dialog.exec() != QDialog::Accepted || dialog.choice().name.isEmpty())
            return std::nullopt;
        return dialog.choice();
    }
    QFont font(initial.name);
    // A size of zero or less in the initial choice starts the dialog at 12 points.
    font.setPointSizeF(initial.size > 0 ? initial.size : 12);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent_);
    if (!ok)
        return std::nullopt;
    FontChoice result;
    result.name = chosen.family();
    result.size = chosen.pointSizeF();
    result.bold = chosen.bold();
    result.italic = chosen.italic();
    // Underline is read from the chosen font, along with the family, size, bold and italic.
    result.underline = chosen.underline();
    return result;
}

std::optional<QColor> QtDialogs::getColour(const QColor& initial)
{
    const UsualCursorWhileAsking usualCursor;
    const QColor c = QColorDialog::getColor(initial, parent_);
    // QColorDialog returns an invalid colour when cancelled, and that becomes no value.
    if (!c.isValid())
        return std::nullopt;
    return c;
}

bool QtDialogs::setUpPrinter(QPrinter& printer, const PrinterRequest& request)
{
    const UsualCursorWhileAsking usualCursor;
    QPrintDialog dialog(&printer, parent_);
    dialog.setWindowTitle(request.title);
    // Printing to a file is always offered.
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile;
    if (request.selectionOption) {
        options |= QAbstractPrintDialog::PrintSelection;
        // The selection range is set on the printer before the dialog opens, so it stays on the
        // printer even when the dialog is cancelled.
        printer.setPrintRange(QPrinter::Selection);
    }
    dialog.setOptions(options);
    // Only the accept state is returned; the settings the user chose are written into the printer.
    return dialog.exec() == QDialog::Accepted;
}
