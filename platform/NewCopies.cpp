#include "platform/NewCopies.h"

#include "platform/FileDescriptor.h"

#include <QRandomGenerator>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

constexpr int SuffixDigits = 8;

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when name is ".<leaf>.<8 lowercase hex digits>".
bool isCopyNameOf(const char* name, const QByteArray& leaf)
{
    const QByteArray n(name);
    if (n.size() != leaf.size() + 2 + SuffixDigits || n[0] != '.' || n[leaf.size() + 1] != '.'
        || n.mid(1, leaf.size()) != leaf)
        return false;
    for (qsizetype i = leaf.size() + 2; i < n.size(); ++i) {
        const char c = n[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// Removes one leftover: it is looked at without following a link, and removed only while this
// process holds its lock, so a write that is still going on keeps it.
void removeIfLeft(int folder, const char* name)
{
    struct stat named {};
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)
        || named.st_uid != ::geteuid())
        return;
    // Opened for writing: where locks are taken over the network only a writer may take one.
    const Descriptor fd(::openat(folder, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0 || !sameFile(opened, named))
        return;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return;
    struct stat still {};
    if (::fstatat(folder, name, &still, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(still, opened))
        ::unlinkat(folder, name, 0);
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

void removeLeftoverCopies(int folder, const QByteArray& leaf)
{
    if (leaf.size() + 2 + SuffixDigits > 255)
        return;
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return;
    DIR* dir = ::fdopendir(listed);
    if (!dir) {
        ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (isCopyNameOf(entry->d_name, leaf))
            removeIfLeft(folder, entry->d_name);
    }
    ::closedir(dir);
}
