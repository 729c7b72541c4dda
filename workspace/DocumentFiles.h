#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Workspace;
struct TextWriteResult;

// Everything that brings a document from disk or writes it back, closes it or clears the
// window: reading, saving, save as, save all, closing, initialising all, and the recent-files
// list that opening and saving keep.
class DocumentFiles : public QObject {
    Q_OBJECT

public:
    explicit DocumentFiles(Workspace& workspace);

    // ---- reading ----
    // Reads folder/name into the current document. The document changes only when the file was
    // read; a failure is reported and leaves it as it was.
    bool readFile(const QString& folder, const QString& name);
    // After a file was read into the current document: its name is remembered and its tab
    // caption set. Its temporary page is written now when the editor holds other text than the
    // file; otherwise it is made from the file when it is first needed.
    void finishOpening();
    // When a document already holds the file at path, puts that document's source on show and
    // returns true: a file is open in one document only.
    bool showDocumentHolding(const QString& path);
    // Makes path the working folder; when it cannot be, offers the home folder instead.
    void setWorkingFolder(const QString& path);
    // Asks whether to save document n first, as closing it does: yes saves it as 上書き保存 does
    // (a failed write is reported; a question declined on the way stops without a word), no goes
    // on without saving, cancel stops. False when the caller must stop.
    bool askSaveFirst(int n);
    // The same for the current document.
    bool askSaveFirst();
    // The same for each of the documents in turn, each shown while it is asked about; a cancel
    // shows again the tab that was shown. False when the caller must stop.
    bool askSaveEach(const std::vector<int>& documents);
    // Whether closing document n asks first: it has changes and holds more than blanks.
    bool needsSaveQuestion(int n) const;

    // ---- writing a document's file ----
    // Every write of a document's text into a file goes through writeDocumentFile: the saves and
    // the pages that the program writes for documents (the frames wizard, automatic creation, a
    // project save). It refuses a file that another open document holds and a symbolic link of
    // another user's in a folder that every user may write, asks before it writes over what
    // another program wrote into the document's own file, and asks before it replaces a file, or
    // a link to nothing, that the document was neither read from nor saved to. Each question
    // about a name that is a symbolic link names where the write through it lands. Afterwards
    // the document holds the file: it knows it as it is now, and counts as unchanged.
    enum class Replacing {
        Ask,            // 「同じ名前のファイルが既にあります、上書きしますか？」 and the file's path
        ChosenInDialog, // save as: the same question without the path, for the document's own file too
        AskedAlready,   // the program asked about the file before (mayReplaceFiles)
    };
    enum class WriteOutcome { Written, Declined, Failed };
    // Writes document n's text to path. Declined after the user said no or was told of the
    // document that holds the file; Failed when the write failed, with why in `failure`, which
    // the caller reports.
    WriteOutcome writeDocumentFile(int n, const QString& path, Replacing replacing, TextWriteResult* failure = nullptr);
    // Before the program writes files whose names it picked itself: asks once about those of them
    // that exist, naming them (and where those that are symbolic links lead), followed by
    // `whenNo`, what いいえ does. True when none exists or the user says はい; false without a
    // question when one of them is refused as refusedAsForeignLink refuses it. A symbolic link
    // to nothing counts as an existing file.
    bool mayReplaceFiles(const QStringList& paths, const QString& whenNo);
    // True, after telling the user which, when an open document other than n (-1 for none)
    // holds the file at path.
    bool heldByAnotherDocument(int n, const QString& path);
    // True, after telling the user, when a write to path would go through a symbolic link of
    // another user's in a folder that every user may write (see writeFileBytes).
    bool refusedAsForeignLink(const QString& path);

    // ---- saving ----
    // Saves the current document under its name (one that was never given is asked for).
    bool save();
    // The same for document n: a document without a name of the user's, or whose place was
    // only taken over from the program's folder, goes through the name dialog.
    WriteOutcome saveAsSaveDoes(int n);
    // Whether a save of document n asks for its name and folder (see saveAsSaveDoes).
    bool needsNameFromUser(int n) const;
    // Saves document n under the name it has, reporting a failed write.
    WriteOutcome saveDocument(int n, Replacing replacing = Replacing::Ask);
    // Saves the current document, or document n, under a name the user chooses.
    bool saveAs();
    bool saveDocumentAs(int n);
    // Saves every modified document.
    void saveAll();
    // Deletes this run's own pages in a folder that no open document needs, except `keep`.
    void deleteTempPagesIn(const QString& folder, const QString& keep = QString());
    // The text a save writes: the whole text with regions expanded, ending in one line break.
    QString savedText(int n) const;
    // Save all adds nothing to the recent files while this is set (a project save).
    bool skipRecentFiles = false;

    // ---- closing ----
    // Closes the document whose tab is selected, asking first to save its changes.
    void closeDocument();
    // Back to a single empty document; asks first when any document holds text, and then about
    // saving each document with changes, unless `clearsWithoutAsking` says a lesson is running.
    void clearAll();
    std::function<bool()> clearsWithoutAsking;

    // ---- recent files ----
    // The recent files, newest first: at most six full paths; empty entries are unused.
    QString recentFiles[6];
    // Loads the list from the settings.
    void loadRecentFiles();
    // Puts a path at the front unless it is in the list already; stores the list and writes the
    // settings file.
    void addRecentFile(const QString& path);

Q_SIGNALS:
    void recentFilesChanged();
    // A file was read into document n (its page is written, or made when first needed).
    void fileOpened(int n);
    // The window was initialised to one empty document.
    void cleared();

private:
    // Save as's work: the name dialog, then the write under the chosen name.
    WriteOutcome saveUnderChosenName(int n);
    // Where the name dialog starts for a document that has no folder of the user's: the folder
    // of the first document that was read or saved outside the program's folder, or the user's
    // documents folder.
    QString usersSaveFolder() const;
    // writeDocumentFile for a save: a failed write is reported under failureMessage.
    WriteOutcome writeDocument(int n, const QString& path, Replacing replacing, const QString& failureMessage);
    // The checks of writeDocumentFile: true when document n may write its text to path.
    bool mayWriteDocumentFile(int n, const QString& path, Replacing replacing);
    Workspace& ws;
    // The file last read, and whether its document's text is exactly what the file holds.
    struct LastRead {
        const struct Document* document = nullptr;
        QString path;
        bool sameAsFile = false;
        qint64 size = -1;
        QDateTime modified;
    } lastRead_;
};
