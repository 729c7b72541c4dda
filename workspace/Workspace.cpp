/*
 * Keeps the main window's documents in step with the tab strip, each document a source editor and
 * a preview under a pair of tabs, with the crash copies told of every change, save and removal.
 * The editors' signals, the tab strip's selection and the crash copies all reach documents through
 * index lookups here, so indexes move down whenever a document goes. Adding and removing hide or
 * show editors, reset tab images and emit signals in a fixed order, and the current index changes
 * only through these methods.
 */
#include "workspace/Workspace.h"

#include "platform/Dialogs.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "platform/TextRules.h"
#include "platform/WebBrowser.h"
#include "workspace/CrashCopies.h"
#include "workspace/PathHelpers.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <algorithm>

// The CrashCopies object is made from this Workspace, and copies and pages bind to it;
// crashCopies_ is declared before them, so it exists when they bind.
Workspace::Workspace(ProgramState& programState, Dialogs& dialogs, TabStrip& tabs)
    : state(programState)
    , dlg(dialogs)
    , crashCopies_(std::make_unique<CrashCopies>(static_cast<CrashCopyDocuments&>(*this), programState, dialogs, PageDelayMs))
    , copies(*crashCopies_)
    , pages(copies.pages)
    , tabs_(tabs)
{
    // The window's design holds one document.
    auto first = std::make_unique<Document>();
    first->folder = state.dataFolder;
    docs_.push_back(std::move(first));
    docs_.front()->sourceEditor = createEditor();
    // Tab 1 is the first document's source and tab 2 its preview.
    tabs_.addTab(QString());
    tabs_.addTab(QString());
    // Both tabs of a document tell where its file is.
    tabs_.setToolTipSource([this](int tab) {
        // The guard covers tabs that name no document, which can happen while tabs and documents
        // are being added or removed; for example tab 4 gives (4-1)/2 = 1.
        const int n = documentOfTab(tab);
        return n >= 0 && n < documentCount() ? documentPath(n) : QString();
    });
}

Workspace::~Workspace()
{
    // The tooltip lambda captures this, so it is cleared before the Workspace goes.
    tabs_.setToolTipSource({});
}

Document& Workspace::doc(int n)
{
    // at() throws std::out_of_range for an index outside the documents instead of reading past
    // them.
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
    // When no tab is selected, the selection is left alone; the signal fires only when the index
    // really changed.
    if (tabs_.currentIndex() >= 1 && selectedDocument() != n)
        tabs_.setCurrentIndex(sourceTab(n));
    if (changed)
        Q_EMIT currentChanged(n);
}

bool Workspace::hasUnsavedChanges(int n) const
{
    const Document& d = doc(n);
    // A modified document holding only blanks does not count as unsaved.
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
    // A path with no file behind it matches no document.
    if (!wanted.exists)
        return -1;
    for (int i = 0; i < documentCount(); ++i) {
        if (i == except)
            continue;
        const Document& d = doc(i);
        // A document counts only while its diskPath is still the path its name gives, and the
        // stamps compare file identity, so two spellings of one file still match.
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
    // A current tab index of 0 or below means no tab is selected, which falls back to document 0.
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
    // Each lambda looks the editor up again through indexOf, because a stored index would go stale
    // once an earlier document is removed; an editor no longer listed gives -1, which each handler
    // turns away.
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

void Workspace::nameRecoveredDocument(int n, const QString& folder, const QString& fileName)
{
    nameDocument(n, folder, fileName);
}

void Workspace::putRecoveredText(int n, const QString& text, bool asChange)
{
    // The signal comes before setText, so listeners can keep the old text for undo before it is
    // replaced.
    if (asChange)
        Q_EMIT recoveredTextComing(n);
    doc(n).sourceEditor->setText(text);
    Q_EMIT textLoaded(n);
}

void Workspace::showRecoveredDocument(int n)
{
    setCurrentIndex(n);
    selectSourceTab(n);
}

bool Workspace::addDocument(const QString& folder)
{
    // Refuses a nested add, such as one started from a documentAdded handler, while the busy
    // cursor is up.
    if (addBusy_)
        return false;
    if (documentCount() >= MaxDocuments) {
        dlg.message(QStringLiteral("これ以上タブを開けません。開けるファイルは") + QString::number(MaxDocuments)
                   + QStringLiteral("個までです。") + CrLf + QStringLiteral("使わないタブを閉じてください。") + FaceSweat);
        return false;
    }
    addBusy_ = true;
    QApplication::setOverrideCursor(Qt::BusyCursor);

    // The count before the push is the new document's index.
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
        // Only a folder taken from the slot or the first document is redirected out of the
        // program's pages folder; a folder passed in is used as given.
        d->folder = folderForNewPage(d->folder);
    }
    d->sourceEditor = createEditor();
    docs_.push_back(std::move(d));

    tabs_.addTab(tempPageName(n));
    tabs_.addTab(QString());

    // Every pane is hidden so that only the new editor is on show.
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
    // With two documents the count is 4: tabs 1 and 3 get image 11, tabs 2 and 4 get 13, then tab
    // 3, the new source, gets 12.
    const int count = tabCount();
    for (int i = 1; i <= count; ++i)
        tabs_.setTabImage(i, isPreviewTab(i) ? 13 : 11);
    tabs_.setTabImage(count - 1, 12);
    // documentAdded reaches listeners before the new tab is selected and before currentChanged.
    Q_EMIT documentAdded(n);
    tabs_.setCurrentIndex(sourceTab(n));
    Q_EMIT currentChanged(n);

    QApplication::restoreOverrideCursor();
    addBusy_ = false;
    return true;
}

void Workspace::keepNewPagesOutOf(const QString& folder, const QString& usersFolder)
{
    // Cleaned so that folderForNewPage matches other spellings of the same folder, such as one
    // with a trailing slash.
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
    // Removing shifts later documents down, so the last slot is the one freed; with three
    // documents, removing document 0 stores document 2's folder in slot 2, which the next
    // addDocument uses.
    const int last = documentCount() - 1;
    // The slot of the last document keeps its folder for the next document added there.
    folderLeftInSlot[static_cast<size_t>(last)] = doc(last).folder;
    std::unique_ptr<Document> gone = std::move(docs_[static_cast<size_t>(n)]);
    // Its page goes with it: a later start has no closed document to offer back.
    copies.forget(*gone);
    docs_.erase(docs_.begin() + n);
    // Its two tabs go; the captions of the later ones move along.
    tabs_.removeTab(previewTab(n));
    tabs_.removeTab(sourceTab(n));
    // The document and its editor are destroyed only after its tabs are gone.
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
    // Emitted even when the index stayed the same, since the document at that index may have
    // changed.
    Q_EMIT currentChanged(currentIndex_);
}

void Workspace::removeAllButFirst()
{
    // Each pass removes the back document, whose index is i, so its folder is kept in slot i.
    for (int i = documentCount() - 1; i >= 1; --i) {
        folderLeftInSlot[static_cast<size_t>(i)] = doc(i).folder;
        copies.forget(*docs_.back());
        docs_.pop_back();
        Q_EMIT documentRemoved(i);
    }
    // Tabs 1 and 2, the first document's pair, stay.
    for (int t = tabCount(); t >= 3; --t)
        tabs_.removeTab(t);
    if (currentIndex_ != 0) {
        // The document on show is gone: the first one's source is shown.
        currentIndex_ = 0;
        tabs_.setCurrentIndex(sourceTab(0));
        Q_EMIT currentChanged(0);
    }
}

QString Workspace::tempPagePath(int n)
{
    return copies.tempPagePath(n);
}

void Workspace::markSaved(int n)
{
    doc(n).modified = false;
    copies.noteSaved(n);
}

void Workspace::writeCurrentTempPage()
{
    // The document of the selected tab becomes current before its page is written.
    if (tabs_.currentIndex() >= 1)
        setCurrentIndex(selectedDocument());
    if (currentIndex_ >= documentCount())
        return;
    copies.writeTempPage(currentIndex_);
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
    doc(index).modified = true;
    copies.textChanged(index);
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
    // This writes the selected tab's document, which need not be the editor that lost focus; -1
    // means that editor is no longer listed.
    if (index >= 0)
        writeCurrentTempPage();
}
