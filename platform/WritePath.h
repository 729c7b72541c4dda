#pragma once

#include "platform/FileBytes.h"
#include "platform/FileDescriptor.h"

#include <QByteArray>
#include <QString>

// Where a write goes. The names of a path are followed one at a time as the system follows them,
// with one exception: in a folder that every user may write (world-writable, sticky or not), a
// symbolic link is followed only when it is the user's own (the effective user's) or the
// superuser's. Any other link there may have been put by another user to lead a write into the
// user's own files, and a link to nothing counts as much as one to a file.
struct WritePlace {
    FileStatus status;  // ok, or why nothing may be written there
    Descriptor folder;  // the folder the last name is in, opened only to name what is in it
    QByteArray leaf;    // the last name in that folder, empty when the path names the folder itself
    QByteArray link;    // for FileProblem::ForeignLink: the link that was refused, as a path
};

// Follows every name of path but the last; the last too when followLast, so that what stands at
// leaf afterwards is no symbolic link (or nothing).
WritePlace findWritePlace(const QByteArray& path, bool followLast);

// Opens the folder that path names, following it as findWritePlace does (O_PATH), or returns -1
// with the reason in status.
int openWriteFolder(const QByteArray& path, FileStatus& status);

// Where a write to path lands when its last name is a symbolic link: the full path of the file it
// would replace or make, every link on the way followed as findWritePlace follows them (so that a
// ".." after a link to a folder goes where the system takes it). Empty when the last name is no
// link. A way that cannot be followed to its end (a loop, a folder that is not there) gives the
// path that the link itself names.
QString linkDestination(const QString& path);
