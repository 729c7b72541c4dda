/*
 * Tests the program's file layer against a real file system under temporary folders. Readers
 * accept only regular files up to MaxTextFileBytes, and failed writes leave the old bytes with no
 * copy beside them. Whether a link is followed, replaced or refused depends on the write function,
 * the folder and who owns the link. New copies stay 0600 until they get their final mode. The
 * readers and writers arrays run each case through both the document path and the program-file
 * path. Support helpers stage the failures, and tests that need the superuser or fanotify skip
 * without them.
 */
#include "support/FileTestSupport.h"
#include "support/OpenedModes.h"

#include "platform/FileMessages.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using filetest::entries;
using filetest::modeOf;
using filetest::readBytes;
using filetest::writeBytes;

namespace {

// Both readers of whole files: documents and the program's own files.
const std::function<TextReadResult(const QString&)> readers[] = {readTextFile, readProgramFile};

// Both writers; a document in code page 932 as an HTML page.
const std::function<TextWriteResult(const QString&, const QString&)> writers[] = {
    [](const QString& path, const QString& text) { return writeTextFile(path, text, TextEncoding::Cp932, true); },
    writeProgramFile,
};

// The socket file is created by bind, and it stays on disk after the descriptor is closed, which
// is all the read test needs.
bool makeSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The address is zeroed and the name must be strictly shorter than sun_path, so the last byte
    // stays a terminating zero; a path that does not fit gives false.
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

TEST(FileRead, OnlyRegularFilesAreOpened)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("folder.html");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString fifo = dir.filePath("pipe.html");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString socket = dir.filePath("socket.html");
    ASSERT_TRUE(makeSocket(socket));
    const QString file = dir.filePath("page.html");
    writeBytes(file, "<p>x</p>");
    const QString linkToPipe = dir.filePath("link.html");
    // A link to the pipe must be refused just like the pipe itself, so the kind is judged on what
    // the link leads to.
    ASSERT_TRUE(QFile::link(fifo, linkToPipe));
    // Sparse: one byte over the limit takes no room on the disk.
    const QString huge = dir.filePath("huge.html");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(MaxTextFileBytes + 1));
    }

    struct Case { QString path; FileProblem problem; const char* said; };
    const Case cases[] = {
        {dir.filePath("missing.html"), FileProblem::NotFound, "が見つかりません"},
        {file + "/child.html", FileProblem::NotFound, "が見つかりません"},
        {folder, FileProblem::Folder, "はフォルダーのため開けません"},
        {fifo, FileProblem::NotRegularFile, "は通常のファイルではないため開けません"},
        {linkToPipe, FileProblem::NotRegularFile, "は通常のファイルではないため開けません"},
        {socket, FileProblem::NotRegularFile, "は通常のファイルではないため開けません"},
        {QStringLiteral("/dev/zero"), FileProblem::NotRegularFile, "は通常のファイルではないため開けません"},
        {QStringLiteral("/dev/null"), FileProblem::NotRegularFile, "は通常のファイルではないため開けません"},
        {huge, FileProblem::TooLarge, "は大きすぎるため開けません。開けるのは512 MB までのファイルです。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        for (const auto& read : readers) {
            const TextReadResult r = read(c.path);
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.problem, c.problem);
            EXPECT_FALSE(r.error.isEmpty());
            EXPECT_TRUE(r.text.isEmpty());
        }
        // The message names the path in brackets and then gives the reason, as the expected texts
        // show.
        const QString message = readProblemMessage(c.problem, c.path);
        EXPECT_TRUE(message.startsWith("「" + c.path + "」" + QString::fromUtf8(c.said))) << message.toStdString();
    }
    const TextReadResult fine = readTextFile(file);
    EXPECT_TRUE(fine.ok);
    EXPECT_EQ(fine.problem, FileProblem::None);
    EXPECT_EQ(fine.text, "<p>x</p>");
}

TEST(FileRead, ProcFilesWithoutASizeAreReadWhole)
{
    // Regular files whose size says 0 still have their contents read.
    QByteArray bytes;
    const FileStatus status = readFileBytes(QStringLiteral("/proc/self/status"), bytes);
    ASSERT_TRUE(status.ok) << status.error.toStdString();
    EXPECT_TRUE(bytes.startsWith("Name:"));
    EXPECT_TRUE(bytes.endsWith('\n'));
}

// A save that cannot be completed reports it and leaves the old file, byte for byte, with no
// half-written copy beside it; every case here stops the superuser too.
TEST(FileWrite, FailedSavesKeepTheOldFile)
{
    const QByteArray old = "<p>old contents</p>\r\n";
    const QString small = QStringLiteral("<p>新しい</p>\r\n");
    // 300000 characters is far beyond the 100000-byte limit, so the write fails partway through
    // the file and not at its first block.
    const QString large = QString(300'000, QLatin1Char('x'));
    struct Case {
        const char* why;
        qint64 sizeLimit; // -1: none
        QString text;
        FileProblem problem;
    };
    const Case cases[] = {
        {"size limit under a small text", 8, small, FileProblem::NoSpace},
        {"size limit of nothing", 0, small, FileProblem::NoSpace},
        {"size limit in the middle of a large text", 100'000, large, FileProblem::NoSpace},
    };
    for (const Case& c : cases) {
        for (const auto& write : writers) {
            SCOPED_TRACE(c.why);
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString path = dir.filePath("index.html");
            writeBytes(path, old);
            TextWriteResult r;
            {
                // The limit lasts only for this block, so the second write below runs without it.
                filetest::FileSizeLimit limit(c.sizeLimit);
                ASSERT_TRUE(limit.ok());
                r = write(path, c.text);
            }
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.problem, c.problem);
            EXPECT_FALSE(r.error.isEmpty());
            EXPECT_EQ(readBytes(path), old);
            // The folder holds only the original afterwards: no half-written copy is left beside
            // it.
            EXPECT_EQ(entries(dir.path()), QStringList{"index.html"});
            // The same save goes through once there is room.
            EXPECT_TRUE(write(path, c.text).ok);
            EXPECT_EQ(readTextFile(path).text, c.text);
        }
    }
}

TEST(FileWrite, NamesThatCannotBeWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("site");
    ASSERT_TRUE(QDir().mkdir(folder));
    writeBytes(folder + "/inside.html", "kept");
    const QString file = dir.filePath("notes.txt");
    writeBytes(file, "kept");
    const QString fifo = dir.filePath("pipe.html");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    struct Case { QString path; FileProblem problem; };
    const Case cases[] = {
        {folder, FileProblem::Folder},
        {file + "/page.html", FileProblem::NotFound},
        {dir.filePath("no/such/page.html"), FileProblem::NotFound},
        {fifo, FileProblem::NotRegularFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        for (const auto& write : writers) {
            const TextWriteResult r = write(c.path, QStringLiteral("new"));
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.problem, c.problem);
            EXPECT_FALSE(r.error.isEmpty());
        }
        // Every problem that can occur here has a detail text to show to the user.
        EXPECT_FALSE(writeProblemDetail(c.problem).isEmpty());
    }
    EXPECT_EQ(readBytes(folder + "/inside.html"), "kept");
    EXPECT_EQ(readBytes(file), "kept");
    struct stat st {};
    EXPECT_TRUE(::stat(QFile::encodeName(fifo).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    // None of the failed writes created anything: the fifo is still a fifo and no new names
    // appeared.
    EXPECT_EQ(entries(dir.path()), (QStringList{"notes.txt", "pipe.html", "site"}));
    EXPECT_EQ(entries(folder), QStringList{"inside.html"});
}

TEST(FileWrite, FullFileSystemKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A 64 KiB file system is mounted at the temporary folder; where that cannot be done the test
    // skips, and the size-limit test above covers the same behaviour.
    filetest::SmallFileSystem disk(dir.path(), 64 * 1024);
    if (!disk.ok())
        GTEST_SKIP() << disk.why().toStdString() << "; the file-size limit tests cover failed writes";
    const QString path = dir.filePath("index.html");
    const QByteArray old(1000, 'o');
    writeBytes(path, old);
    // Fill what is left, leaving less than a page.
    {
        QFile filler(dir.filePath("filler"));
        // Unbuffered writes go straight to the disk, so the loop ends at the first short write,
        // when the disk is full.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size()) {
        }
    }
    for (const auto& write : writers) {
        // Both a small text and a 20000-character one fail with no space and leave the old 1000
        // bytes untouched.
        for (const QString& text : {QStringLiteral("<p>小さな変更</p>"), QString(20'000, QLatin1Char('n'))}) {
            SCOPED_TRACE(text.size());
            const TextWriteResult r = write(path, text);
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.problem, FileProblem::NoSpace);
            EXPECT_EQ(readBytes(path), old);
            EXPECT_EQ(entries(dir.path()), (QStringList{"filler", "index.html"}));
        }
    }
    // Once the filler is removed there is room again, and the same write succeeds.
    ASSERT_TRUE(QFile::remove(dir.filePath("filler")));
    EXPECT_TRUE(writeTextFile(path, QStringLiteral("<p>小さな変更</p>"), TextEncoding::Utf8, true).ok);
    EXPECT_EQ(readBytes(path), QStringLiteral("<p>小さな変更</p>").toUtf8());
}

TEST(FileWrite, KeepsPermissionsAndFollowsLinks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath("real.html");
    writeBytes(target, "old");
    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const QString link = dir.filePath("link.html");
    ASSERT_TRUE(QFile::link(target, link));

    ASSERT_TRUE(writeTextFile(link, "new", TextEncoding::Cp932, true).ok);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(target), "new");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    // Writing through the link replaces the target's contents but keeps its 0640 mode, and the
    // link stays a link.
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // A link to a file that does not exist yet makes that file.
    const QString dangling = dir.filePath("later.html");
    ASSERT_TRUE(QFile::link(dir.filePath("made.html"), dangling));
    ASSERT_TRUE(writeProgramFile(dangling, "made").ok);
    EXPECT_EQ(readBytes(dir.filePath("made.html")), "made");
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
}

// The program's own files below a folder of its own: no link takes a write out of it.
TEST(FileWriteBelow, ReplacesLinksAndFollowsNone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.filePath("own");
    const QString outside = dir.filePath("outside");
    ASSERT_TRUE(QDir().mkpath(root));
    ASSERT_TRUE(QDir().mkpath(outside));
    writeBytes(outside + "/notes.txt", "the user's");
    ASSERT_TRUE(QFile::link(outside + "/notes.txt", root + "/to-a-file"));
    ASSERT_TRUE(QFile::link(outside + "/made.txt", root + "/to-no-file"));
    ASSERT_TRUE(QFile::link(outside, root + "/to-a-folder"));
    ASSERT_TRUE(QFile::link(outside, root + "/linked"));

    // The link itself gives way to the file; what it points to stays as it was.
    for (const char* name : {"to-a-file", "to-no-file", "to-a-folder"}) {
        SCOPED_TRACE(name);
        // Each of the three links is replaced by a plain file of its own. The file, the missing
        // name or the folder it pointed to stays as it was.
        ASSERT_TRUE(writeFileBytesBelow(root, name, "own").ok);
        const QFileInfo written(root + "/" + name);
        EXPECT_FALSE(written.isSymLink());
        EXPECT_TRUE(written.isFile());
        EXPECT_EQ(readBytes(written.filePath()), "own");
    }

    // Folders on the way are made, but one that is a link is not entered.
    ASSERT_TRUE(writeFileBytesBelow(root, "help/pages/index.html", "help").ok);
    EXPECT_EQ(readBytes(root + "/help/pages/index.html"), "help");
    struct Case { QString relativePath; FileProblem problem; };
    // A link anywhere on the path is refused as a symbolic link. Dot components, an empty path and
    // a path through a file are refused as not found, and a folder in place of the file is refused
    // as a folder.
    const Case refused[] = {
        {"linked/notes.txt", FileProblem::SymbolicLink},
        {"linked/new/index.html", FileProblem::SymbolicLink},
        {"help/pages/index.html/x", FileProblem::NotFound},
        {"help", FileProblem::Folder},
        {"../outside/notes.txt", FileProblem::NotFound},
        {"help/./index.html", FileProblem::NotFound},
        {"", FileProblem::NotFound},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.relativePath.toStdString());
        const FileStatus status = writeFileBytesBelow(root, c.relativePath, "never");
        EXPECT_FALSE(status.ok);
        EXPECT_EQ(status.problem, c.problem);
    }
    // Nothing reached the outside folder: no made.txt appeared and notes.txt still holds its text.
    EXPECT_EQ(entries(outside), QStringList{"notes.txt"});
    EXPECT_EQ(readBytes(outside + "/notes.txt"), "the user's");
    EXPECT_EQ(entries(root + "/help/pages"), QStringList{"index.html"});
}

// One file of the program's own: a link in its place gives way, another user's file stays theirs
// and is not read either.
TEST(FileOwn, ALinkGivesWayAndAFileOfAnotherOwnerIsLeftAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notes = dir.filePath("notes.txt");
    writeBytes(notes, "the user's");
    const QString link = dir.filePath("Pelmor.ini");
    ASSERT_TRUE(QFile::link(notes, link));
    const QString plain = dir.filePath("pelmor.ten");
    writeBytes(plain, "old");

    // A link counts as not own even when it leads to a file of the user's, and so does a folder; a
    // name that does not exist is missing.
    EXPECT_EQ(ownFileKind(link), OwnFileKind::NotOwn);
    EXPECT_EQ(ownFileKind(plain), OwnFileKind::Own);
    EXPECT_EQ(ownFileKind(dir.filePath("none")), OwnFileKind::Missing);
    EXPECT_EQ(ownFileKind(dir.path()), OwnFileKind::NotOwn);
    QByteArray bytes;
    EXPECT_EQ(readOwnFileBytes(link, bytes).problem, FileProblem::SymbolicLink);
    // The refused read leaves the output buffer empty.
    EXPECT_TRUE(bytes.isEmpty());
    ASSERT_TRUE(readOwnFileBytes(plain, bytes).ok);
    EXPECT_EQ(bytes, "old");

    // Writing an own file replaces a link that stands in its place and never writes through it, so
    // the linked notes keep their text.
    ASSERT_TRUE(writeOwnFile(link, "Font,x\r\n").ok);
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(link), "Font,x\r\n");
    EXPECT_EQ(readBytes(notes), "the user's");
    ASSERT_TRUE(writeOwnFileBytes(plain, "new").ok);
    EXPECT_EQ(readBytes(plain), "new");

    if (::geteuid() != 0)
        GTEST_SKIP() << "a file of another owner needs the superuser to make";
    const QString theirs = dir.filePath("$$$001.html");
    writeBytes(theirs, "theirs");
    // Gives the page an owner other than the test's, which only the superuser can do.
    ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
    EXPECT_EQ(ownFileKind(theirs), OwnFileKind::NotOwn);
    EXPECT_EQ(readOwnFileBytes(theirs, bytes).problem, FileProblem::OtherOwner);
    const FileStatus written = writeOwnFileBytes(theirs, "mine");
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.problem, FileProblem::OtherOwner);
    EXPECT_EQ(readBytes(theirs), "theirs");
    EXPECT_EQ(QFileInfo(theirs).ownerId(), 65534u);
    QStringList left = entries(dir.path());
    left.sort();
    // The refused write made no copy in the folder; the listing is sorted before it is compared.
    EXPECT_EQ(left, (QStringList{"$$$001.html", "Pelmor.ini", "notes.txt", "pelmor.ten"})) << "no copy left beside it";
}

TEST(FileSetAside, TakesTheFirstFreeNameAndKeepsTheEarlierOnes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath("Pelmor.ini");
    writeBytes(ini, "damaged");
    writeBytes(ini + ".bak", "first");
    writeBytes(ini + ".bak2", "second");
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), ini + ".bak3"));
    // Worked example: .bak and .bak2 hold files and .bak3 is a dangling link, which still counts
    // as taken, so the damaged file moves to .bak4.
    EXPECT_EQ(setAside(ini), ini + ".bak4");
    EXPECT_FALSE(QFile::exists(ini));
    EXPECT_EQ(readBytes(ini + ".bak"), "first");
    EXPECT_EQ(readBytes(ini + ".bak2"), "second");
    EXPECT_TRUE(QFileInfo(ini + ".bak3").isSymLink());
    EXPECT_EQ(readBytes(ini + ".bak4"), "damaged");
    // With the file already moved away there is nothing to set aside, so the result is empty.
    EXPECT_EQ(setAside(ini), QString()) << "nothing left to set aside";
}

TEST(FileWrite, PermissionsCountForTheSuperuserToo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The temporary folder is left open for others to read and enter, so the writes made as
    // another user can reach the folders inside it.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                      | QFileDevice::ReadOther | QFileDevice::ExeOther));
    // A folder that may not be written, and a read-only file in a folder that may.
    const QString locked = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    writeBytes(locked + "/index.html", "old");
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                  | QFileDevice::ExeOther));
    const QString open = dir.filePath("open");
    ASSERT_TRUE(QDir().mkdir(open));
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0777), 0);
    writeBytes(open + "/index.html", "old");
    ASSERT_TRUE(QFile::setPermissions(open + "/index.html", QFileDevice::ReadOwner | QFileDevice::ReadOther));

    // The three paths are an existing file in a folder that may not be written, a read-only file
    // in a folder that may, and a new file in the folder that may not.
    for (const QString& path : {locked + "/index.html", open + "/index.html", locked + "/new.html"}) {
        SCOPED_TRACE(path.toStdString());
        for (const auto& write : writers) {
            TextWriteResult r;
            {
                // The writes run under another identity only inside this block, so the checks
                // after it run as before.
                filetest::AsNobody nobody;
                ASSERT_TRUE(nobody.ok());
                r = write(path, "new");
            }
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.problem, FileProblem::AccessDenied);
        }
    }
    EXPECT_EQ(readBytes(locked + "/index.html"), "old");
    EXPECT_EQ(readBytes(open + "/index.html"), "old");
    EXPECT_EQ(entries(locked), QStringList{"index.html"});
    EXPECT_EQ(entries(open), QStringList{"index.html"});
    // Gives the owner write permission on the locked folder again, so the temporary folder can be
    // removed.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

void setMode(const QString& path, mode_t mode)
{
    // An ASSERT inside a void helper ends only the helper; the test itself goes on.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// The umask of a test, put back when it ends.
class Umask {
public:
    // ::umask returns the previous mask, which the destructor puts back.
    explicit Umask(mode_t mask) : before_(::umask(mask)) {}
    ~Umask() { ::umask(before_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t before_;
};

// What every door writes is the user's alone until its bytes are in place; then it gets the mode
// it keeps. Another user's program that opens each new file the moment it appears sees no more.
TEST(FileWrite, NewCopiesAreTheUsersAloneUntilTheyGetTheirMode)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A 022 umask means a new file made with no other rule gets 0644, as the new.html and
    // pelmor.ten cases expect.
    const Umask umask(022);
    const QString diary = dir.filePath("diary.html");
    writeBytes(diary, "<p>private</p>");
    setMode(diary, 0600);
    const QString shared = dir.filePath("shared.html");
    writeBytes(shared, "<p>for the group</p>");
    setMode(shared, 0664);

    using Write = std::function<bool(const QString&)>;
    const Write save = [](const QString& path) { return writeTextFile(path, "new", TextEncoding::Utf8, true).ok; };
    const auto own = [](FileAccess access) {
        return Write([access](const QString& path) { return writeOwnFile(path, "own", access).ok; });
    };
    struct Case {
        const char* name;
        mode_t before; // 0: no file there
        Write write;
        mode_t after;
    };
    // Worked examples: noWiderThan the 0600 diary turns an existing 0644 page into 0600. Against
    // the 0664 shared page a new file gets 0644, because the umask removes group write. A document
    // that does not exist, or an empty path, gives 0600.
    const Case cases[] = {
        {"private.html", 0600, save, 0600},
        {"public.html", 0644, save, 0644},
        {"grouped.html", 0660, save, 0660},
        {"new.html", 0, save, 0644},
        {"Pelmor.ini", 0640, own(FileAccess::asBefore()), 0640},
        {"pelmor.ten", 0, own(FileAccess::asBefore()), 0644},
        {".pelmor-1.pages", 0644, own(FileAccess::userOnly()), 0600},
        {"$$$000.html", 0644, own(FileAccess::noWiderThan(diary)), 0600},
        {"$$$001.html", 0, own(FileAccess::noWiderThan(shared)), 0644},
        {"$$$002.html", 0644, own(FileAccess::noWiderThan(dir.filePath("unsaved.html"))), 0600},
        {"$$$003.html", 0, own(FileAccess::noWiderThan(QString())), 0600},
    };
    // Watching starts before any write, so the first mode of every copy can be seen.
    filetest::OpenedModes opened(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        if (c.before) {
            writeBytes(path, "old");
            setMode(path, c.before);
        }
        ASSERT_TRUE(c.write(path));
        EXPECT_EQ(modeOf(path), c.after);
    }
    // The final modes have already been checked, so only the check on the first moment of each
    // file is skipped.
    if (!opened.ok())
        GTEST_SKIP() << "watching the moment a file is created needs the superuser (fanotify)";
    const std::map<QString, mode_t> seen = opened.firstModes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A write's copy is named with a dot, the file's name and a further dot, and every copy of
        // each case must first appear as 0600.
        const QString copyPrefix = "." + QString::fromLatin1(c.name) + ".";
        bool copySeen = false;
        for (const auto& [name, mode] : seen) {
            if (!name.startsWith(copyPrefix))
                continue;
            copySeen = true;
            EXPECT_EQ(mode, 0600u) << name.toStdString();
        }
        EXPECT_TRUE(copySeen);
    }
}

// A page's group bits speak for its document's group: the page takes that group, or drops them
// when its writer may not give it that group.
TEST(FileWrite, APageLetsReadOnlyTheGroupOfItsDocument)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a file of a group the user is not in needs the superuser to make";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Umask umask(002);
    // The folder must be writable by the second identity used below.
    setMode(dir.path(), 0777);
    const QString document = dir.filePath("class.html");
    writeBytes(document, "<p>for the class</p>");
    setMode(document, 0660);
    ASSERT_EQ(::chown(QFile::encodeName(document).constData(), 0, 65534), 0);

    const QString page = dir.filePath("$$$000.html");
    ASSERT_TRUE(writeOwnFileBytes(page, "page", FileAccess::noWiderThan(document)).ok);
    // The page takes the document's mode and its group, because the writer is the superuser and
    // may give it that group.
    EXPECT_EQ(modeOf(page), 0660u);
    EXPECT_EQ(QFileInfo(page).groupId(), 65534u);

    // The document's group is one the writer is not in: the page is its writer's alone.
    ASSERT_EQ(::chown(QFile::encodeName(document).constData(), 0, 0), 0);
    const QString theirs = dir.filePath("$$$001.html");
    FileStatus written;
    {
        filetest::AsNobody nobody;
        ASSERT_TRUE(nobody.ok());
        written = writeOwnFileBytes(theirs, "page", FileAccess::noWiderThan(document));
    }
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    // Unable to give the page that group, the writer drops the group bits and the page is the
    // writer's alone.
    EXPECT_EQ(modeOf(theirs), 0600u);
}

// In a folder that every user may write, another user's link leads no write of any door into the
// user's files, whether it points to a file or to nothing; the user's own links, and links in
// folders that others may not write, are followed as before.
TEST(FileWrite, ALinkOfAnotherUserInASharedFolderIsNotWrittenThrough)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a link of another owner needs the superuser to make";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString victim = home.filePath("victim.txt");
    writeBytes(victim, "the user's");
    struct Folder { const char* name; mode_t mode; };
    for (const Folder& f : {Folder{"sticky", 01777}, Folder{"open", 0777}, Folder{"plain", 0755}}) {
        ASSERT_TRUE(QDir().mkdir(home.filePath(f.name)));
        setMode(home.filePath(f.name), f.mode);
    }
    const auto link = [&](const QString& from, const QString& to, uid_t owner) {
        ASSERT_TRUE(QFile::link(to, home.filePath(from)));
        // lchown changes the owner of the link itself, not of what it points to.
        ASSERT_EQ(::lchown(QFile::encodeName(home.filePath(from)).constData(), owner, owner), 0);
    };
    constexpr uid_t Other = 65534;
    // The link points to a name that does not exist yet, so a followed write would create that
    // file.
    link("sticky/notesleft.html", home.filePath("created.txt"), Other);
    link("sticky/victim.html", victim, Other);
    link("sticky/relative.html", "../victim.txt", Other);
    link("open/victim.html", victim, Other);
    // A link to a folder is refused too. The path reported for it is the folder link, not the file
    // name below it.
    link("sticky/site", home.path(), Other);
    link("sticky/mine.html", home.filePath("mine.txt"), 0);
    link("plain/theirs.html", home.filePath("through-plain.txt"), Other);
    // The user's own link leads on to another user's in a shared folder.
    link("mine-to-theirs.html", home.filePath("sticky/victim.html"), 0);

    using Write = std::function<FileStatus(const QString&)>;
    const Write writers[] = {
        [](const QString& path) { return writeFileBytes(path, "written"); },
        [](const QString& path) {
            const TextWriteResult r = writeTextFile(path, "written", TextEncoding::Utf8, true);
            return FileStatus{r.ok, r.problem, r.error};
        },
    };
    struct Refused { const char* path; const char* link; };
    const Refused refused[] = {
        {"sticky/notesleft.html", "sticky/notesleft.html"},
        {"sticky/victim.html", "sticky/victim.html"},
        {"sticky/relative.html", "sticky/relative.html"},
        {"open/victim.html", "open/victim.html"},
        {"sticky/site/victim.txt", "sticky/site"},
        {"mine-to-theirs.html", "sticky/victim.html"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.path);
        const QString path = home.filePath(r.path);
        // The check names the offending link; the message built from it contains the path the user
        // asked to write.
        EXPECT_EQ(foreignLinkOn(path), home.filePath(r.link));
        for (const Write& write : writers) {
            const FileStatus status = write(path);
            EXPECT_FALSE(status.ok);
            EXPECT_EQ(status.problem, FileProblem::ForeignLink);
        }
        EXPECT_TRUE(foreignLinkMessage(path, foreignLinkOn(path)).contains("「" + path + "」"));
    }
    // The own-file door refuses to make a page through the linked folder too, so no $$$000.html
    // appears in home.
    EXPECT_FALSE(writeOwnFileBytes(home.filePath("sticky/site/$$$000.html"), "page").ok);
    EXPECT_EQ(readBytes(victim), "the user's");
    EXPECT_FALSE(QFileInfo::exists(home.filePath("created.txt")));
    EXPECT_FALSE(QFileInfo::exists(home.filePath("$$$000.html")));
    EXPECT_FALSE(writeProblemDetail(FileProblem::ForeignLink).isEmpty());

    // The user's own link, and another user's in a folder that only its owner may write.
    for (const char* followed : {"sticky/mine.html", "plain/theirs.html"}) {
        SCOPED_TRACE(followed);
        const QString path = home.filePath(followed);
        EXPECT_TRUE(foreignLinkOn(path).isEmpty());
        ASSERT_TRUE(writeFileBytes(path, "written").ok);
        EXPECT_TRUE(QFileInfo(path).isSymLink());
        EXPECT_EQ(readBytes(path), "written");
    }
    EXPECT_EQ(readBytes(home.filePath("mine.txt")), "written");
}

// A write that was killed leaves its new copy beside the file; the next write of the file removes
// such copies of its own, and only those.
TEST(FileWrite, AWriteRemovesTheCopiesThatKilledWritesOfTheFileLeft)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString page = dir.filePath("index.html");
    writeBytes(page, "old");
    // Only copies named as a dot, the file's name, a dot and eight lowercase hex digits are
    // removed. The kept names differ by case, length, a missing leading dot, another file's name
    // or an extra part.
    const QStringList removed = {".index.html.0123abcd", ".index.html.fedcba98"};
    const QStringList kept = {
        ".index.html.0123ABCD", ".index.html.0123abc", ".index.html.0123abcde", "index.html.0123abcd",
        ".other.html.0123abcd", ".index.html.save.0123abcd", ".save.0123abcd",
    };
    for (const QString& name : removed + kept)
        writeBytes(dir.filePath(name), "left");
    // Still being written by another running instance: it holds the copy's lock.
    const QString running = dir.filePath(".index.html.77777777");
    writeBytes(running, "being written");
    // Holding an exclusive flock on the copy marks it as still being written, so the writes below
    // must leave it alone.
    const int writing = ::open(QFile::encodeName(running).constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writing, 0);
    ASSERT_EQ(::flock(writing, LOCK_EX), 0);
    // Not plain files of the user's.
    ASSERT_TRUE(QFile::link(dir.filePath("index.html"), dir.filePath(".index.html.11111111")));
    ASSERT_TRUE(QDir().mkdir(dir.filePath(".index.html.22222222")));
    QStringList notPlain = {".index.html.11111111", ".index.html.22222222"};
    if (::geteuid() == 0) {
        writeBytes(dir.filePath(".index.html.33333333"), "theirs");
        ASSERT_EQ(::chown(QFile::encodeName(dir.filePath(".index.html.33333333")).constData(), 65534, 65534), 0);
        notPlain << ".index.html.33333333";
    }

    for (const auto& write : writers) {
        ASSERT_TRUE(write(page, "new").ok);
        EXPECT_EQ(readBytes(page), "new");
        QStringList left = entries(dir.path());
        left.sort();
        QStringList expected = kept + notPlain + QStringList{"index.html", ".index.html.77777777"};
        expected.sort();
        EXPECT_EQ(left, expected);
    }
    EXPECT_EQ(readBytes(running), "being written");

    // Once that write has ended without a rename (killed), the next write removes its copy too.
    ::close(writing);
    ASSERT_TRUE(writeOwnFileBytes(page, "own").ok);
    EXPECT_FALSE(QFileInfo::exists(running));
}

} // namespace
