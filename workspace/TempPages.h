#pragma once

#include "platform/FileDescriptor.h"
#include "platform/FileStamp.h"
#include "workspace/PageList.h"

#include <QHash>
#include <QLockFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class Settings;

// The copy that a crash leaves of a stylesheet's text, which no preview shows: "$$$" + three
// digits + ".css", in the stylesheet's folder.
QString stylesheetCopyName(int n);
bool isStylesheetCopyName(const QString& name);
// What a name is chosen for: a temporary page ("$$$NNN.html") or a stylesheet's copy.
enum class CopyName { Page, StylesheetCopy };

// The temporary pages of this run: which names the run may write and delete, which folders it
// has written pages in, and the leftovers of earlier runs.
//
// A page is the run's own when the run wrote it or took it over as a leftover (restored or
// declined). A leftover is a page that a run which is no longer running wrote and listed, in the
// folder of its list; any other file of a page's name is the user's. A name that stands for
// anything but a plain file of the user's (a symbolic link, a folder, a file of another owner) is
// never read, offered or written, and neither is a plain file the run does not own: the next free
// number is taken instead. While the run lasts, each folder
// it writes pages in holds a lock of the run's with the list of its pages and the files of their
// documents (PageList.h), so that another running instance neither offers those pages back nor
// deletes them, and the next start after a crash names the documents. The lock and the list are
// files of the run's own: a name that something else holds is passed over for another. The
// folders are remembered in the settings, so that the next start finds the pages a crash left
// behind; a folder is forgotten only once no page is left there. Other running windows write the
// same settings file: each run adds and forgets only its own folders in what the file holds.
//
// A document whose folder cannot take its page (a folder the user may not write, a full disk, or
// every page name taken by someone else) has its page in the fallback folder, a folder of the
// program's own under the user's data folder (or the user's own folder that a link of the user's
// there leads to), where every page and list is readable by the user alone. Its list there names
// the documents' files in their folders, and every start looks there too.
class TempPages {
public:
    explicit TempPages(Settings& settings);
    ~TempPages();

    // A page name for a document in a folder: "$$$" + three digits + ".html" (or ".css" for a
    // stylesheet's copy), starting at the document's own number, that the run may write and no
    // other document of the run uses.
    QString choosePath(const QString& folder, int number, const QSet<QString>& usedByOthers,
                       CopyName kind = CopyName::Page) const;
    // Whether the run may write a page at path: a free name, or a plain file of the run's own.
    bool mayWrite(const QString& path) const;
    // Called as a page is written for a document whose file is documentFile (empty for a
    // document without a file of its own), in the given form: the page is the run's own from now
    // on, its folder is locked and remembered, and the page list there names the file and form.
    // A folder put in place of the one the run took there is to be taken again first
    // (takeAgainIfReplaced).
    void noteWritten(const QString& path, const QString& documentFile = QString(),
                     const std::optional<PageForm>& form = std::nullopt);
    // The document of an own page was saved: its page is no unsaved work until it is written again.
    void noteSaved(const QString& path);
    bool owns(const QString& path) const;
    // Leftover pages that the run takes over (restored or declined): they are listed in the run's
    // own page list with the files they held, and the lists of the runs that left them give them up.
    void adopt(const std::vector<ListedPage>& pages);
    // The user saved a document at path: whatever its name, it is no page of the run's any more.
    void release(const QString& path);
    // A page of the run's whose document is gone is deleted now.
    void deletePage(const QString& path);

    // The leftover pages in the folders the last runs wrote pages in (and `alsoIn`), by folder and
    // then by name, with their forms and the files their documents held where a list names them;
    // a file that is not in the page's own folder is left out, as no run writes a page elsewhere,
    // and so is a name there that stands for a symbolic link or for anything but a plain file.
    // Pages of instances that are still running and the run's own pages are left out.
    std::vector<ListedPage> leftoverPages(const QString& alsoIn) const;

    // The run's own pages in one folder, except those in `keep` (absolute), are deleted.
    void deleteOwnPagesIn(const QString& folder, const QSet<QString>& keep);
    // At the end of a run: every own page is deleted, the locks go, and the folders where no
    // page is left are forgotten.
    void deleteAllOwnPages();

    // A folder is known by what it is (device and inode), not by its name. When another folder
    // now has the name of one the run took (the first moved away, a new one made in its place),
    // the run's lock, list and pages in the one moved away go, and the new one is taken: locked,
    // remembered, with the run's list. True when it was taken again; the pages it listed are
    // then to be written again, as none of them is there.
    bool takeAgainIfReplaced(const QString& folder);

    // Folders where this run has written pages.
    QStringList folders() const { return folders_; }
    // Writes the settings file, so that a folder just remembered survives a crash.
    std::function<void()> persist;
    // The settings file that persist writes.
    QString settingsFile;

    // The fallback folder, absolute; empty for none.
    void setFallbackFolder(const QString& folder);
    QString fallbackFolder() const { return fallbackFolder_; }
    // Whether path lies in the fallback folder.
    bool inFallbackFolder(const QString& path) const;
    // Where a copy in the fallback folder is: through the link of the user's that the folder may
    // be, in the folder it leads to.
    QString placeOfFallbackCopy(const QString& path) const;
    // Makes the fallback folder, readable by the user alone, when it is not there yet; false
    // when there is no folder of the user's own there. A link that the user made there is
    // followed to the folder it leads to. The mode of a folder that is there already is the
    // user's to give and is never changed: every file the run writes there is the user's alone.
    bool prepareFallbackFolder() const;

    // The record of page folders in the settings becomes what the settings file holds now, with
    // the folders this run added and without those it forgot. Runs before the file is written.
    void mergeRecordedFolders(const QString& iniPath);

private:
    // The folder's lock and page list are the run's, and the folder is remembered.
    void takeFolder(const QString& folder);
    void lockFolder(const QString& folder);
    void writePageList(const QString& folder) const;
    // Pages of finished runs' lists in folder that the run has taken over, or that are gone, are
    // taken off those lists; a list left empty is deleted.
    void pruneFinishedLists(const QString& folder, const QSet<QString>& adopted) const;
    std::vector<ListedPage> leftoversIn(const QString& folder) const;
    QSet<QString> ownLists() const;
    std::optional<PageForm> formOf(const QString& page) const;
    void storeFolders(const QStringList& folders) const;
    QStringList rememberedFolders() const;
    // The record as the settings file holds it; the one in memory when the file cannot be read.
    QStringList recordedInFile(const QString& iniPath) const;

    // A folder the run took: the folder itself, whatever its name comes to stand for.
    struct TakenFolder {
        Descriptor folder; // opened when taken; -1 when it could not be
        FileStamp stamp;   // which folder it was (device and inode)
    };
    struct FolderLock {
        std::unique_ptr<QLockFile> lock;
        QString list; // the page list beside the lock
    };
    // The run's lock, list and pages in a folder the run took, which has been moved away, go.
    void leaveMovedFolder(const QString& folder);

    Settings& settings_;
    QSet<QString> own_;                  // absolute paths
    QHash<QString, QString> documentFiles_; // own page -> the file of the document it holds
    QHash<QString, PageForm> forms_;         // own page -> how it holds its document's text
    QStringList folders_;                // folders of this run's pages, in order of first use
    QStringList added_;                  // folders this run put into the record
    QSet<QString> forgotten_;            // folders this run took out of it
    QString fallbackFolder_;
    // Declared first, gone last: a lock made through a folder's descriptor is removed through it.
    std::map<QString, TakenFolder> taken_;
    std::map<QString, FolderLock> locks_;
};
