/*
 * Linux helpers for file tests: reading and writing bytes, listing a folder, reading mode bits,
 * and three scope guards. AsNobody switches a superuser's effective ids to nobody for its
 * lifetime. FileSizeLimit lowers the soft file-size limit and ignores SIGXFSZ. SmallFileSystem
 * mounts a tmpfs of a given size over a folder inside a private mount namespace. Each guard
 * records whether it started, and its destructor restores the limit, the ids or the mount only in
 * that case, adding a test failure when it cannot.
 */
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filetest {

namespace {
constexpr uid_t NobodyUser = 65534;
constexpr gid_t NobodyGroup = 65534;
} // namespace

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    // A short write fails the test, as a failed open does.
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QStringList entries(const QString& folder)
{
    // Hidden and system entries are listed too, leaving out only "." and "..".
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

mode_t modeOf(const QString& path)
{
    struct stat st {};
    // Only the permission, setuid, setgid and sticky bits are kept; a failed stat gives
    // mode_t(-1).
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

AsNobody::AsNobody()
{
    // For an ordinary user the guard does nothing, and active_ stays false.
    if (::geteuid() != 0)
        return;
    // The supplementary groups are saved so the destructor can put them back.
    const int count = ::getgroups(0, nullptr);
    groups_.resize(size_t(qMax(count, 0)));
    if (count > 0)
        ::getgroups(count, groups_.data());
    // Only the effective ids change, so that the guard can take the superuser's back.
    ok_ = ::setgroups(0, nullptr) == 0 && ::setegid(NobodyGroup) == 0 && ::seteuid(NobodyUser) == 0;
    active_ = true;
}

AsNobody::~AsNobody()
{
    if (!active_)
        return;
    // seteuid(0) comes first, since it restores the privilege that setegid and setgroups need.
    if (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(groups_.size(), groups_.data()) != 0)
        ADD_FAILURE() << "the superuser's ids could not be taken back: " << std::strerror(errno);
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    // saved_ is set only once the old limit is known, so the destructor never writes an unread
    // value.
    old_ = limit.rlim_cur;
    saved_ = true;
    limit.rlim_cur = rlim_t(bytes);
    // With SIGXFSZ ignored, a write beyond the limit fails with an error instead of ending the
    // process.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ok_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (!saved_)
        return;
    rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = old_;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        ADD_FAILURE() << "the file-size limit could not be restored: " << std::strerror(errno);
    std::signal(SIGXFSZ, oldHandler_);
}

SmallFileSystem::SmallFileSystem(const QString& folder, qint64 bytes) : folder_(QFile::encodeName(folder))
{
    if (::geteuid() != 0) {
        why_ = QStringLiteral("mounting a file system needs the superuser");
        return;
    }
    // A namespace of this thread's own: the mount is private to it and goes with the process.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        why_ = QStringLiteral("no mount namespace of its own: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    // tmpfs takes its capacity in bytes through its "size=" option.
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (::mount("tmpfs", folder_.constData(), "tmpfs", 0, options.constData()) != 0) {
        why_ = QStringLiteral("tmpfs cannot be mounted: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    mounted_ = true;
}

bool SmallFileSystem::makeReadOnly()
{
    // Remounts the same tmpfs read-only; false when nothing was mounted or the remount fails.
    return mounted_ && ::mount("tmpfs", folder_.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

SmallFileSystem::~SmallFileSystem()
{
    // MNT_DETACH unmounts at once even while files in the folder are still open.
    if (mounted_ && ::umount2(folder_.constData(), MNT_DETACH) != 0)
        ADD_FAILURE() << "the small file system could not be unmounted: " << std::strerror(errno);
}

} // namespace filetest
