#include "platform/WritePath.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// As many links as the system follows in one path.
constexpr int MaxLinks = 40;


FileStatus failedWith(int error)
{
    return failedCall(error, FileProblem::WriteFailed);
}

// A link in a folder that every user may write is followed only when it is one of those that no
// other user could have put there.
bool mayFollow(int folder, const struct stat& link)
{
    struct stat st {};
    if (::fstat(folder, &st) != 0)
        return false;
    return !(st.st_mode & S_IWOTH) || link.st_uid == ::geteuid() || link.st_uid == 0;
}

// The names of a path still to be followed, the next one last.
void pushNames(std::vector<QByteArray>& pending, const QByteArray& path)
{
    const QList<QByteArray> names = path.split('/');
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
        if (!name->isEmpty() && *name != ".")
            pending.push_back(*name);
    }
}

QByteArray joined(const QByteArray& folder, const QByteArray& name)
{
    if (folder.isEmpty())
        return name;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

} // namespace

WritePlace findWritePlace(const QByteArray& path, bool followLast)
{
    WritePlace place;
    if (path.isEmpty()) {
        place.status = failedWith(ENOENT);
        return place;
    }
    const bool absolute = path.startsWith('/');
    Descriptor folder(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    // The folder's path as it was reached, for naming a refused link.
    QByteArray shown = absolute ? QByteArray("/") : QByteArray();
    std::vector<QByteArray> pending;
    pushNames(pending, path);
    int links = 0;
    while (folder.get() >= 0 && !pending.empty()) {
        const QByteArray name = pending.back();
        pending.pop_back();
        const bool last = pending.empty();
        Descriptor entry(::openat(folder.get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (entry.get() < 0) {
            if (last && errno == ENOENT) {
                place.leaf = name; // nothing there yet: the write makes it
                break;
            }
            place.status = failedWith(errno);
            return place;
        }
        struct stat st {};
        if (::fstat(entry.get(), &st) != 0) {
            place.status = failedWith(errno);
            return place;
        }
        if (S_ISLNK(st.st_mode) && (!last || followLast)) {
            if (!mayFollow(folder.get(), st)) {
                place.status = failedCall(EPERM, FileProblem::WriteFailed);
                place.status.problem = FileProblem::ForeignLink;
                place.link = joined(shown, name);
                return place;
            }
            if (++links > MaxLinks) {
                place.status = failedWith(ELOOP);
                return place;
            }
            // The link itself is read, not whatever its name leads to by now.
            QByteArray target(4096, Qt::Uninitialized);
            const ssize_t n = ::readlinkat(entry.get(), "", target.data(), size_t(target.size()));
            if (n <= 0 || n >= target.size()) {
                place.status = failedWith(n < 0 ? errno : ENOENT);
                return place;
            }
            target.truncate(n);
            if (target.startsWith('/')) {
                folder.reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                shown = "/";
            }
            const std::size_t before = pending.size();
            pushNames(pending, target);
            // A last link to a folder itself ("/" or ".") names that folder.
            if (last && pending.size() == before)
                break;
            continue;
        }
        if (last) {
            place.leaf = name;
            break;
        }
        if (!S_ISDIR(st.st_mode)) {
            place.status = failedWith(ENOTDIR);
            return place;
        }
        folder = std::move(entry);
        shown = joined(shown, name);
    }
    if (folder.get() < 0) {
        place.status = failedWith(errno);
        return place;
    }
    place.folder = std::move(folder);
    place.status.ok = true;
    return place;
}

int openWriteFolder(const QByteArray& path, FileStatus& status)
{
    WritePlace place = findWritePlace(path, true);
    status = place.status;
    if (!status.ok)
        return -1;
    if (place.leaf.isEmpty())
        return place.folder.release();
    const int fd = ::openat(place.folder.get(), place.leaf.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        status = failedWith(errno);
    return fd;
}

QString linkDestination(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return QString();
    const WritePlace place = findWritePlace(QFile::encodeName(path), true);
    if (place.status.ok) {
        // The folder as the system reached it, through whatever links lay on the way.
        const QByteArray fdPath = "/proc/self/fd/" + QByteArray::number(place.folder.get());
        QByteArray folder(4096, Qt::Uninitialized);
        const ssize_t n = ::readlink(fdPath.constData(), folder.data(), size_t(folder.size()));
        if (n > 0 && n < folder.size()) {
            folder.truncate(n);
            return QFile::decodeName(place.leaf.isEmpty() ? folder : joined(folder, place.leaf));
        }
    }
    return info.symLinkTarget();
}
