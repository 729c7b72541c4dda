#pragma once

// What another user's program that opens every new file of a folder at once could see of it.
#include <QString>

#include <map>
#include <mutex>
#include <sys/types.h>
#include <thread>

namespace filetest {

// While it lives, every opening of a file in the folder waits until the watcher has looked at the
// file (fanotify): the mode the file had at its first opening is kept under its name, so that a
// file created wider than it ends up is seen, however short the moment. Needs the superuser;
// otherwise ok() is false.
class OpenedModes {
public:
    explicit OpenedModes(const QString& folder);
    ~OpenedModes();
    OpenedModes(const OpenedModes&) = delete;
    OpenedModes& operator=(const OpenedModes&) = delete;
    bool ok() const { return watching_ >= 0; }
    // The files opened so far: name and mode (permission bits) at their first opening.
    std::map<QString, mode_t> firstModes() const;

private:
    void watch();
    int watching_ = -1;
    int stop_[2] = {-1, -1};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<QString, mode_t> modes_;
};

} // namespace filetest
