#include "platform/FileAccess.h"

#include <QFile>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

constexpr mode_t UserOnlyMode = 0600;

// The umask as the system reports it. Setting it to read it back would change it for a moment for
// every thread of the program; where it cannot be read, the user alone is assumed.
mode_t currentUmask()
{
    FILE* status = std::fopen("/proc/self/status", "re");
    if (!status)
        return 077;
    mode_t mask = 077;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        unsigned value = 0;
        if (std::sscanf(line, "Umask: %o", &value) == 1) {
            mask = mode_t(value) & 0777;
            break;
        }
    }
    std::fclose(status);
    return mask;
}

} // namespace

mode_t newFileMode()
{
    return 0666 & ~currentUmask();
}

bool FileAccess::give(int fd, const struct stat* existing) const
{
    mode_t mode = UserOnlyMode;
    struct stat reference {};
    bool hasReference = false;
    switch (kind_) {
    case Kind::UserOnly:
        break;
    case Kind::AsBefore:
        if (existing) {
            reference = *existing;
            hasReference = true;
            mode = existing->st_mode & 07777;
        } else {
            mode = newFileMode();
        }
        break;
    case Kind::NoWiderThan:
        if (!bound_.isEmpty() && ::stat(QFile::encodeName(bound_).constData(), &reference) == 0) {
            hasReference = true;
            mode = newFileMode() & reference.st_mode;
        }
        break;
    }
    // Group bits speak for the file's group: a copy of another group keeps them only when it can
    // be given the reference's group.
    struct stat copy {};
    if ((mode & 070) && ::fstat(fd, &copy) == 0 && hasReference && copy.st_gid != reference.st_gid
        && ::fchown(fd, uid_t(-1), reference.st_gid) != 0)
        mode &= ~mode_t(070);
    return ::fchmod(fd, mode) == 0;
}
