#include "workspace/CrashCopies.h"

#include "platform/Dialogs.h"
#include "platform/FileBytes.h"
#include "platform/RichEdit.h"
#include "platform/SharedConstants.h"
#include "platform/TextRules.h"
#include "workspace/Document.h"
#include "workspace/PageText.h"
#include "workspace/PathHelpers.h"
#include "workspace/ProgramState.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// A stylesheet has no preview, so no temporary page: its copy is one of its own.
bool isStylesheet(const Document& d)
{
    return isStylesheetFileName(d.fileName);
}

} // namespace

CrashCopies::CrashCopies(CrashCopyDocuments& documents, ProgramState& state, Dialogs& dialogs, int pageDelayMs)
    : pages(state.settings)
    , documents_(documents)
    , state_(state)
    , dlg_(dialogs)
{
    pageTimer_.setSingleShot(true);
    pageTimer_.setInterval(pageDelayMs);
    connect(&pageTimer_, &QTimer::timeout, this, [this] { writeDirtyCopies(); });
    pages.settingsFile = state_.iniPath();
    pages.setFallbackFolder(state_.fallbackPagesFolder);
    // Other windows write the same settings file: the record of page folders keeps theirs.
    state_.ini.beforeWrite = [this](const QString& iniPath) { pages.mergeRecordedFolders(iniPath); };
    pages.persist = [this] {
        if (!state_.ini.writeFile(state_.iniPath()) && !persistFailureShown_) {
            persistFailureShown_ = true;
            dlg_.message(QStringLiteral("設定ファイルが書き込めませんでした。プログラムが異常終了したときに、入力中のデータｰを復活できないことがあります。")
                         + CrLf + state_.iniPath());
        }
    };
}

CrashCopies::~CrashCopies()
{
    state_.ini.beforeWrite = nullptr;
}

QString CrashCopies::tempPagePath(int n)
{
    const QString path = pagePathOf(n);
    writeWaitingPage(n, path);
    return path;
}

QString CrashCopies::pagePathOf(int n)
{
    Document& d = documents_.doc(n);
    const QString folder = QFileInfo(d.folder.isEmpty() ? state_.programFolder : d.folder).absoluteFilePath();
    if (!d.tempPage.isEmpty() && QFileInfo(d.tempPage).absolutePath() == folder && pages.mayWrite(d.tempPage))
        return d.tempPage;
    d.tempPage = pages.choosePath(folder, n, pagesOfOthers(d));
    return d.tempPage;
}

QString CrashCopies::stylesheetCopyPathOf(int n)
{
    Document& d = documents_.doc(n);
    const QString folder = QFileInfo(d.folder.isEmpty() ? state_.programFolder : d.folder).absoluteFilePath();
    const QString copy = stylesheetCopyOf(d);
    if (!copy.isEmpty() && QFileInfo(copy).absolutePath() == folder && pages.mayWrite(copy))
        return copy;
    const QString chosen = pages.choosePath(folder, n, pagesOfOthers(d), CopyName::StylesheetCopy);
    stylesheetCopies_.insert(&d, chosen);
    return chosen;
}

QStringList CrashCopies::copiesOf(const Document& d) const
{
    QStringList copies;
    for (const QString& page : {d.tempPage, d.fallbackPage, stylesheetCopyOf(d)}) {
        if (!page.isEmpty())
            copies << page;
    }
    return copies;
}

QSet<QString> CrashCopies::pagesOfOthers(const Document& d) const
{
    QSet<QString> pagesOfOthers;
    for (int i = 0; i < documents_.documentCount(); ++i) {
        const Document& other = documents_.doc(i);
        if (&other == &d)
            continue;
        for (const QString& page : copiesOf(other))
            pagesOfOthers.insert(page);
    }
    return pagesOfOthers;
}

bool CrashCopies::writeFallbackPage(int n, const QString& text)
{
    Document& d = documents_.doc(n);
    if (!pages.prepareFallbackFolder())
        return false;
    const bool stylesheet = isStylesheet(d);
    // A copy of the other kind (the document was renamed since) is no copy of what it is now.
    if (!d.fallbackPage.isEmpty() && isStylesheetCopyName(QFileInfo(d.fallbackPage).fileName()) != stylesheet)
        dropFallbackPage(n);
    if (d.fallbackPage.isEmpty() || !pages.mayWrite(d.fallbackPage))
        d.fallbackPage = pages.choosePath(pages.fallbackFolder(), n, pagesOfOthers(d),
                                          stylesheet ? CopyName::StylesheetCopy : CopyName::Page);
    if (!writePage(d.fallbackPage, text, d.encoding))
        return false;
    // An older copy in the document's folder (written before its disk filled up) is no longer
    // what was typed: a start after a crash offers the new one alone.
    const QString older = stylesheet ? stylesheetCopyOf(d) : d.tempPage;
    if (!older.isEmpty() && pages.owns(older))
        pages.deletePage(older);
    return true;
}

void CrashCopies::dropFallbackPage(int n)
{
    Document& d = documents_.doc(n);
    if (!d.fallbackPage.isEmpty())
        pages.deletePage(d.fallbackPage);
    d.fallbackPage.clear();
}

void CrashCopies::pageFromFileWhenNeeded(int n, const QString& file, qint64 size, const QDateTime& modified)
{
    waitingPages_.insert(&documents_.doc(n), PageSource{file, size, modified});
}

bool CrashCopies::writeWaitingPage(int n, const QString& path)
{
    const auto waiting = waitingPages_.find(&documents_.doc(n));
    if (waiting == waitingPages_.end())
        return false;
    const PageSource source = waiting.value();
    waitingPages_.erase(waiting);
    // From the file only while the document is still that file and the file is as it was when
    // it was read; otherwise from the text, as it would have been written on opening.
    const Document& d = documents_.doc(n);
    const QFileInfo info(source.file);
    const bool fileAsRead = source.file == filePathOf(d)
        && info.size() == source.size && info.lastModified() == source.modified;
    if (fileAsRead && writePageFromFile(path, source.file))
        return true;
    return writePage(path, pageText(d), d.encoding);
}

QString CrashCopies::pageText(const Document& d)
{
    // The whole page: folded regions are shown and kept in it as they are in the saved file.
    return expandRegions(d.header.isEmpty() && d.footer.isEmpty() ? d.sourceEditor->text() : fullText(d), d.regions);
}

const Document* CrashCopies::documentOfPage(const QString& page) const
{
    for (int i = 0; i < documents_.documentCount(); ++i) {
        const Document& d = documents_.doc(i);
        if (d.tempPage == page || d.fallbackPage == page || stylesheetCopyOf(d) == page)
            return &d;
    }
    return nullptr;
}

QString CrashCopies::documentFileOfPage(const QString& page) const
{
    const Document* d = documentOfPage(page);
    if (!d)
        return QString();
    const QString name = fileNameOf(d->fileName);
    if (textrules::trimBlanks(name).isEmpty() || isOwnTempPageName(name))
        return QString();
    return QFileInfo(d->folder + QLatin1Char('/') + name).absoluteFilePath();
}

bool CrashCopies::writeOwnPage(const QString& path, const QByteArray& bytes, PageForm form, QString* error)
{
    if (!pages.mayWrite(path)) {
        if (error)
            *error = QStringLiteral("not the program's own page");
        return false;
    }
    // A page of the program's own: a link put in its place is replaced, never written through.
    // It holds the document's text, so no more users may read it than may read its file.
    const QString page = QFileInfo(path).absoluteFilePath();
    const QString documentFile = documentFileOfPage(page);
    // A document with no change since it was read or saved leaves no unsaved work in its page.
    const Document* d = documentOfPage(page);
    form.saved = d && !d->modified && !d->diskPath.isEmpty();
    // A folder put in place of the one the run took is taken first; the other copies the run
    // kept there went with the folder that was moved away, and are written into this one.
    const QString folder = QFileInfo(page).absolutePath();
    if (pages.takeAgainIfReplaced(folder))
        rewriteCopiesIn(folder, page);
    // Listed before it is written: a crash in between leaves no page that no list names.
    const bool listedBefore = pages.owns(path);
    pages.noteWritten(path, documentFile, form);
    // In the fallback folder, which may be a folder of the user's that others may read, a copy
    // is the user's alone whatever its document's file allows.
    const FileAccess access = pages.inFallbackFolder(page) ? FileAccess::userOnly() : FileAccess::noWiderThan(documentFile);
    const FileStatus written = writeOwnFileBytes(path, bytes, access);
    if (!written.ok) {
        if (!listedBefore)
            pages.release(path);
        if (error)
            *error = written.error;
        return false;
    }
    return true;
}

void CrashCopies::rewriteCopiesIn(const QString& folder, const QString& except)
{
    for (int i = 0; i < documents_.documentCount(); ++i) {
        const Document& d = documents_.doc(i);
        for (const QString& copy : copiesOf(d)) {
            if (copy != except && QFileInfo(copy).absolutePath() == folder && pages.owns(copy))
                writePage(copy, pageText(d), d.encoding);
        }
    }
}

bool CrashCopies::writePageFromFile(const QString& path, const QString& file)
{
    QByteArray bytes;
    if (!isOwnTempPageName(QFileInfo(path).fileName()) || !readFileBytes(file, bytes).ok)
        return false;
    // The file's bytes are the document's text as its save writes it: its encoding, its line ends.
    const Document* d = documentOfPage(QFileInfo(path).absoluteFilePath());
    PageForm form;
    form.encoding = form.pageEncoding = d ? d->encoding : TextEncoding::Cp932;
    form.lineEnds = form.pageLineEnds = d ? d->lineEnds : LineEnds::CrLf;
    return writeOwnPage(path, bytes, form);
}

bool CrashCopies::writePage(const QString& path, const QString& text, TextEncoding encoding, QString* error)
{
    const QString name = QFileInfo(path).fileName();
    if (isOwnTempPageName(name) || isStylesheetCopyName(name)) {
        const Document* d = documentOfPage(QFileInfo(path).absoluteFilePath());
        const PageCopy copy = pageOfText(text, encoding, d ? d->lineEnds : LineEnds::CrLf);
        return writeOwnPage(path, copy.bytes, copy.form, error);
    }
    const EncodeResult encoded = encodeText(text + CrLf, encoding, true);
    if (!encoded.ok)
        return false;
    // A page under a name of its own (the lesson's, in the lesson's folder) is a file of the
    // program's too: a link in its place is replaced, never written through.
    const FileStatus written = writeOwnFileBytes(path, encoded.bytes);
    if (!written.ok && error)
        *error = written.error;
    return written.ok;
}

void CrashCopies::offerLeftovers()
{
    // Pages a run left behind, in the data folder and in every folder where the last runs
    // wrote pages (a crash leaves them there).
    std::vector<ListedPage> leftovers = pages.leftoverPages(state_.dataFolder);
    // The page of a document with no change since it was read or saved holds no unsaved work:
    // it is the run's to delete, and nothing is offered for it.
    const auto unchanged = std::stable_partition(leftovers.begin(), leftovers.end(),
                                                 [](const ListedPage& listed) { return !listed.form || !listed.form->saved; });
    const std::vector<ListedPage> saved(unchanged, leftovers.end());
    leftovers.erase(unchanged, leftovers.end());
    pages.adopt(saved);
    for (const ListedPage& listed : saved)
        pages.deletePage(listed.page);
    if (leftovers.empty())
        return;
    if (dlg_.message(QStringLiteral("前のデータｰが残っています、データｰを復活しますか?"), MsgButtons::YesNo) != MsgResult::Yes) {
        // Declined, they are this run's to replace and to delete at its end.
        pages.adopt(leftovers);
        return;
    }
    restoreLeftovers(leftovers);
}

void CrashCopies::restoreLeftovers(const std::vector<ListedPage>& leftovers)
{
    // The first page goes into the blank first document of a plain start; a window started
    // with a file or a project keeps its documents, and the pages come behind them. A page of a
    // file that a document holds already goes into that document, which is then on show.
    const int documentsBefore = documents_.documentCount();
    int shown = documents_.currentIndex();
    bool intoHolder = false;
    const Document& before = documents_.doc(shown);
    bool intoCurrent = textrules::trimBlanks(state_.commandLine).isEmpty() && before.diskPath.isEmpty()
        && isOwnTempPageName(fileNameOf(before.fileName)) && before.sourceEditor->text().isEmpty();
    for (const ListedPage& leftover : leftovers) {
        // Only a plain file of the user's is read, never through a link.
        QByteArray bytes;
        if (!readOwnFileBytes(leftover.page, bytes).ok) {
            dlg_.message(QStringLiteral("前のデータｰが読み込めませんでした。") + CrLf + leftover.page);
            break;
        }
        // The text as the editor held it, kept in its encoding and with its line ends.
        const RecoveredText recovered = textOfPage(bytes, leftover.form);
        const int sameFile = documentOfRecoveredFile(leftover.documentFile);
        if (sameFile >= 0) {
            takeRecoveredText(sameFile, leftover, recovered.text);
            if (!intoHolder && sameFile < documentsBefore) {
                intoHolder = true;
                shown = sameFile;
            }
            continue;
        }
        if (!intoCurrent && !documents_.addDocument())
            break;
        intoCurrent = false;
        const int n = documents_.currentIndex();
        Document& d = documents_.doc(n);
        // The page is the document's from now on; pages not restored stay for a later start.
        pages.adopt({leftover});
        const QString pageFolder = QFileInfo(leftover.page).absolutePath();
        const bool fallback = pageFolder == pages.fallbackFolder();
        // A document that held a file shows its name, but it was not read from that file. One
        // without a file whose page was kept in the fallback folder goes back to the data folder.
        if (leftover.documentFile.isEmpty())
            documents_.nameRecoveredDocument(n, fallback ? state_.dataFolder : pageFolder, d.fileName);
        else
            documents_.nameRecoveredDocument(n, folderOf(leftover.documentFile), fileNameOf(leftover.documentFile));
        if (fallback)
            d.fallbackPage = leftover.page;
        else if (QFileInfo(d.folder).absoluteFilePath() == pageFolder && isStylesheetCopyName(fileNameOf(leftover.page)))
            stylesheetCopies_.insert(&d, leftover.page);
        else if (QFileInfo(d.folder).absoluteFilePath() == pageFolder)
            d.tempPage = leftover.page;
        d.encoding = recovered.encoding;
        d.lineEnds = recovered.lineEnds;
        documents_.putRecoveredText(n, recovered.text, false);
    }
    if (intoHolder || (!textrules::trimBlanks(state_.commandLine).isEmpty() && documents_.currentIndex() != shown))
        documents_.showRecoveredDocument(shown);
}

int CrashCopies::documentOfRecoveredFile(const QString& file) const
{
    if (file.isEmpty())
        return -1;
    const int holder = documents_.documentHoldingFile(file);
    if (holder >= 0)
        return holder;
    // A document that an earlier page of the file came back as.
    for (int i = 0; i < documents_.documentCount(); ++i) {
        if (QDir::cleanPath(filePathOf(documents_.doc(i))) == QDir::cleanPath(file))
            return i;
    }
    return -1;
}

void CrashCopies::takeRecoveredText(int n, const ListedPage& leftover, const QString& text)
{
    Document& d = documents_.doc(n);
    // The page is the run's from now on. Where it lies beside the file, it is the page of a
    // document that held no more than the file, whose own page goes; any other page stays till
    // the end of the run.
    pages.adopt({leftover});
    if (!d.modified && QFileInfo(d.folder).absoluteFilePath() == QFileInfo(leftover.page).absolutePath()) {
        const bool stylesheetCopy = isStylesheetCopyName(fileNameOf(leftover.page));
        const QString own = stylesheetCopy ? stylesheetCopyOf(d) : d.tempPage;
        if (!own.isEmpty() && own != leftover.page)
            pages.deletePage(own);
        if (stylesheetCopy)
            stylesheetCopies_.insert(&d, leftover.page);
        else
            d.tempPage = leftover.page;
    }
    // A page that holds no more than the document is no change.
    if (d.sourceEditor->text() == text)
        return;
    // One change, which undo takes back to the text the document had; the document is modified,
    // and a save writes the work into the file it holds.
    documents_.putRecoveredText(n, text, true);
}

void CrashCopies::discard(int n)
{
    forget(documents_.doc(n));
}

void CrashCopies::forget(const Document& d)
{
    dirty_.remove(&d);
    waitingPages_.remove(&d);
    for (const QString& page : copiesOf(d))
        pages.deletePage(page);
    stylesheetCopies_.remove(&d);
}

void CrashCopies::noteSaved(int n)
{
    for (const QString& page : copiesOf(documents_.doc(n)))
        pages.noteSaved(page);
}

void CrashCopies::fileSavedByUser(const QString& path)
{
    const QString saved = QFileInfo(path).absoluteFilePath();
    pages.release(saved);
    // A document whose page had that name takes another one when its page is next written.
    for (int i = 0; i < documents_.documentCount(); ++i) {
        Document& d = documents_.doc(i);
        if (d.tempPage == saved)
            d.tempPage.clear();
        if (stylesheetCopyOf(d) == saved)
            stylesheetCopies_.remove(&d);
    }
}

void CrashCopies::deletePagesIn(const QString& folder, const QString& keep)
{
    // An open document's copy holds its typed text, and is its page.
    QSet<QString> kept;
    for (int i = 0; i < documents_.documentCount(); ++i) {
        for (const QString& page : copiesOf(documents_.doc(i)))
            kept.insert(page);
    }
    if (!keep.isEmpty())
        kept.insert(QFileInfo(keep).absoluteFilePath());
    pages.deleteOwnPagesIn(folder, kept);
}

void CrashCopies::deleteAll()
{
    pages.deleteAllOwnPages();
}

void CrashCopies::writeTempPage(int n)
{
    Document& d = documents_.doc(n);
    dirty_.remove(&d);
    const bool stylesheet = isStylesheet(d);
    // A page still to be made from its file is made from it, without encoding the text again.
    if (waitingPages_.contains(&d) && !stylesheet && writeWaitingPage(n, pagePathOf(n))) {
        lastTempFailure_.clear();
        return;
    }
    const QString t = pageText(d);
    if (textrules::trimBlanks(t).isEmpty())
        return;
    if (d.folder.isEmpty())
        d.folder = state_.programFolder;
    if (stylesheet) {
        writeStylesheetCopy(n, t);
        return;
    }
    const QString path = tempPagePath(n);
    QString error;
    if (writePage(path, t, d.encoding, &error)) {
        lastTempFailure_.clear();
        dropFallbackPage(n);
        return;
    }
    keepElsewhere(n, t, path);
}

void CrashCopies::writeStylesheetCopy(int n, const QString& text)
{
    const Document& d = documents_.doc(n);
    // A stylesheet as it was read or saved needs no copy: its file holds it.
    if (!d.modified)
        return;
    const QString path = stylesheetCopyPathOf(n);
    if (writePage(path, text, d.encoding)) {
        lastTempFailure_.clear();
        dropFallbackPage(n);
        return;
    }
    keepElsewhere(n, text, path);
}

void CrashCopies::keepElsewhere(int n, const QString& text, const QString& path)
{
    const Document& d = documents_.doc(n);
    // What was typed is kept in the fallback folder instead, for a start after a crash to offer.
    const bool kept = d.modified && writeFallbackPage(n, text);
    // Tell the user once; the next focus change tries again without another message.
    const QString failure = kept ? d.fallbackPage : path;
    if (lastTempFailure_ == failure)
        return;
    lastTempFailure_ = failure;
    if (kept) {
        // Where the copy is: in the folder that a link of the user's there leads to.
        dlg_.message(QStringLiteral("このファイルのフォルダーには一時ファイルが書き込めないので、入力中のデータｰは次の場所に残しています。プログラムが異常終了したときは、次の起動で復活できます。")
                     + CrLf + pages.placeOfFallbackCopy(d.fallbackPage));
        return;
    }
    if (d.modified) {
        dlg_.message(QStringLiteral("このファイルのフォルダーには一時ファイルが書き込めず、ほかに残せる場所もないので、入力中のデータｰの控えはありません。プログラムが異常終了したときは、入力中のデータｰは復活できません。")
                     + CrLf + path);
        return;
    }
    dlg_.message(QStringLiteral("プレビュー用の一時ファイルが書き込めませんでした。フォルダーがあるか、書き込めるかを確かめてください。")
                 + CrLf + path);
}

void CrashCopies::textChanged(int n)
{
    Document& d = documents_.doc(n);
    waitingPages_.remove(&d);
    // The page follows at most a delay after the first change that is not on disk yet, however
    // long the typing goes on, so that a crash loses only the last moments. Later changes leave
    // the running delay alone; the write itself happens from the event loop, never here.
    dirty_.insert(&d);
    if (!pageTimer_.isActive())
        pageTimer_.start();
}

void CrashCopies::writeDirtyCopies()
{
    for (int i = 0; i < documents_.documentCount(); ++i) {
        if (dirty_.contains(&documents_.doc(i)) && documents_.doc(i).modified)
            writeTempPage(i);
    }
    dirty_.clear();
}
