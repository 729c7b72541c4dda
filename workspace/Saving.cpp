#include "workspace/DocumentFiles.h"

#include "platform/Dialogs.h"
#include "platform/FileMessages.h"
#include "platform/RichEdit.h"
#include "platform/TextRules.h"
#include "workspace/CrashCopies.h"
#include "workspace/PathHelpers.h"
#include "workspace/Workspace.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString NotSaved = QStringLiteral("データーは保存されませんでした。");
const QString NotSavedAs = QStringLiteral("データｰは保存されませんでした");

// What a document holds, by its file name.
enum class DocumentKind { Page, Stylesheet, Text };

DocumentKind kindOf(const QString& fileName)
{
    const QString low = textrules::asciiLower(textrules::trimBlanks(fileName));
    if (low.endsWith(QLatin1String(".css")))
        return DocumentKind::Stylesheet;
    if (low.endsWith(QLatin1String(".txt")))
        return DocumentKind::Text;
    return DocumentKind::Page;
}

// The save dialog's filter: the document's own kind first, every file last.
QString saveFilter(DocumentKind kind)
{
    const QString html = QStringLiteral("HTMLファイル (*.html)|*.html|");
    const QString css = QStringLiteral("&CSSファイル (*.css)|*.css|");
    const QString text = QStringLiteral("テキストファイル(*.txt)|*.txt|");
    const QString all = QStringLiteral("全てのファイル (*.*)|*.*|");
    switch (kind) {
    case DocumentKind::Stylesheet: return css + html + text + all;
    case DocumentKind::Text: return text + html + css + all;
    case DocumentKind::Page: break;
    }
    return html + css + text + all;
}

// The chosen name with the extension of the document's kind added, unless it ends in one that
// stays: html, htm and css always, txt for a text.
QString withExtension(const QString& name, DocumentKind kind)
{
    const QString low = textrules::asciiLower(name);
    if (low.endsWith(QStringLiteral("html")) || low.endsWith(QStringLiteral("htm"))
        || low.endsWith(QStringLiteral("css")))
        return name;
    switch (kind) {
    case DocumentKind::Stylesheet: return name + QStringLiteral(".css");
    case DocumentKind::Text:
        return low.endsWith(QStringLiteral(".txt")) ? name : name + QStringLiteral(".txt");
    case DocumentKind::Page: break;
    }
    return name + QStringLiteral(".html");
}

// The user's documents folder, or the home folder when there is none.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

bool isInside(const QString& folder, const QString& outer)
{
    const QString f = QDir::cleanPath(QDir(folder).absolutePath());
    const QString o = QDir::cleanPath(QDir(outer).absolutePath());
    return f == o || f.startsWith(o + QLatin1Char('/'));
}

bool sameFolder(const QString& a, const QString& b)
{
    return QDir::cleanPath(QDir(a).absolutePath()) == QDir::cleanPath(QDir(b).absolutePath());
}

// The folders where a document lands when no page had a folder when it was made: the program's
// folder and its data files' folder.
bool isProgramsOwnFolder(const QString& folder, const QString& programFolder)
{
    return sameFolder(folder, programFolder) || sameFolder(folder, programFolder + QStringLiteral("/resource"));
}

// A document that was never on disk and lies in one of those folders only because no page had
// a folder of the user's when it was made.
bool placedByProgram(const Document& d, const QString& programFolder)
{
    return d.diskPath.isEmpty() && isProgramsOwnFolder(d.folder, programFolder);
}

} // namespace

QString DocumentFiles::savedText(int n) const
{
    QString text = expandedText(ws.doc(n));
    if (!text.endsWith(CrLf))
        text += CrLf;
    return text;
}

DocumentFiles::WriteOutcome DocumentFiles::writeDocument(int n, const QString& path, Replacing replacing,
                                                         const QString& failureMessage)
{
    TextWriteResult r;
    const WriteOutcome outcome = writeDocumentFile(n, path, replacing, &r);
    if (outcome != WriteOutcome::Failed)
        return outcome;
    QString detail;
    if (!r.unencodable.isEmpty())
        detail = QStringLiteral("「") + r.unencodable + QStringLiteral("」は ") + encodingDisplayName(ws.doc(n).encoding)
            + QStringLiteral(" で保存できない文字です。");
    else if (r.problem != FileProblem::None)
        detail = writeProblemDetail(r.problem);
    else
        detail = QStringLiteral("フォルダーがあるか、書き込めるか、ほかのプログラムが使っていないかを確かめてください。");
    ws.dlg.message(failureMessage + CrLf + detail + CrLf + path);
    return outcome;
}

DocumentFiles::WriteOutcome DocumentFiles::saveDocument(int n, Replacing replacing)
{
    Document& d = ws.doc(n);
    d.fileName = fileNameOf(d.fileName);
    const WriteOutcome outcome = writeDocument(n, d.folder + QLatin1Char('/') + d.fileName, replacing, NotSaved);
    if (outcome == WriteOutcome::Written)
        setWorkingFolder(ws.doc(n).folder);
    return outcome;
}

bool DocumentFiles::needsNameFromUser(int n) const
{
    const Document& d = ws.doc(n);
    // A document that was never named would be written under the name of its temporary page,
    // one that the program placed would be written among the program's own files.
    return isOwnTempPageName(fileNameOf(d.fileName)) || placedByProgram(d, ws.state.programFolder);
}

QString DocumentFiles::usersSaveFolder() const
{
    for (int i = 0; i < ws.documentCount(); ++i) {
        const Document& d = ws.doc(i);
        if (!d.diskPath.isEmpty() && !isProgramsOwnFolder(d.folder, ws.state.programFolder))
            return d.folder;
    }
    return documentsFolder();
}

bool DocumentFiles::save()
{
    return saveAsSaveDoes(ws.currentIndex()) == WriteOutcome::Written;
}

DocumentFiles::WriteOutcome DocumentFiles::saveAsSaveDoes(int n)
{
    Document& d = ws.doc(n);
    if (textrules::trimBlanks(d.fileName).isEmpty()) {
        const auto answer = ws.dlg.inputText(QStringLiteral("ファイル名を入れてください。"));
        const QString name = answer ? textrules::trimBlanks(*answer) : QString();
        if (name.isEmpty())
            return WriteOutcome::Declined;
        d.fileName = name;
        if (textrules::asciiUpper(d.fileName.right(5)) != QStringLiteral(".HTML"))
            d.fileName += QStringLiteral(".HTML");
    }
    if (needsNameFromUser(n))
        return saveUnderChosenName(n);
    return saveDocument(n);
}

bool DocumentFiles::saveAs()
{
    return saveDocumentAs(ws.currentIndex());
}

bool DocumentFiles::saveDocumentAs(int n)
{
    return saveUnderChosenName(n) == WriteOutcome::Written;
}

DocumentFiles::WriteOutcome DocumentFiles::saveUnderChosenName(int n)
{
    Document& d = ws.doc(n);
    const DocumentKind kind = kindOf(d.fileName);
    FileDialogRequest request;
    request.title = QStringLiteral("名前を付けて保存");
    request.filter = saveFilter(kind);
    // A document that was never named is offered no temporary page's name, and no place in the
    // program's own folder: it starts where the user saves pages.
    if (isOwnTempPageName(fileNameOf(d.fileName))) {
        const bool usersFolder = !d.folder.isEmpty() && !isInside(d.folder, ws.state.programFolder);
        request.directory = usersFolder ? d.folder : usersSaveFolder();
    } else {
        request.fileName = fileNameOf(d.fileName);
        request.directory = placedByProgram(d, ws.state.programFolder) ? usersSaveFolder() : d.folder;
    }
    const auto chosen = ws.dlg.getSaveFileName(request);
    if (!chosen) {
        ws.dlg.message(NotSavedAs);
        return WriteOutcome::Declined;
    }
    QString name = textrules::trimBlanks(*chosen);
    if (name.isEmpty())
        return WriteOutcome::Declined;
    name = withExtension(name, kind);
    // The document takes the new name only once it has been written there.
    const WriteOutcome outcome = writeDocument(n, name, Replacing::ChosenInDialog, NotSavedAs);
    if (outcome != WriteOutcome::Written)
        return outcome;
    ws.askBeforeQuitting = true;
    ws.nameDocument(n, folderOf(name), fileNameOf(name));
    deleteTempPagesIn(d.folder, name);
    setWorkingFolder(d.folder);
    return outcome;
}

void DocumentFiles::deleteTempPagesIn(const QString& folder, const QString& keep)
{
    ws.copies.deletePagesIn(folder, keep);
}

void DocumentFiles::saveAll()
{
    for (int i = 0; i < ws.documentCount(); ++i) {
        Document& d = ws.doc(i);
        if (!d.modified)
            continue;
        if (needsNameFromUser(i)) {
            if (!saveDocumentAs(i))
                return;
            continue;
        }
        // A file that the user keeps as it is, or that another document holds, is left out; the
        // others are saved all the same.
        const WriteOutcome outcome = saveDocument(i);
        if (outcome == WriteOutcome::Failed)
            return;
        if (outcome == WriteOutcome::Written && !skipRecentFiles)
            addRecentFile(filePathOf(ws.doc(i)));
    }
}
