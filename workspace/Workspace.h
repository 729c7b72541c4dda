#pragma once

#include "platform/TextFile.h"
#include "workspace/Document.h"
#include "workspace/CrashCopyDocuments.h"
#include "workspace/ProgramState.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

class CrashCopies;
class Dialogs;
class RichEdit;
class TabStrip;
class TempPages;

// The documents of the main window in tab order, the current one, and the tab strip that shows
// them. Document n is the pair of tabs 2n+1 (source) and 2n+2 (preview), counted from 1 as the
// tab strip counts; that mapping lives here alone. Nothing else writes the current index.
class Workspace : public QObject, private CrashCopyDocuments {
    Q_OBJECT

public:
    Workspace(ProgramState& programState, Dialogs& dialogs, TabStrip& tabs);
    ~Workspace() override;

    ProgramState& state;
    Dialogs& dlg;

private:
    std::unique_ptr<CrashCopies> crashCopies_;

public:
    // ---- documents ----
    int documentCount() const override { return static_cast<int>(docs_.size()); }
    Document& doc(int n) override;
    const Document& doc(int n) const override;
    RichEdit* sourceEditor(int n) const { return doc(n).sourceEditor; }
    int currentIndex() const override { return currentIndex_; }
    // The one place that changes the current document. A document made current while another
    // one's tab is selected gets its source tab selected, so that the tab strip, the pane on show
    // and the status bar follow it.
    void setCurrentIndex(int n);
    Document& current() { return doc(currentIndex_); }
    RichEdit* currentEditor() const { return doc(currentIndex_).sourceEditor; }
    // Document n has changes that are not on disk: it is modified and holds more than blanks.
    bool hasUnsavedChanges(int n) const;
    // The document of an editor, or -1.
    int indexOf(const RichEdit* editor) const;
    // The document that holds the file at path (read from it or saved to it, and still named
    // so), the same file as the file system sees it; -1 when none but `except` does.
    int documentHoldingFile(const QString& path, int except = -1) const override;

    // ---- tabs ----
    TabStrip& tabStrip() const { return tabs_; }
    int tabCount() const;
    static int sourceTab(int n) { return 2 * n + 1; }
    static int previewTab(int n) { return 2 * n + 2; }
    static int documentOfTab(int tab) { return (tab - 1) / 2; }
    static bool isPreviewTab(int tab) { return tab % 2 == 0; }
    // The document whose tab is selected (0 when none is).
    int selectedDocument() const;
    bool previewTabSelected() const;
    void selectSourceTab(int n);
    void selectPreviewTab(int n);
    void setSourceCaption(int n, const QString& caption);
    QString sourceCaption(int n) const;
    // The document's file as the window names it: its folder and file name.
    QString documentPath(int n) const;
    // After document n got its name: its source tab shows the file name whole, and the status bar
    // follows when the document is current. The tabs' tooltips always give documentPath.
    void showDocumentName(int n);
    // Gives document n a file name and folder and shows them, as showDocumentName does; with
    // TabCaption::Stays the tab keeps its caption (a sample page put into a document), while
    // the status bar still follows.
    enum class TabCaption { FollowsName, Stays };
    void nameDocument(int n, const QString& folder, const QString& fileName,
                      TabCaption caption = TabCaption::FollowsName);

    // ---- adding and removing ----
    // Names the first document and shows its editor.
    void prepareFirstDocument();
    // Adds a document at the end and makes it current. Its folder is `folder`, or, when that is
    // empty, the folder a closed document left in its slot or else the first document's, as
    // folderForNewPage gives it. False
    // when the window already holds the most documents it can (the user is told) or while
    // another add is running.
    bool addDocument(const QString& folder = QString()) override;
    // Takes document n out with its two tabs; the documents behind it move down one place. When
    // n was on show, the last document's source is shown; otherwise the same document stays on
    // show in the same view.
    void removeDocument(int n);
    // Takes out every document but the first.
    void removeAllButFirst();
    // The folder a closed document left in its slot, for the next document added there.
    std::array<QString, MaxDocuments> folderLeftInSlot;
    // A folder that holds pages of the program's own (the lesson's) and is no place for the
    // user's: a new page that would live there lives in usersFolder instead, the folder pages
    // lived in before.
    void keepNewPagesOutOf(const QString& folder, const QString& usersFolder);
    // The folder a new page takes where it would take `folder`.
    QString folderForNewPage(const QString& folder) const;

    // ---- crash copies and temporary pages ----
    // Each document's crash copy and temporary page: when and where they are written, how they
    // are listed, and how the next start offers them back.
    CrashCopies& copies;
    // The pages and copies this run owns.
    TempPages& pages;
    // The longest a change typed into a document waits before its page is written.
    static constexpr int PageDelayMs = 2000;
    // Makes the document whose tab is selected current and writes its temporary page.
    void writeCurrentTempPage();
    // Document n's temporary page (CrashCopies::tempPagePath).
    QString tempPagePath(int n);
    // Document n was saved: it has no change, and its page holds no unsaved work.
    void markSaved(int n);

    // ---- the editors' events ----
    // A mouse button went down in editor n: a right click keeps where the popup menus appear
    // (popupX, popupY, twips) and the click is passed on to whoever shows the popups.
    void passOnEditorMouseDown(int index, int button, int shift, int x, int y);
    int popupX = 0;
    int popupY = 0;

    // ---- window-level state ----
    // Quitting asks first while this is set.
    bool askBeforeQuitting = false;
    // The URL box's text for which the link list was last built.
    QString linkListUrl;
    void setStatusText(const QString& text);
    QString statusText() const { return statusText_; }
    // The status bar names the current document.
    void refreshStatus();

Q_SIGNALS:
    void documentAdded(int n);
    void documentRemoved(int n);
    void currentChanged(int n);
    // Document n's name or folder changed, and its tab and the status bar show it.
    void documentNamed(int n);
    // A file's text has been put into document n's editor.
    void textLoaded(int n);
    // Document n's text is about to be replaced by work recovered after a crash, as a command
    // would replace it: its undo keeps the text it has now.
    void recoveredTextComing(int n);
    // Button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; X and Y in twips.
    void editorMouseDown(int n, int button, int shift, int x, int y);
    void filesDropped(int n, const QStringList& paths);
    void statusTextChanged(const QString& text);

private:
    RichEdit* createEditor();
    // The status bar and whoever shows document n's path follow its name.
    void announceName(int n);
    // What the crash copies ask of the documents.
    void nameRecoveredDocument(int n, const QString& folder, const QString& fileName) override;
    void putRecoveredText(int n, const QString& text, bool asChange) override;
    void showRecoveredDocument(int n) override;
    void markChanged(int index);
    void writePageOnFocusLoss(int index);

    TabStrip& tabs_;
    std::vector<std::unique_ptr<Document>> docs_;
    int currentIndex_ = 0;
    bool addBusy_ = false;
    // keepNewPagesOutOf's folder and the user's folder that stands for it.
    QString programsPagesFolder_;
    QString usersFolder_;
    QString statusText_;
};
