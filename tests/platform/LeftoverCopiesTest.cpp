#include "support/FileTestSupport.h"

#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/inotify.h>
#include <unistd.h>

using filetest::writeBytes;

namespace {

QStringList sortedEntries(const QString& folder)
{
    QStringList names = filetest::entries(folder);
    names.sort();
    return names;
}

// Counts the times a folder is opened to be listed (a folder opened only to name what is in it
// counts not).
class FolderListings {
public:
    explicit FolderListings(const QString& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        watching_ = fd_ >= 0 && ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN) >= 0;
    }
    ~FolderListings()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool watching() const { return watching_; }
    // The listings since the last call.
    int take()
    {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                // The folder itself has no name in the event; what is in it has.
                if ((event->mask & IN_ISDIR) && event->len == 0)
                    ++count;
                p += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }

private:
    int fd_;
    bool watching_ = false;
};

// A run looks through a folder once, however many of its files it writes: the look finds what
// killed writes left of every file there, and each file's writes remove its own. A file of the
// program's own does not wait for the look; a document's save does, and leaves the folder tidy.
TEST(FileWrite, ARunLooksThroughAFolderOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {".index.html.0123abcd", ".Pelmor.ini.0123abcd", ".style.css.0123abcd"})
        writeBytes(dir.filePath(name), "left");
    FolderListings listings(dir.path());
    ASSERT_TRUE(listings.watching());

    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(writeProgramFile(dir.filePath("Pelmor.ini"), QStringLiteral("[Settings]")).ok);
        ASSERT_TRUE(writeTextFile(dir.filePath("index.html"), QStringLiteral("<P>page</P>"), TextEncoding::Cp932, true).ok);
    }
    int looks = listings.take();
    EXPECT_EQ(sortedEntries(dir.path()), QStringList({".style.css.0123abcd", "Pelmor.ini", "index.html"}));
    listings.take(); // the test's own
    // A file first written after the look: its copies are known without another look.
    ASSERT_TRUE(writeTextFile(dir.filePath("style.css"), QStringLiteral("P {}"), TextEncoding::Cp932, true).ok);
    looks += listings.take();
    EXPECT_EQ(sortedEntries(dir.path()), QStringList({"Pelmor.ini", "index.html", "style.css"}));
    EXPECT_EQ(looks, 1);
}

} // namespace
