#pragma once

#include "platform/FileAccess.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Whole files as bytes: only regular files are read, and a file is replaced only by a complete,
// flushed new copy, so that a failed write leaves the old file as it was.

// Why a file could not be read or written; the messages the user sees are made from it.
enum class FileProblem {
    None,
    NotFound,       // no such file, or a folder on the way is missing or is a file
    AccessDenied,   // no permission, or a read-only file system
    Folder,         // the name is a folder
    NotRegularFile, // a device, a pipe or a socket
    TooLarge,       // over MaxTextFileBytes
    NoSpace,        // the disk or the file-size limit is full
    ReadFailed,     // any other failure while reading
    WriteFailed,    // any other failure while writing
    SymbolicLink,   // a symbolic link where none may be followed (the program's own files)
    OtherOwner,     // a file of another user's where only a file of the program's own may stand
    ForeignLink,    // a symbolic link of another user's in a folder that every user may write
};

// The largest file that is read: larger ones are refused before any of it is read.
constexpr qint64 MaxTextFileBytes = qint64(512) * 1024 * 1024;

struct FileStatus {
    bool ok = false;
    FileProblem problem = FileProblem::None;
    // The system's description of the failure, empty on success.
    QString error;
};

// The status of a system call that failed with `error` on the way to a file: what the error means
// for the user, and `other` for any error that means nothing more.
FileStatus failedCall(int error, FileProblem other);

// Reads a whole regular file of at most maxBytes bytes into bytes (emptied on failure). A pipe,
// a device or a folder is refused without reading from it, and opening never waits for a writer.
FileStatus readFileBytes(const QString& path, QByteArray& bytes, qint64 maxBytes = MaxTextFileBytes);

// Each writer that follows puts the bytes into a new file beside the file, created readable by the
// user alone, flushes it to the disk, gives it its mode and renames it over the file; on any failure
// the new file is removed and the file is left as it was. A successful write removes what killed
// writes of the same file left beside it: a document's save before it returns, a file of the
// program's own soon after; the folder is looked through once per run (platform/LeftoverCopies.h).
//
// In a folder that every user may write (world-writable, sticky or not), none of them follows a
// symbolic link that is not the user's own or the superuser's, on the way or at the last name: it
// fails with ForeignLink, whether the link leads to a file or to nothing.

// Writes a document's file: a symbolic link is followed, so the file it points to is replaced (or
// made); an existing file keeps its permissions, and one that may not be written is not replaced;
// a new one gets 0666 less the umask.
FileStatus writeFileBytes(const QString& path, const QByteArray& bytes);

// The symbolic link that keeps writeFileBytes from writing to path (ForeignLink), as a path;
// empty when there is none.
QString foreignLinkOn(const QString& path);

// The door for the files of the program's own (settings, templates, favourites, page lists,
// temporary pages, the record of installed copies): each is written as a file of its own, never
// through a symbolic link, and a file of another user's is neither read nor taken over.

// Writes bytes to root/relativePath as writeFileBytes does, for the program's own files, where no
// symbolic link may take a write elsewhere: the last name is replaced itself, also when it is a
// link (what the link points to is left alone); a file of another owner there is left as it is
// (OtherOwner), and a folder on the way below root that is a link fails the write with
// SymbolicLink. Folders on the way that are missing are made. relativePath has "/" between names
// and no "." or ".." among them; root itself is followed as writeFileBytes follows a path.
// `access` says who may read the file once it is written (by default, an existing file's readers).
FileStatus writeFileBytesBelow(const QString& root, const QString& relativePath, const QByteArray& bytes,
                               const FileAccess& access = FileAccess::asBefore());

// The same for one file in a folder: writeFileBytesBelow with the file's folder as the root.
FileStatus writeOwnFileBytes(const QString& path, const QByteArray& bytes,
                             const FileAccess& access = FileAccess::asBefore());

// Reads a file of the program's own as readFileBytes does, but only a plain file of the user's
// (the effective user's): a link at its name is not followed (SymbolicLink) and a file of another
// owner is not read (OtherOwner).
FileStatus readOwnFileBytes(const QString& path, QByteArray& bytes, qint64 maxBytes = MaxTextFileBytes);

// What stands at a name, looked at without following a link there.
enum class OwnFileKind {
    Missing,  // nothing
    Own,      // a plain file of the user's
    NotOwn,   // a link, a folder, a device, a pipe, or a file of another owner
};
OwnFileKind ownFileKind(const QString& path);
// Removes a plain file of the user's at name in the open folder; a link or anything else there
// stays. True when such a file was removed.
bool removeOwnFileIn(int folder, const QString& name);

// Renames what is at path to the first free name of path.bak, path.bak2, path.bak3 ..., never
// over anything that is there, so that an earlier copy set aside stays. The new name, or empty
// when it could not be renamed.
QString setAside(const QString& path);
