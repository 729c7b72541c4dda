#include "platform/FileBytes.h"

#include "platform/FileDescriptor.h"
#include "platform/HugePages.h"
#include "platform/LeftoverCopies.h"
#include "platform/NewCopies.h"
#include "platform/WritePath.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileStatus failed(FileProblem problem, const QString& error)
{
    FileStatus status;
    status.problem = problem;
    status.error = error;
    return status;
}

FileStatus succeeded()
{
    FileStatus status;
    status.ok = true;
    return status;
}

// What a failed system call on the way to a file means for the user; the rest is `other`.
FileProblem problemOf(int error, FileProblem other)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
        return FileProblem::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return FileProblem::AccessDenied;
    case EISDIR:
        return FileProblem::Folder;
    case ENXIO:
    case ENODEV:
        return FileProblem::NotRegularFile;
    case ENOSPC:
    case EDQUOT:
        return FileProblem::NoSpace;
    case EFBIG:
        // Reading: more than this program can address; writing: the file-size limit.
        return other == FileProblem::ReadFailed ? FileProblem::TooLarge : FileProblem::NoSpace;
    default:
        return other;
    }
}

// Folders, devices, pipes and sockets are refused by what the name is, before it is opened.
FileStatus refusedKind(const struct stat& st, qint64 maxBytes)
{
    if (S_ISDIR(st.st_mode))
        return failed(FileProblem::Folder, qt_error_string(EISDIR));
    if (!S_ISREG(st.st_mode))
        return failed(FileProblem::NotRegularFile, QStringLiteral("Not a regular file"));
    if (st.st_size > maxBytes)
        return failed(FileProblem::TooLarge, qt_error_string(EFBIG));
    return succeeded();
}

bool writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(qMin<qsizetype>(size, qsizetype(1) << 30)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

FileStatus failedCall(int error, FileProblem other)
{
    return failed(problemOf(error, other), qt_error_string(error));
}

namespace {

// Reads the whole of an open file once it has been checked to be one that may be read: a
// regular file of at most maxBytes bytes, and for a file of the program's own, the user's.
FileStatus readOpenFile(const Descriptor& fd, QByteArray& bytes, qint64 maxBytes, bool ownOnly)
{
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return failedCall(errno, FileProblem::ReadFailed);
    if (FileStatus refused = refusedKind(st, maxBytes); !refused.ok)
        return refused;
    if (ownOnly && st.st_uid != ::geteuid())
        return failed(FileProblem::OtherOwner, qt_error_string(EPERM));

    // One byte more than the size, so that the end is seen without growing; a file that grows
    // while it is read is followed up to the limit.
    QByteArray data(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    adviseHugePages(data.data(), data.size());
    qsizetype used = 0;
    for (;;) {
        if (used == data.size()) {
            if (used > maxBytes)
                return failed(FileProblem::TooLarge, qt_error_string(EFBIG));
            data.resize(qMin<qsizetype>(used * 2, qsizetype(maxBytes) + 1));
        }
        const ssize_t n = ::read(fd.get(), data.data() + used, size_t(data.size() - used));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failedCall(errno, FileProblem::ReadFailed);
        }
        if (n == 0)
            break;
        used += n;
    }
    if (used > maxBytes)
        return failed(FileProblem::TooLarge, qt_error_string(EFBIG));
    data.resize(used);
    bytes = std::move(data);
    return succeeded();
}

// O_NONBLOCK: should the name have become a pipe since it was looked at, opening it does not wait.
constexpr int ReadFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

} // namespace

FileStatus readFileBytes(const QString& path, QByteArray& bytes, qint64 maxBytes)
{
    bytes.clear();
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (name.isEmpty())
        return failedCall(ENOENT, FileProblem::ReadFailed);
    if (::stat(name.constData(), &st) != 0)
        return failedCall(errno, FileProblem::ReadFailed);
    if (FileStatus refused = refusedKind(st, maxBytes); !refused.ok)
        return refused;
    const Descriptor fd(::open(name.constData(), ReadFlags));
    if (fd.get() < 0)
        return failedCall(errno, FileProblem::ReadFailed);
    return readOpenFile(fd, bytes, maxBytes, false);
}

FileStatus readOwnFileBytes(const QString& path, QByteArray& bytes, qint64 maxBytes)
{
    bytes.clear();
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (name.isEmpty())
        return failedCall(ENOENT, FileProblem::ReadFailed);
    if (::lstat(name.constData(), &st) != 0)
        return failedCall(errno, FileProblem::ReadFailed);
    if (S_ISLNK(st.st_mode))
        return failed(FileProblem::SymbolicLink, qt_error_string(ELOOP));
    if (FileStatus refused = refusedKind(st, maxBytes); !refused.ok)
        return refused;
    const Descriptor fd(::open(name.constData(), ReadFlags | O_NOFOLLOW));
    if (fd.get() < 0)
        return errno == ELOOP ? failed(FileProblem::SymbolicLink, qt_error_string(ELOOP))
                              : failedCall(errno, FileProblem::ReadFailed);
    return readOpenFile(fd, bytes, maxBytes, true);
}

OwnFileKind ownFileKind(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (name.isEmpty() || ::lstat(name.constData(), &st) != 0)
        return name.isEmpty() || errno == ENOENT || errno == ENOTDIR ? OwnFileKind::Missing : OwnFileKind::NotOwn;
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() ? OwnFileKind::Own : OwnFileKind::NotOwn;
}

bool removeOwnFileIn(int folder, const QString& name)
{
    const QByteArray leaf = QFile::encodeName(name);
    struct stat st {};
    if (folder < 0 || leaf.isEmpty() || leaf.contains('/') || ::fstatat(folder, leaf.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && ::unlinkat(folder, leaf.constData(), 0) == 0;
}

namespace {

// What becomes of the last name of a write when it is a symbolic link.
enum class LastName {
    Followed,     // the links have been followed already (findWritePlace): a link there now is replaced
    ReplacedAsIs, // the link itself is replaced, and what it points to is left alone
};

// Writes bytes to a new file in the open folder and renames it over leaf (see writeFileBytes).
// A document's save (the links followed) removes the copies that killed saves left before it
// returns; a file of the program's own, written while the user opens and types, has them removed
// without waiting for a look through its folder.
FileStatus replaceInFolder(int folder, const QByteArray& leaf, const QByteArray& bytes, LastName lastName,
                           const FileAccess& access)
{
    struct stat st {};
    const bool exists = ::fstatat(folder, leaf.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        return failedCall(errno, FileProblem::WriteFailed);
    const bool regular = exists && S_ISREG(st.st_mode);
    if (exists && !S_ISLNK(st.st_mode)) {
        if (S_ISDIR(st.st_mode))
            return failed(FileProblem::Folder, qt_error_string(EISDIR));
        if (!regular)
            return failed(FileProblem::NotRegularFile, QStringLiteral("Not a regular file"));
        // A file of the program's own that another user has put in its place stays theirs.
        if (lastName == LastName::ReplacedAsIs && st.st_uid != ::geteuid())
            return failed(FileProblem::OtherOwner, qt_error_string(EPERM));
        // Renaming would replace a file that its owner has made read-only. The effective user
        // counts, as for every other step.
        if (::faccessat(folder, leaf.constData(), W_OK, AT_EACCESS) != 0)
            return failedCall(errno, FileProblem::WriteFailed);
    }

    QByteArray tempLeaf;
    Descriptor fd(createNewCopy(folder, leaf, tempLeaf));
    if (fd.get() < 0)
        return failedCall(errno, FileProblem::WriteFailed);
    // The copy stays locked until it has its name: a second descriptor holds the lock while the
    // first is closed, which reports what the flush on closing found.
    Descriptor lockHolder;
    bool written = false;
    int error = 0;
    if (!writeAll(fd.get(), bytes.constData(), bytes.size()))
        error = errno;
    // A full disk may show only when the data goes to it.
    else if (::fdatasync(fd.get()) != 0 && errno != EINVAL)
        error = errno;
    else if (!access.give(fd.get(), regular ? &st : nullptr))
        error = errno;
    else {
        lockHolder.reset(::dup(fd.get()));
        if (!fd.close())
            error = errno;
        else if (::renameat(folder, tempLeaf.constData(), folder, leaf.constData()) != 0)
            error = errno;
        else
            written = true;
    }
    if (!written) {
        ::unlinkat(folder, tempLeaf.constData(), 0);
        return failedCall(error ? error : EIO, FileProblem::WriteFailed);
    }
    lockHolder.reset(-1);
    removeLeftoverCopies(folder, leaf,
                         lastName == LastName::Followed ? LeftoverRemoval::BeforeReturning : LeftoverRemoval::Soon);
    return succeeded();
}

// A folder opened only to name what is in it: neither reading it nor its contents is needed.
int openFolder(int parent, const QByteArray& name, int flags = 0)
{
    return ::openat(parent, name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC | flags);
}

} // namespace

FileStatus writeFileBytes(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || name.endsWith('/'))
        return failedCall(name.isEmpty() ? ENOENT : EISDIR, FileProblem::WriteFailed);
    const WritePlace place = findWritePlace(name, true);
    if (!place.status.ok)
        return place.status;
    if (place.leaf.isEmpty())
        return failed(FileProblem::Folder, qt_error_string(EISDIR));
    return replaceInFolder(place.folder.get(), place.leaf, bytes, LastName::Followed, FileAccess::asBefore());
}

QString foreignLinkOn(const QString& path)
{
    const WritePlace place = findWritePlace(QFile::encodeName(path), true);
    return place.status.problem == FileProblem::ForeignLink ? QFile::decodeName(place.link) : QString();
}

namespace {

// Writes below the root: names are the folders on the way and the file's own name.
FileStatus writeBelow(const QByteArray& rootName, const QList<QByteArray>& names, const QByteArray& bytes,
                      const FileAccess& access)
{
    for (const QByteArray& name : names) {
        if (name.isEmpty() || name == "." || name == "..")
            return failedCall(ENOENT, FileProblem::WriteFailed);
    }
    if (rootName.isEmpty())
        return failedCall(ENOENT, FileProblem::WriteFailed);
    FileStatus rootStatus;
    Descriptor folder(openWriteFolder(rootName, rootStatus));
    if (folder.get() < 0)
        return rootStatus;
    for (qsizetype i = 0; i + 1 < names.size(); ++i) {
        const QByteArray& name = names[i];
        int next = openFolder(folder.get(), name, O_NOFOLLOW);
        if (next < 0 && errno == ENOENT) {
            if (::mkdirat(folder.get(), name.constData(), 0777) != 0 && errno != EEXIST)
                return failedCall(errno, FileProblem::WriteFailed);
            next = openFolder(folder.get(), name, O_NOFOLLOW);
        }
        if (next < 0) {
            const int error = errno;
            struct stat st {};
            if (::fstatat(folder.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
                return failed(FileProblem::SymbolicLink, qt_error_string(ELOOP));
            return failedCall(error, FileProblem::WriteFailed);
        }
        folder.reset(next);
    }
    return replaceInFolder(folder.get(), names.last(), bytes, LastName::ReplacedAsIs, access);
}

} // namespace

FileStatus writeFileBytesBelow(const QString& root, const QString& relativePath, const QByteArray& bytes,
                               const FileAccess& access)
{
    return writeBelow(QFile::encodeName(root), QFile::encodeName(relativePath).split('/'), bytes, access);
}

FileStatus writeOwnFileBytes(const QString& path, const QByteArray& bytes, const FileAccess& access)
{
    const QByteArray name = QFile::encodeName(path);
    const qsizetype slash = name.lastIndexOf('/');
    const QByteArray folderName = slash < 0 ? QByteArray(".") : name.left(qMax<qsizetype>(slash, 1));
    return writeBelow(folderName, {name.mid(slash + 1)}, bytes, access);
}

QString setAside(const QString& path)
{
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1; n <= 100; ++n) {
        const QString aside = path + QStringLiteral(".bak") + (n > 1 ? QString::number(n) : QString());
        const QByteArray to = QFile::encodeName(aside);
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return aside;
        if (errno == EINVAL) {
            // A file system that cannot rename without replacing: the name is looked at first.
            struct stat st {};
            if (::lstat(to.constData(), &st) == 0)
                continue;
            if (::rename(from.constData(), to.constData()) == 0)
                return aside;
        }
        if (errno != EEXIST)
            return QString();
    }
    return QString();
}
