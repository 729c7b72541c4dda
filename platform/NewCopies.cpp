#include "platform/NewCopies.h"

#include "platform/FileDescriptor.h"

#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

int createNewCopy(int folder, const QByteArray& leaf, QByteArray& copyLeaf)
{
    for (int attempt = 0; attempt < 64; ++attempt) {
        // Always eight digits (a ninth, leading, is dropped), so that a save makes the same
        // allocations whatever the number: fuzz runs with a fixed seed then repeat themselves.
        const QByteArray suffix = QByteArray::number(QRandomGenerator::global()->generate() | (quint64(1) << 32), 16).mid(1);
        copyLeaf = '.' + leaf + '.' + suffix;
        if (copyLeaf.size() > 255)
            copyLeaf = ".save." + suffix;
        Descriptor fd(::openat(folder, copyLeaf.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600));
        if (fd.get() < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // Between the create and the lock another write's clean-up may have taken the copy for a
        // leftover: it holds the lock or has removed the copy, and another is made. A file system
        // without locks has no clean-up either, and the copy is used unlocked.
        int locked = 0;
        do
            locked = ::flock(fd.get(), LOCK_EX | LOCK_NB);
        while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            if (errno == EWOULDBLOCK)
                continue;
            return fd.release();
        }
        struct stat created {};
        struct stat named {};
        if (::fstat(fd.get(), &created) != 0
            || ::fstatat(folder, copyLeaf.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(created, named))
            continue;
        return fd.release();
    }
    errno = EEXIST;
    return -1;
}
