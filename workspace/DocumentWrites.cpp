#include "workspace/DocumentFiles.h"

#include "platform/Dialogs.h"
#include "platform/FileMessages.h"
#include "platform/FileStamp.h"
#include "platform/SharedConstants.h"
#include "workspace/CrashCopies.h"
#include "workspace/PathHelpers.h"
#include "workspace/Workspace.h"

#include <QFileInfo>

namespace {

const QString SameNameQuestion = QStringLiteral("同じ名前のファイルが既にあります、上書きしますか？");
const QString ChangedQuestion
    = QStringLiteral("このファイルは、開いた後でほかのプログラムによって書き換えられています。上書きしますか？");

// Before a page's source that the live browser put in place of the text replaces the file.
QString pageSourceQuestion(const QString& page, const QString& path)
{
    return QStringLiteral("このテキストは、ブラウザーで表示したページ「") + page + QStringLiteral("」のソースで置き換えられています。")
        + CrLf + QStringLiteral("このページのソースでファイルを上書きしますか？") + CrLf + path + linkDestinationLine(path);
}

// Whether a write to path would replace something: a file, or a symbolic link to nothing, which
// the write would follow to make a file where it leads.
bool nameIsTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() || (info.isSymLink() && !info.exists());
}

} // namespace

bool DocumentFiles::refusedAsForeignLink(const QString& path)
{
    const QString link = foreignLinkOn(path);
    if (link.isEmpty())
        return false;
    ws.dlg.message(foreignLinkMessage(path, link));
    return true;
}

bool DocumentFiles::heldByAnotherDocument(int n, const QString& path)
{
    const int holder = ws.documentHoldingFile(path, n);
    if (holder < 0)
        return false;
    ws.dlg.message(QStringLiteral("「") + path + QStringLiteral("」は ") + QString::number(holder + 1)
                   + QStringLiteral("番目のファイル（") + fileNameOf(ws.doc(holder).fileName)
                   + QStringLiteral("）として開いているので、この名前は使えません。"));
    return true;
}

bool DocumentFiles::mayWriteDocumentFile(int n, const QString& path, Replacing replacing)
{
    if (heldByAnotherDocument(n, path) || refusedAsForeignLink(path))
        return false;
    // Nothing is replaced where no file is; a folder in the way makes the write fail and say so.
    if (!nameIsTaken(path))
        return true;
    const Document& d = ws.doc(n);
    const FileStamp now = fileStampOf(path);
    const bool ownFile = !d.diskPath.isEmpty() && now.sameFileAs(fileStampOf(d.diskPath));
    if (ownFile && !d.textFromPage.isEmpty() && !askToReplace(ws.dlg, pageSourceQuestion(d.textFromPage, path)))
        return false;
    if (ownFile && now != d.diskStamp)
        return askToReplace(ws.dlg, ChangedQuestion + CrLf + path + linkDestinationLine(path));
    switch (replacing) {
    case Replacing::Ask: return ownFile || askToReplace(ws.dlg, SameNameQuestion + CrLf + path + linkDestinationLine(path));
    case Replacing::ChosenInDialog: return askToReplace(ws.dlg, SameNameQuestion + linkDestinationLine(path));
    case Replacing::AskedAlready: break;
    }
    return true;
}

DocumentFiles::WriteOutcome DocumentFiles::writeDocumentFile(int n, const QString& path, Replacing replacing,
                                                             TextWriteResult* failure)
{
    if (!mayWriteDocumentFile(n, path, replacing))
        return WriteOutcome::Declined;
    const Document& d = ws.doc(n);
    const TextWriteResult r = writeTextFile(path, savedText(n), d.encoding, isHtmlFileName(path), d.lineEnds);
    if (!r.ok) {
        if (failure)
            *failure = r;
        return WriteOutcome::Failed;
    }
    ws.copies.fileSavedByUser(path);
    ws.copies.dropFallbackPage(n);
    Document& written = ws.doc(n);
    written.diskPath = path;
    written.diskStamp = fileStampOf(path);
    written.textFromPage.clear();
    ws.markSaved(n);
    return WriteOutcome::Written;
}

bool DocumentFiles::mayReplaceFiles(const QStringList& paths, const QString& whenNo)
{
    // A link that may not be followed is refused before anything is asked or written.
    for (const QString& path : paths) {
        if (refusedAsForeignLink(path))
            return false;
    }
    QStringList existing;
    QString named;
    for (const QString& path : paths) {
        if (nameIsTaken(path) && !existing.contains(path)) {
            existing << path;
            named += CrLf + path + linkDestinationLine(path);
        }
    }
    if (existing.isEmpty())
        return true;
    return askToReplace(ws.dlg, SameNameQuestion + named + CrLf + whenNo);
}
