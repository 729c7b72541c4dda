#include "workspace/Workspace.h"

#include "platform/Dialogs.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "platform/TextRules.h"
#include "platform/WebBrowser.h"
#include "workspace/PageText.h"
#include "workspace/PathHelpers.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <algorithm>

Workspace::Workspace(ProgramState& programState, Dialogs& dialogs, TabStrip& tabs)
    : state(programState)
    , dlg(dialogs)
    , pages(programState.settings)
    , tabs_(tabs)
{
    pageTimer_.setSingleShot(true);
    pageTimer_.setInterval(PageDelayMs);
    connect(&pageTimer_, &QTimer::timeout, this, [this] { writeDirtyPages(); });
    pages.settingsFile = state.iniPath();
    pages.setFallbackFolder(state.fallbackPagesFolder);
    // Other windows write the same settings file: the record of page folders keeps theirs.
    state.ini.beforeWrite = [this](const QString& iniPath) { pages.mergeRecordedFolders(iniPath); };
    pages.persist = [this] {
        if (!state.ini.writeFile(state.iniPath()) && !persistFailureShown_) {
            persistFailureShown_ = true;
            dlg.message(QStringLiteral("設定ファイルが書き込めませんでした。プログラムが異常終了したときに、入力中のデータｰを復活できないことがあります。")
                       + CrLf + state.iniPath());
        }
    };
    // The window's design holds one document.
    auto first = std::make_unique<Document>();
    first->folder = state.dataFolder;
    docs_.push_back(std::move(first));
    docs_.front()->sourceEditor = createEditor();
    tabs_.addTab(QString());
    tabs_.addTab(QString());
    // Both tabs of a document tell where its file is.
    tabs_.setToolTipSource([this](int tab) {
        const int n = documentOfTab(tab);
        return n >= 0 && n < documentCount() ? documentPath(n) : QString();
    });
}

Workspace::~Workspace()
{
    state.ini.beforeWrite = nullptr;
    tabs_.setToolTipSource({});
}

Document& Workspace::doc(int n)
{
    return *docs_.at(static_cast<size_t>(n));
}

const Document& Workspace::doc(int n) const
{
    return *docs_.at(static_cast<size_t>(n));
}

void Workspace::setCurrentIndex(int n)
{
    if (n < 0 || n >= documentCount())
        return;
    const bool changed = n != currentIndex_;
    currentIndex_ = n;
    if (tabs_.currentIndex() >= 1 && selectedDocument() != n)
        tabs_.setCurrentIndex(sourceTab(n));
    if (changed)
        Q_EMIT currentChanged(n);
}

bool Workspace::hasUnsavedChanges(int n) const
{
    const Document& d = doc(n);
    return d.modified && !textrules::trimBlanks(d.sourceEditor->text()).isEmpty();
}

int Workspace::indexOf(const RichEdit* editor) const
{
    for (int i = 0; i < documentCount(); ++i) {
        if (docs_[static_cast<size_t>(i)]->sourceEditor == editor)
            return i;
    }
    return -1;
}

int Workspace::documentHoldingFile(const QString& path, int except) const
{
    const FileStamp wanted = fileStampOf(path);
    if (!wanted.exists)
        return -1;
    for (int i = 0; i < documentCount(); ++i) {
        if (i == except)
            continue;
        const Document& d = doc(i);
        if (!d.diskPath.isEmpty() && QDir::cleanPath(d.diskPath) == QDir::cleanPath(filePathOf(d))
            && fileStampOf(d.diskPath).sameFileAs(wanted))
            return i;
    }
    return -1;
}

int Workspace::tabCount() const
{
    return tabs_.count();
}

int Workspace::selectedDocument() const
{
    const int t = tabs_.currentIndex();
    return t >= 1 ? documentOfTab(t) : 0;
}

bool Workspace::previewTabSelected() const
{
    const int t = tabs_.currentIndex();
    return t >= 1 && isPreviewTab(t);
}

void Workspace::selectSourceTab(int n)
{
    tabs_.setCurrentIndex(sourceTab(n));
}

void Workspace::selectPreviewTab(int n)
{
    tabs_.setCurrentIndex(previewTab(n));
}

void Workspace::setSourceCaption(int n, const QString& caption)
{
    tabs_.setTabText(sourceTab(n), caption);
}

QString Workspace::documentPath(int n) const
{
    const Document& d = doc(n);
    return d.folder + QLatin1Char('/') + fileNameOf(d.fileName);
}

void Workspace::showDocumentName(int n)
{
    setSourceCaption(n, fileNameOf(doc(n).fileName));
    announceName(n);
}

void Workspace::announceName(int n)
{
    if (n == currentIndex_)
        refreshStatus();
    Q_EMIT documentNamed(n);
}

void Workspace::nameDocument(int n, const QString& folder, const QString& fileName, TabCaption caption)
{
    Document& d = doc(n);
    d.folder = folder;
    d.fileName = fileName;
    if (caption == TabCaption::FollowsName)
        showDocumentName(n);
    else
        announceName(n);
}

void Workspace::refreshStatus()
{
    if (currentIndex_ >= 0 && currentIndex_ < documentCount())
        setStatusText(documentPath(currentIndex_));
}

QString Workspace::sourceCaption(int n) const
{
    return tabs_.tabText(sourceTab(n));
}

RichEdit* Workspace::createEditor()
{
    auto* ed = new RichEdit(tabs_.displayArea());
    ed->setGeometry(tabs_.displayArea()->rect());
    connect(ed, &RichEdit::textChanged, this, [this, ed] { markChanged(indexOf(ed)); });
    connect(ed, &RichEdit::focusLost, this, [this, ed] { writePageOnFocusLoss(indexOf(ed)); });
    connect(ed, &RichEdit::mousePressed, this, [this, ed](int button, int shift, int x, int y) {
        passOnEditorMouseDown(indexOf(ed), button, shift, x, y);
    });
    connect(ed, &RichEdit::filesDropped, this, [this, ed](const QStringList& files) {
        const int n = indexOf(ed);
        if (n >= 0 && !files.isEmpty())
            Q_EMIT filesDropped(n, files);
    });
    return ed;
}

QString Workspace::tempPagePath(int n)
{
    const QString path = pagePathOf(n);
    writeWaitingPage(n, path);
    return path;
}

QString Workspace::pagePathOf(int n)
{
    Document& d = doc(n);
    const QString folder = QFileInfo(d.folder.isEmpty() ? state.programFolder : d.folder).absoluteFilePath();
    if (!d.tempPage.isEmpty() && QFileInfo(d.tempPage).absolutePath() == folder && pages.mayWrite(d.tempPage))
        return d.tempPage;
    d.tempPage = pages.choosePath(folder, n, pagesOfOthers(d));
    return d.tempPage;
}

QSet<QString> Workspace::pagesOfOthers(const Document& d) const
{
    QSet<QString> pagesOfOthers;
    for (const auto& other : docs_) {
        if (other.get() == &d)
            continue;
        for (const QString& page : {other->tempPage, other->fallbackPage}) {
            if (!page.isEmpty())
                pagesOfOthers.insert(page);
        }
    }
    return pagesOfOthers;
}

bool Workspace::writeFallbackPage(int n, const QString& text)
{
    Document& d = doc(n);
    if (!pages.prepareFallbackFolder())
        return false;
    if (d.fallbackPage.isEmpty() || !pages.mayWrite(d.fallbackPage))
        d.fallbackPage = pages.choosePath(pages.fallbackFolder(), n, pagesOfOthers(d));
    if (!writePage(d.fallbackPage, text, d.encoding))
        return false;
    // An older page in the document's folder (written before its disk filled up) is no longer
    // what was typed: a start after a crash offers the new one alone.
    if (!d.tempPage.isEmpty() && pages.owns(d.tempPage))
        pages.deletePage(d.tempPage);
    return true;
}

void Workspace::dropFallbackPage(int n)
{
    Document& d = doc(n);
    if (!d.fallbackPage.isEmpty())
        pages.deletePage(d.fallbackPage);
    d.fallbackPage.clear();
}

void Workspace::pageFromFileWhenNeeded(int n, const QString& file, qint64 size, const QDateTime& modified)
{
    waitingPages_.insert(&doc(n), PageSource{file, size, modified});
}

bool Workspace::writeWaitingPage(int n, const QString& path)
{
    const auto waiting = waitingPages_.find(&doc(n));
    if (waiting == waitingPages_.end())
        return false;
    const PageSource source = waiting.value();
    waitingPages_.erase(waiting);
    // From the file only while the document is still that file and the file is as it was when
    // it was read; otherwise from the text, as it would have been written on opening.
    const Document& d = doc(n);
    const QFileInfo info(source.file);
    const bool fileAsRead = source.file == filePathOf(d)
        && info.size() == source.size && info.lastModified() == source.modified;
    if (fileAsRead && writePageFromFile(path, source.file))
        return true;
    return writePage(path, pageText(d), d.encoding);
}

QString Workspace::pageText(const Document& d)
{
    // The whole page: folded regions are shown and kept in it as they are in the saved file.
    return expandRegions(d.header.isEmpty() && d.footer.isEmpty() ? d.sourceEditor->text() : fullText(d), d.regions);
}

const Document* Workspace::documentOfPage(const QString& page) const
{
    for (const auto& d : docs_) {
        if (d->tempPage == page || d->fallbackPage == page)
            return d.get();
    }
    return nullptr;
}

QString Workspace::documentFileOfPage(const QString& page) const
{
    const Document* d = documentOfPage(page);
    if (!d)
        return QString();
    const QString name = fileNameOf(d->fileName);
    if (textrules::trimBlanks(name).isEmpty() || isOwnTempPageName(name))
        return QString();
    return QFileInfo(d->folder + QLatin1Char('/') + name).absoluteFilePath();
}

bool Workspace::writeOwnPage(const QString& path, const QByteArray& bytes, PageForm form, QString* error)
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
    // Listed before it is written: a crash in between leaves no page that no list names.
    const bool listedBefore = pages.owns(path);
    pages.noteWritten(path, documentFile, form);
    const FileStatus written = writeOwnFileBytes(path, bytes, FileAccess::noWiderThan(documentFile));
    if (!written.ok) {
        if (!listedBefore)
            pages.release(path);
        if (error)
            *error = written.error;
        return false;
    }
    return true;
}

bool Workspace::writePageFromFile(const QString& path, const QString& file)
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

bool Workspace::writePage(const QString& path, const QString& text, TextEncoding encoding, QString* error)
{
    if (isOwnTempPageName(QFileInfo(path).fileName())) {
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

void Workspace::prepareFirstDocument()
{
    Document& d = doc(0);
    d.fileName = tempPageName(0);
    tabs_.setTabText(sourceTab(0), d.fileName);
    tabs_.setTabImage(sourceTab(0), 12);
    tabs_.setTabImage(previewTab(0), 13);
    d.modified = false;
    setCurrentIndex(0);
    d.sourceEditor->raise();
    d.sourceEditor->show();
}

void Workspace::offerLeftoverPages()
{
    // Pages a run left behind, in the data folder and in every folder where the last runs
    // wrote pages (a crash leaves them there).
    std::vector<ListedPage> leftovers = pages.leftoverPages(state.dataFolder);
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
    if (dlg.message(QStringLiteral("前のデータｰが残っています、データｰを復活しますか?"), MsgButtons::YesNo) != MsgResult::Yes) {
        // Declined, they are this run's to replace and to delete at its end.
        pages.adopt(leftovers);
        return;
    }
    restoreLeftoverPages(leftovers);
}

void Workspace::restoreLeftoverPages(const std::vector<ListedPage>& leftovers)
{
    // The first page goes into the blank first document of a plain start; a window started
    // with a file or a project keeps its documents, and the pages come behind them. A page of a
    // file that a document holds already goes into that document, which is then on show.
    const int documentsBefore = documentCount();
    int shown = currentIndex_;
    bool intoHolder = false;
    const Document& before = current();
    bool intoCurrent = textrules::trimBlanks(state.commandLine).isEmpty() && before.diskPath.isEmpty()
        && isOwnTempPageName(fileNameOf(before.fileName)) && before.sourceEditor->text().isEmpty();
    for (const ListedPage& leftover : leftovers) {
        // Only a plain file of the user's is read, never through a link.
        QByteArray bytes;
        if (!readOwnFileBytes(leftover.page, bytes).ok) {
            dlg.message(QStringLiteral("前のデータｰが読み込めませんでした。") + CrLf + leftover.page);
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
        if (!intoCurrent && !addDocument())
            break;
        intoCurrent = false;
        const int n = currentIndex_;
        Document& d = current();
        // The page is the document's from now on; pages not restored stay for a later start.
        pages.adopt({leftover});
        const QString pageFolder = QFileInfo(leftover.page).absolutePath();
        const bool fallback = pageFolder == pages.fallbackFolder();
        // A document that held a file shows its name, but it was not read from that file. One
        // without a file whose page was kept in the fallback folder goes back to the data folder.
        if (leftover.documentFile.isEmpty())
            nameDocument(n, fallback ? state.dataFolder : pageFolder, d.fileName);
        else
            nameDocument(n, folderOf(leftover.documentFile), fileNameOf(leftover.documentFile));
        if (fallback)
            d.fallbackPage = leftover.page;
        else if (QFileInfo(d.folder).absoluteFilePath() == pageFolder)
            d.tempPage = leftover.page;
        d.encoding = recovered.encoding;
        d.lineEnds = recovered.lineEnds;
        d.sourceEditor->setText(recovered.text);
        Q_EMIT textLoaded(n);
    }
    if (intoHolder || (!textrules::trimBlanks(state.commandLine).isEmpty() && currentIndex_ != shown)) {
        setCurrentIndex(shown);
        selectSourceTab(shown);
    }
}

int Workspace::documentOfRecoveredFile(const QString& file) const
{
    if (file.isEmpty())
        return -1;
    const int holder = documentHoldingFile(file);
    if (holder >= 0)
        return holder;
    // A document that an earlier page of the file came back as.
    for (int i = 0; i < documentCount(); ++i) {
        if (QDir::cleanPath(filePathOf(doc(i))) == QDir::cleanPath(file))
            return i;
    }
    return -1;
}

void Workspace::takeRecoveredText(int n, const ListedPage& leftover, const QString& text)
{
    Document& d = doc(n);
    // The page is the run's from now on. Where it lies beside the file, it is the page of a
    // document that held no more than the file, whose own page goes; any other page stays till
    // the end of the run.
    pages.adopt({leftover});
    if (!d.modified && QFileInfo(d.folder).absoluteFilePath() == QFileInfo(leftover.page).absolutePath()) {
        if (!d.tempPage.isEmpty() && d.tempPage != leftover.page)
            pages.deletePage(d.tempPage);
        d.tempPage = leftover.page;
    }
    // A page that holds no more than the document is no change.
    if (d.sourceEditor->text() == text)
        return;
    // One change, which undo takes back to the text the document had; the document is modified,
    // and a save writes the work into the file it holds.
    Q_EMIT recoveredTextComing(n);
    d.sourceEditor->setText(text);
    Q_EMIT textLoaded(n);
}

bool Workspace::addDocument(const QString& folder)
{
    if (addBusy_)
        return false;
    if (documentCount() >= MaxDocuments) {
        dlg.message(QStringLiteral("これ以上タブを開けません。開けるファイルは") + QString::number(MaxDocuments)
                   + QStringLiteral("個までです。") + CrLf + QStringLiteral("使わないタブを閉じてください。") + FaceSweat);
        return false;
    }
    addBusy_ = true;
    QApplication::setOverrideCursor(Qt::BusyCursor);

    const int n = documentCount();
    auto d = std::make_unique<Document>();
    d->linkList = new QListWidget(tabs_.displayArea());
    d->linkList->hide();
    d->fileName = tempPageName(n);
    d->modified = false;
    d->folder = folder;
    if (d->folder.isEmpty()) {
        d->folder = folderLeftInSlot[static_cast<size_t>(n)];
        if (d->folder.isEmpty())
            d->folder = doc(0).folder;
        d->folder = folderForNewPage(d->folder);
    }
    d->sourceEditor = createEditor();
    docs_.push_back(std::move(d));

    tabs_.addTab(tempPageName(n));
    tabs_.addTab(QString());

    for (auto& other : docs_) {
        other->sourceEditor->hide();
        if (other->browser)
            other->browser->hide();
    }
    // The new document is current for those who prepare it; its source tab is selected once
    // it is ready.
    currentIndex_ = n;
    RichEdit* ed = sourceEditor(n);
    ed->show();
    ed->raise();
    const int count = tabCount();
    for (int i = 1; i <= count; ++i)
        tabs_.setTabImage(i, isPreviewTab(i) ? 13 : 11);
    tabs_.setTabImage(count - 1, 12);
    Q_EMIT documentAdded(n);
    tabs_.setCurrentIndex(sourceTab(n));
    Q_EMIT currentChanged(n);

    QApplication::restoreOverrideCursor();
    addBusy_ = false;
    return true;
}

void Workspace::keepNewPagesOutOf(const QString& folder, const QString& usersFolder)
{
    programsPagesFolder_ = QDir::cleanPath(folder);
    usersFolder_ = usersFolder;
}

QString Workspace::folderForNewPage(const QString& folder) const
{
    if (!programsPagesFolder_.isEmpty() && !folder.isEmpty() && QDir::cleanPath(folder) == programsPagesFolder_)
        return usersFolder_;
    return folder;
}

void Workspace::removeDocument(int n)
{
    const bool wasOnShow = n == currentIndex_;
    const int last = documentCount() - 1;
    // The slot of the last document keeps its folder for the next document added there.
    folderLeftInSlot[static_cast<size_t>(last)] = doc(last).folder;
    std::unique_ptr<Document> gone = std::move(docs_[static_cast<size_t>(n)]);
    // Its page goes with it: a later start has no closed document to offer back.
    dropPage(*gone);
    docs_.erase(docs_.begin() + n);
    // Its two tabs go; the captions of the later ones move along.
    tabs_.removeTab(previewTab(n));
    tabs_.removeTab(sourceTab(n));
    gone.reset();
    Q_EMIT documentRemoved(n);
    if (wasOnShow) {
        // Its tabs went without a switch: the last document's source is put on show.
        currentIndex_ = documentCount() - 1;
        tabs_.setCurrentIndex(sourceTab(currentIndex_));
    } else if (n < currentIndex_) {
        // The document on show moved down one place with its tabs, which stay selected.
        --currentIndex_;
    }
    Q_EMIT currentChanged(currentIndex_);
}

void Workspace::removeAllButFirst()
{
    for (int i = documentCount() - 1; i >= 1; --i) {
        folderLeftInSlot[static_cast<size_t>(i)] = doc(i).folder;
        dropPage(*docs_.back());
        docs_.pop_back();
        Q_EMIT documentRemoved(i);
    }
    for (int t = tabCount(); t >= 3; --t)
        tabs_.removeTab(t);
    if (currentIndex_ != 0) {
        // The document on show is gone: the first one's source is shown.
        currentIndex_ = 0;
        tabs_.setCurrentIndex(sourceTab(0));
        Q_EMIT currentChanged(0);
    }
}

void Workspace::discardTempPage(int n)
{
    dropPage(doc(n));
}

void Workspace::dropPage(const Document& d)
{
    dirty_.remove(&d);
    waitingPages_.remove(&d);
    if (!d.tempPage.isEmpty())
        pages.deletePage(d.tempPage);
    if (!d.fallbackPage.isEmpty())
        pages.deletePage(d.fallbackPage);
}

void Workspace::markSaved(int n)
{
    Document& d = doc(n);
    d.modified = false;
    for (const QString& page : {d.tempPage, d.fallbackPage}) {
        if (!page.isEmpty())
            pages.noteSaved(page);
    }
}

void Workspace::fileSavedByUser(const QString& path)
{
    const QString saved = QFileInfo(path).absoluteFilePath();
    pages.release(saved);
    // A document whose page had that name takes another one when its page is next written.
    for (auto& d : docs_) {
        if (d->tempPage == saved)
            d->tempPage.clear();
    }
}

void Workspace::writeCurrentTempPage()
{
    if (tabs_.currentIndex() >= 1)
        setCurrentIndex(selectedDocument());
    if (currentIndex_ >= documentCount())
        return;
    writeTempPage(currentIndex_);
}

void Workspace::writeTempPage(int n)
{
    Document& d = doc(n);
    dirty_.remove(&d);
    // A stylesheet has no page.
    const bool stylesheet = textrules::trimBlanks(d.fileName).endsWith(QStringLiteral(".css"));
    // A page still to be made from its file is made from it, without encoding the text again.
    if (waitingPages_.contains(&d) && !stylesheet && writeWaitingPage(n, pagePathOf(n))) {
        lastTempFailure_.clear();
        return;
    }
    const QString t = pageText(d);
    if (textrules::trimBlanks(t).isEmpty())
        return;
    if (d.folder.isEmpty())
        d.folder = state.programFolder;
    if (stylesheet)
        return;
    const QString path = tempPagePath(n);
    QString error;
    if (writePage(path, t, d.encoding, &error)) {
        lastTempFailure_.clear();
        dropFallbackPage(n);
        return;
    }
    // What was typed is kept in the fallback folder instead, for a start after a crash to offer.
    const bool kept = d.modified && writeFallbackPage(n, t);
    // Tell the user once; the next focus change tries again without another message.
    const QString failure = kept ? d.fallbackPage : path;
    if (lastTempFailure_ == failure)
        return;
    lastTempFailure_ = failure;
    if (kept) {
        dlg.message(QStringLiteral("このファイルのフォルダーには一時ファイルが書き込めないので、入力中のデータｰは次の場所に残しています。プログラムが異常終了したときは、次の起動で復活できます。")
                    + CrLf + d.fallbackPage);
        return;
    }
    dlg.message(QStringLiteral("プレビュー用の一時ファイルが書き込めませんでした。フォルダーがあるか、書き込めるかを確かめてください。")
               + CrLf + path);
}

void Workspace::setStatusText(const QString& text)
{
    statusText_ = text;
    Q_EMIT statusTextChanged(text);
}

void Workspace::markChanged(int index)
{
    if (index < 0 || index >= documentCount())
        return;
    Document& d = doc(index);
    d.modified = true;
    waitingPages_.remove(&d);
    // The page follows at most a delay after the first change that is not on disk yet, however
    // long the typing goes on, so that a crash loses only the last moments. Later changes leave
    // the running delay alone; the write itself happens from the event loop, never here.
    dirty_.insert(&d);
    if (!pageTimer_.isActive())
        pageTimer_.start();
}

void Workspace::writeDirtyPages()
{
    for (int i = 0; i < documentCount(); ++i) {
        if (dirty_.contains(&doc(i)) && doc(i).modified)
            writeTempPage(i);
    }
    dirty_.clear();
}

void Workspace::passOnEditorMouseDown(int index, int button, int shift, int x, int y)
{
    if (index < 0)
        return;
    if (button == 2) {
        // The old program kept these in 16-bit integers.
        popupX = static_cast<qint16>(x + 200);
        popupY = static_cast<qint16>(y + 800);
    }
    Q_EMIT editorMouseDown(index, button, shift, x, y);
}

void Workspace::writePageOnFocusLoss(int index)
{
    if (index >= 0)
        writeCurrentTempPage();
}
