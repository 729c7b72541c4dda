/*
 * Turns stat results into FileStamps, either by path (following links) or by open descriptor, and
 * compares stamps by device and inode.
 */
#include "platform/FileStamp.h"

#include <QFile>

#include <sys/stat.h>

namespace {

FileStamp stampOf(const struct stat& st)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    // Nanosecond time: 2 s and 500 ns give 2000000500.
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

} // namespace

FileStamp fileStampOf(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // An empty encoded name or a failed stat gives the default stamp, whose exists is false.
    if (name.isEmpty() || ::stat(name.constData(), &st) != 0)
        return FileStamp();
    return stampOf(st);
}

FileStamp fileStampOfOpen(int fd)
{
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return FileStamp();
    return stampOf(st);
}

bool isSameFile(const QString& a, const QString& b)
{
    return fileStampOf(a).sameFileAs(fileStampOf(b));
}
