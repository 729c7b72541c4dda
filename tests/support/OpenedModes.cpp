/*
 * Watches a folder with fanotify open-permission events on a background thread and records, under
 * each regular file's name, the permission bits it had when it was first opened. The constructor
 * sets up the fanotify descriptor and a stop pipe, then starts watch(). The thread polls both,
 * answers every event that carries a descriptor with FAN_ALLOW so the opener can go on, and stores
 * modes under mutex_, which firstModes() copies out. The destructor writes to the pipe, joins the
 * thread, and only then closes the descriptors.
 */
#include "support/OpenedModes.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filetest {

OpenedModes::OpenedModes(const QString& folder)
{
    // FAN_CLASS_CONTENT is needed for permission events, and fanotify_init fails without the
    // superuser's capability, which leaves watching_ at -1 so ok() is false.
    const int fd = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_LARGEFILE);
    if (fd < 0)
        return;
    if (::fanotify_mark(fd, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_EVENT_ON_CHILD, AT_FDCWD,
                        QFile::encodeName(folder).constData())
            != 0
        || ::pipe2(stop_, O_CLOEXEC) != 0) {
        ::close(fd);
        return;
    }
    // watching_ is set only after the mark and the pipe have both succeeded, so the destructor's
    // early return covers every failed start.
    watching_ = fd;
    thread_ = std::thread([this] { watch(); });
}

OpenedModes::~OpenedModes()
{
    if (watching_ < 0)
        return;
    const char stop = 's';
    (void)::write(stop_[1], &stop, 1);
    thread_.join();
    // Closing lets every opening that still waits go on.
    ::close(watching_);
    ::close(stop_[0]);
    ::close(stop_[1]);
}

std::map<QString, mode_t> OpenedModes::firstModes() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return modes_;
}

void OpenedModes::watch()
{
    for (;;) {
        pollfd polled[2] = {{watching_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        if (::poll(polled, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // A byte on the stop pipe ends the loop even when file events are ready at the same time.
        if (polled[1].revents)
            return;
        alignas(fanotify_event_metadata) char buffer[4096];
        const ssize_t n = ::read(watching_, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer);
        for (ssize_t left = n; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left)) {
            if (event->fd < 0)
                continue;
            struct stat st {};
            const bool known = ::fstat(event->fd, &st) == 0;
            char target[4096];
            const QByteArray link = "/proc/self/fd/" + QByteArray::number(event->fd);
            const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
            if (known && length > 0 && S_ISREG(st.st_mode)) {
                const QString name = QFileInfo(QFile::decodeName(QByteArray(target, int(length)))).fileName();
                const std::lock_guard<std::mutex> lock(mutex_);
                // emplace keeps the first mode it stores, so a later opening of the same name
                // never replaces it.
                modes_.emplace(name, st.st_mode & 07777);
            }
            // Every event that has a descriptor is allowed, even when its file could not be
            // examined; otherwise that opening would stay blocked.
            const fanotify_response allow {event->fd, FAN_ALLOW};
            (void)::write(watching_, &allow, sizeof allow);
            ::close(event->fd);
        }
    }
}

} // namespace filetest
