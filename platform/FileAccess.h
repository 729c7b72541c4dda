#pragma once

#include <QString>

#include <sys/stat.h>

// Who may read a file that the program writes. Every new copy of a file is created readable and
// writable by the user alone and is given its mode only once its bytes are in place, so that no
// other user can open it in between.
class FileAccess {
public:
    // An existing file keeps its mode; a new one gets the mode a new file gets (0666 less the
    // umask).
    static FileAccess asBefore() { return FileAccess(Kind::AsBefore); }
    // Readable and writable by the user alone (0600), whatever the file had.
    static FileAccess userOnly() { return FileAccess(Kind::UserOnly); }
    // What a new file gets, narrowed to what `file` (followed through links) allows, its group
    // included; the user alone while there is no such file.
    static FileAccess noWiderThan(const QString& file)
    {
        FileAccess access(Kind::NoWiderThan);
        access.bound_ = file;
        return access;
    }

    // Gives the new copy at fd its mode. `existing` is the regular file it replaces, or nullptr.
    // A mode that lets a group read is kept only when the copy is the reference file's group or
    // can be made so; otherwise the group's bits are dropped. False, with errno set, when the mode
    // could not be given.
    bool give(int fd, const struct stat* existing) const;

private:
    enum class Kind { AsBefore, UserOnly, NoWiderThan };
    explicit FileAccess(Kind kind) : kind_(kind) {}
    Kind kind_;
    QString bound_;
};

// The mode a new file gets in this process: 0666 less the umask.
mode_t newFileMode();
