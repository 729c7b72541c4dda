#include "platform/LeftoverCopies.h"

#include "platform/FileDescriptor.h"
#include "platform/NewCopies.h"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// The copies in a folder, by the name of the file each is a copy of.
using CopiesByLeaf = std::map<QByteArray, std::vector<QByteArray>>;

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The name of the file whose new copy `name` may be: name is ".<leaf>.<8 lowercase hex digits>".
// Empty when it is none.
QByteArray copiedLeaf(const char* name)
{
    const qsizetype n = qsizetype(std::strlen(name));
    const qsizetype dot = n - NewCopySuffixDigits - 1;
    if (dot < 2 || name[0] != '.' || name[dot] != '.')
        return {};
    for (qsizetype i = dot + 1; i < n; ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return {};
    }
    return QByteArray(name + 1, dot - 1);
}

// Every copy in the open folder, found by one look through it.
CopiesByLeaf listCopies(int folder)
{
    CopiesByLeaf copies;
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return copies;
    DIR* dir = ::fdopendir(listed);
    if (!dir) {
        ::close(listed);
        return copies;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray leaf = copiedLeaf(entry->d_name);
        if (!leaf.isEmpty())
            copies[leaf].emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return copies;
}

// Removes one leftover: it is looked at without following a link, and removed only while this
// process holds its lock, so a write that is still going on keeps it. True when the name is gone.
bool removeIfLeft(int folder, const char* name)
{
    struct stat named {};
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISREG(named.st_mode) || named.st_uid != ::geteuid())
        return false;
    // Opened for writing: where locks are taken over the network only a writer may take one.
    const Descriptor fd(::openat(folder, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return errno == ENOENT;
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0 || !sameFile(opened, named))
        return false;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    struct stat still {};
    return ::fstatat(folder, name, &still, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(still, opened)
        && ::unlinkat(folder, name, 0) == 0;
}

// The copies among names that are still there once the leftovers among them are removed.
std::vector<QByteArray> removeLeftovers(int folder, const std::vector<QByteArray>& names)
{
    std::vector<QByteArray> still;
    for (const QByteArray& name : names) {
        if (!removeIfLeft(folder, name.constData()))
            still.push_back(name);
    }
    return still;
}

// A folder as the run knows it: its device and number, and its time of birth where the file
// system keeps one, so that a folder made later under a freed number is another.
struct FolderKey {
    dev_t device = 0;
    ino_t number = 0;
    qint64 bornSeconds = 0;
    quint32 bornNanoseconds = 0;
    bool operator==(const FolderKey&) const = default;
};

bool keyOf(int folder, FolderKey& key)
{
    struct statx st {};
    if (::statx(folder, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &st) != 0 || !(st.stx_mask & STATX_INO))
        return false;
    key.device = makedev(st.stx_dev_major, st.stx_dev_minor);
    key.number = st.stx_ino;
    if (st.stx_mask & STATX_BTIME) {
        key.bornSeconds = st.stx_btime.tv_sec;
        key.bornNanoseconds = st.stx_btime.tv_nsec;
    }
    return true;
}

// The look through one folder: what it found, and the files written before it was done.
struct FolderLook {
    FolderKey key;
    bool done = false;
    CopiesByLeaf copies;
    std::vector<QByteArray> written;
};

// The folders looked through in this run, and the thread that looks through them.
class FolderLooks {
public:
    ~FolderLooks();
    // False when the look cannot be left to the thread; the caller then looks itself.
    bool afterWrite(int folder, const QByteArray& leaf, LeftoverRemoval when);

private:
    void work();
    bool startWorker();
    // With the mutex held, which it lets go while the files are removed.
    void removeCopiesOf(FolderLook& look, const std::vector<QByteArray>& leaves, int folder,
                        std::unique_lock<std::mutex>& lock);
    std::shared_ptr<FolderLook> find(const FolderKey& key) const;
    void forgetOldLooks();

    // Folders remembered at most; the oldest are looked through again should they be written.
    static constexpr std::size_t MaxFolders = 256;

    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable done_;
    std::list<std::shared_ptr<FolderLook>> looks_; // the latest first
    std::deque<std::pair<std::shared_ptr<FolderLook>, int>> queue_;
    std::thread worker_;
    bool stopping_ = false;
};

// Set as the run ends and the looks go: a write after that looks through its folder itself.
std::atomic<bool> looksEnded{false};

FolderLooks& folderLooks()
{
    static FolderLooks looks;
    return looks;
}

FolderLooks::~FolderLooks()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    if (worker_.joinable())
        worker_.join();
    looksEnded = true;
}

std::shared_ptr<FolderLook> FolderLooks::find(const FolderKey& key) const
{
    for (const auto& look : looks_) {
        if (look->key == key)
            return look;
    }
    return nullptr;
}

void FolderLooks::forgetOldLooks()
{
    for (auto it = looks_.end(); looks_.size() > MaxFolders && it != looks_.begin();) {
        --it;
        if ((*it)->done)
            it = looks_.erase(it);
    }
}

bool FolderLooks::startWorker()
{
    if (worker_.joinable())
        return true;
    try {
        worker_ = std::thread(&FolderLooks::work, this);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

bool FolderLooks::afterWrite(int folder, const QByteArray& leaf, LeftoverRemoval when)
{
    FolderKey key;
    if (!keyOf(folder, key))
        return false;
    std::unique_lock<std::mutex> lock(mutex_);
    if (stopping_)
        return false;
    std::shared_ptr<FolderLook> look = find(key);
    if (!look) {
        // The thread looks through its own descriptor of the folder: the caller's goes.
        Descriptor own(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
        if (own.get() < 0 || !startWorker())
            return false;
        look = std::make_shared<FolderLook>();
        look->key = key;
        look->written.push_back(leaf);
        looks_.push_front(look);
        forgetOldLooks();
        queue_.emplace_back(look, own.release());
        queued_.notify_one();
    } else if (!look->done) {
        look->written.push_back(leaf);
    } else {
        removeCopiesOf(*look, {leaf}, folder, lock);
        return true;
    }
    if (when == LeftoverRemoval::BeforeReturning)
        done_.wait(lock, [&] { return look->done; });
    return true;
}

void FolderLooks::removeCopiesOf(FolderLook& look, const std::vector<QByteArray>& leaves, int folder,
                                 std::unique_lock<std::mutex>& lock)
{
    std::vector<std::pair<QByteArray, std::vector<QByteArray>>> taken;
    for (const QByteArray& leaf : leaves) {
        const auto found = look.copies.find(leaf);
        if (found == look.copies.end())
            continue;
        taken.emplace_back(leaf, std::move(found->second));
        look.copies.erase(found);
    }
    if (taken.empty())
        return;
    lock.unlock();
    for (auto& [leaf, names] : taken)
        names = removeLeftovers(folder, names);
    lock.lock();
    // A copy that a running write holds is tried again at the next write of its file.
    for (auto& [leaf, names] : taken) {
        if (!names.empty()) {
            std::vector<QByteArray>& kept = look.copies[leaf];
            kept.insert(kept.end(), names.begin(), names.end());
        }
    }
}

void FolderLooks::work()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            break;
        const std::shared_ptr<FolderLook> look = std::move(queue_.front().first);
        const Descriptor folder(queue_.front().second);
        queue_.pop_front();
        lock.unlock();
        CopiesByLeaf copies = listCopies(folder.get());
        lock.lock();
        look->copies = std::move(copies);
        while (!look->written.empty()) {
            const std::vector<QByteArray> leaves = std::exchange(look->written, {});
            removeCopiesOf(*look, leaves, folder.get(), lock);
        }
        look->done = true;
        done_.notify_all();
    }
    // The run is ending: what is still queued is left for the next run.
    for (auto& [look, fd] : queue_) {
        ::close(fd);
        look->done = true;
    }
    queue_.clear();
    done_.notify_all();
}

} // namespace

void removeLeftoverCopies(int folder, const QByteArray& leaf, LeftoverRemoval when)
{
    if (leaf.size() + 2 + NewCopySuffixDigits > 255)
        return;
    if (!looksEnded && folderLooks().afterWrite(folder, leaf, when))
        return;
    // Where the folder cannot be told from others, or no thread can be had: a look of its own.
    const CopiesByLeaf copies = listCopies(folder);
    if (const auto found = copies.find(leaf); found != copies.end())
        removeLeftovers(folder, found->second);
}
