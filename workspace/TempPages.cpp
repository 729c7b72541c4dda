#include "workspace/TempPages.h"

#include "platform/FileBytes.h"
#include "platform/TextFile.h"
#include "workspace/PathHelpers.h"
#include "workspace/Settings.h"
#include "workspace/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString ListSuffix = QStringLiteral(".pages");
const QString LockSuffix = QStringLiteral(".lock");

// The run's lock in a folder: ".pelmor-<pid>.lock", or with "-<k>" after the number when
// something else holds that name.
QString lockName(int k)
{
    const QString run = QStringLiteral(".pelmor-%1").arg(QCoreApplication::applicationPid());
    return (k == 0 ? run : run + QStringLiteral("-%1").arg(k)) + LockSuffix;
}

QString listPathFor(const QString& lockPath)
{
    return lockPath.chopped(LockSuffix.size()) + ListSuffix;
}

QString lockPathFor(const QString& listPath)
{
    return listPath.chopped(ListSuffix.size()) + LockSuffix;
}

QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

// A name in the folder open at fd, reached through the descriptor wherever the folder is now;
// the folder's path where the system offers no such way.
QString throughFolder(int fd, const QString& folder, const QString& name)
{
    const QString viaDescriptor = QStringLiteral("/proc/self/fd/%1").arg(fd);
    if (fd >= 0 && QFileInfo(viaDescriptor).isDir())
        return viaDescriptor + QLatin1Char('/') + name;
    return folder + QLatin1Char('/') + name;
}

// Whether the run that holds a lock of the user's is still running. A lock that is gone, or that
// is no lock of the user's, holds nothing; the lock of a run that ended is removed on the way.
bool lockHeld(const QString& lockPath)
{
    if (ownFileKind(lockPath) != OwnFileKind::Own)
        return false;
    QLockFile lock(lockPath);
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0))
        return true;
    lock.unlock();
    return false;
}

// The page list of another run of the user's in a folder.
struct RunList {
    QString path;
    bool running = false;
    std::vector<ListedPage> pages;
};

// The lists in folder but `skip` (the run's own); only plain files of the user's are read.
std::vector<RunList> runListsIn(const QString& folder, const QSet<QString>& skip)
{
    std::vector<RunList> runs;
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral(".pelmor-*") + ListSuffix}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        const QString path = dir.absoluteFilePath(name);
        if (skip.contains(path))
            continue;
        QByteArray bytes;
        if (!readOwnFileBytes(path, bytes).ok)
            continue;
        runs.push_back(RunList{path, lockHeld(lockPathFor(path)), parsePageList(decodeProgramFile(bytes).text)});
    }
    return runs;
}

// Whether a listed page is one that a run wrote in the folder of its list: a plain file of the
// user's with a page's name there. Anything else a list names is no page of the program's.
bool isListedPageIn(const QString& folder, const QString& page)
{
    const QFileInfo info(page);
    const QString name = info.fileName();
    return info.isAbsolute() && QDir::cleanPath(info.absolutePath()) == folder
        && (isOwnTempPageName(name) || isStylesheetCopyName(name)) && ownFileKind(page) == OwnFileKind::Own;
}

// The file a listed page's document held, when it lies in the page's folder: a run writes a
// page beside its document, so a list that names a file elsewhere did not come from a run. Only
// the fallback folder, the program's own, holds pages of documents in other folders. Wherever the
// list is, the name must stand for a plain file or for nothing: a symbolic link there, wherever it
// leads, may have come with the list (or since the crash) to lead the document's first save out of
// its folder.
QString documentFileIn(const QString& folder, const QString& file, bool fallbackFolder)
{
    const QFileInfo info(file);
    const bool beside = fallbackFolder || QDir::cleanPath(info.absolutePath()) == folder;
    if (!info.isAbsolute() || !beside)
        return QString();
    const QFileInfo named(QDir::cleanPath(file));
    const bool plainOrNothing = !named.isSymLink() && (named.isFile() || !named.exists());
    return plainOrNothing ? named.filePath() : QString();
}

// Whether a folder holds a page that a start would offer back or that a running instance holds.
bool holdsPages(const QString& folder)
{
    const std::vector<RunList> runs = runListsIn(folder, {});
    return std::any_of(runs.begin(), runs.end(), [&](const RunList& run) {
        return std::any_of(run.pages.begin(), run.pages.end(),
                           [&](const ListedPage& listed) { return isListedPageIn(folder, listed.page); });
    });
}

// The folders of the record of page folders in the settings.
QStringList foldersOfRecord(const QString& record)
{
    QStringList folders;
    for (const QString& part : record.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        folders << QUrl::fromPercentEncoding(part.toUtf8());
    return folders;
}

} // namespace

QString stylesheetCopyName(int n)
{
    return QStringLiteral("$$$") + threeDigits(n) + QStringLiteral(".css");
}

bool isStylesheetCopyName(const QString& name)
{
    return name.endsWith(QLatin1String(".css")) && isOwnTempPageName(name.chopped(4) + QStringLiteral(".html"));
}

TempPages::TempPages(Settings& settings)
    : settings_(settings)
{
}

TempPages::~TempPages() = default;

bool TempPages::mayWrite(const QString& path) const
{
    switch (ownFileKind(path)) {
    case OwnFileKind::Missing: return true;
    case OwnFileKind::Own: return own_.contains(absolute(path));
    case OwnFileKind::NotOwn: break;
    }
    return false;
}

QString TempPages::choosePath(const QString& folder, int number, const QSet<QString>& usedByOthers, CopyName kind) const
{
    const auto nameOf = kind == CopyName::Page ? tempPageName : stylesheetCopyName;
    for (int k = number; k <= 999; ++k) {
        const QString path = absolute(folder + QLatin1Char('/') + nameOf(k));
        if (!usedByOthers.contains(path) && mayWrite(path))
            return path;
    }
    // Every number is taken: the document's own name, written only if the run may.
    return absolute(folder + QLatin1Char('/') + nameOf(number));
}

void TempPages::noteWritten(const QString& path, const QString& documentFile, const std::optional<PageForm>& form)
{
    const QString full = absolute(path);
    const bool added = !own_.contains(full);
    own_.insert(full);
    const bool renamed = documentFiles_.value(full) != documentFile;
    if (documentFile.isEmpty())
        documentFiles_.remove(full);
    else
        documentFiles_.insert(full, documentFile);
    const bool reformed = formOf(full) != form;
    if (form)
        forms_.insert(full, *form);
    else
        forms_.remove(full);
    const QString folder = QFileInfo(full).absolutePath();
    takeFolder(folder);
    if (added || renamed || reformed)
        writePageList(folder);
}

void TempPages::noteSaved(const QString& path)
{
    const auto form = forms_.find(absolute(path));
    if (form == forms_.end() || form->saved)
        return;
    form->saved = true;
    const QString folder = QFileInfo(form.key()).absolutePath();
    if (folders_.contains(folder))
        writePageList(folder);
}

void TempPages::takeFolder(const QString& folder)
{
    if (folders_.contains(folder))
        return;
    folders_ << folder;
    // The folder itself is held, so that one put in its place under its name is told from it.
    TakenFolder& taken = taken_[folder];
    taken.folder.reset(::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    taken.stamp = fileStampOfOpen(taken.folder.get());
    lockFolder(folder);
    if (!added_.contains(folder))
        added_ << folder;
    forgotten_.remove(folder);
    // Remembered at once, so that a crash still leaves the folder known to the next start;
    // another window may have taken it out of the file since this run read it.
    QStringList remembered = rememberedFolders();
    if (!remembered.contains(folder) || !recordedInFile(settingsFile).contains(folder)) {
        if (!remembered.contains(folder))
            remembered << folder;
        storeFolders(remembered);
        if (persist)
            persist();
    }
}

bool TempPages::takeAgainIfReplaced(const QString& folder)
{
    const auto taken = taken_.find(folder);
    if (taken == taken_.end() || !taken->second.stamp.exists)
        return false;
    const FileStamp now = fileStampOf(folder);
    if (!now.exists || now.sameFileAs(taken->second.stamp))
        return false;
    leaveMovedFolder(folder);
    folders_.removeAll(folder);
    takeFolder(folder);
    writePageList(folder);
    return true;
}

void TempPages::leaveMovedFolder(const QString& folder)
{
    const auto taken = taken_.find(folder);
    const int moved = taken == taken_.end() ? -1 : taken->second.folder.get();
    // What the run wrote there goes through the folder's descriptor, never by the name that
    // now stands for another folder.
    const auto held = locks_.find(folder);
    if (held != locks_.end())
        removeOwnFileIn(moved, QFileInfo(held->second.list).fileName());
    for (const QString& page : std::as_const(own_)) {
        if (QFileInfo(page).absolutePath() == folder)
            removeOwnFileIn(moved, QFileInfo(page).fileName());
    }
    // The lock was made through the descriptor too: it goes before the descriptor is closed.
    if (held != locks_.end())
        locks_.erase(held);
    if (taken != taken_.end())
        taken_.erase(taken);
}

bool TempPages::owns(const QString& path) const
{
    return own_.contains(absolute(path));
}

void TempPages::adopt(const std::vector<ListedPage>& pages)
{
    QSet<QString> adopted;
    QStringList touched;
    for (const ListedPage& listed : pages) {
        const QString full = absolute(listed.page);
        own_.insert(full);
        adopted.insert(full);
        if (!listed.documentFile.isEmpty())
            documentFiles_.insert(full, listed.documentFile);
        if (listed.form)
            forms_.insert(full, *listed.form);
        const QString folder = QFileInfo(full).absolutePath();
        if (!touched.contains(folder))
            touched << folder;
    }
    for (const QString& folder : std::as_const(touched)) {
        takeFolder(folder);
        writePageList(folder);
        pruneFinishedLists(folder, adopted);
    }
}

void TempPages::release(const QString& path)
{
    const QString full = absolute(path);
    if (!own_.remove(full))
        return;
    documentFiles_.remove(full);
    forms_.remove(full);
    const QString folder = QFileInfo(full).absolutePath();
    if (folders_.contains(folder))
        writePageList(folder);
}

void TempPages::deletePage(const QString& path)
{
    const QString full = absolute(path);
    if (!own_.contains(full))
        return;
    if (ownFileKind(full) == OwnFileKind::Own)
        QFile::remove(full);
    release(full);
}

std::vector<ListedPage> TempPages::leftoverPages(const QString& alsoIn) const
{
    QStringList searched = rememberedFolders();
    const QString extra = QFileInfo(alsoIn).absoluteFilePath();
    if (!alsoIn.isEmpty() && !searched.contains(extra))
        searched.prepend(extra);
    if (!fallbackFolder_.isEmpty() && !searched.contains(fallbackFolder_))
        searched << fallbackFolder_;
    std::vector<ListedPage> pages;
    for (const QString& folder : std::as_const(searched)) {
        if (folder.isEmpty() || !QDir(folder).exists())
            continue;
        const std::vector<ListedPage> found = leftoversIn(folder);
        pages.insert(pages.end(), found.begin(), found.end());
    }
    return pages;
}

std::vector<ListedPage> TempPages::leftoversIn(const QString& folder) const
{
    // Only what the lists of runs that ended name: every other file of a page's name is the user's.
    const QString dir = QDir::cleanPath(folder);
    const bool fallback = !fallbackFolder_.isEmpty() && dir == QDir::cleanPath(fallbackFolder_);
    QSet<QString> running;
    std::map<QString, ListedPage> finished; // by path, so by name
    for (const RunList& run : runListsIn(dir, ownLists())) {
        for (const ListedPage& listed : run.pages) {
            const QString path = QDir::cleanPath(listed.page);
            if (run.running)
                running.insert(path);
            else if (isListedPageIn(dir, path))
                finished.try_emplace(path, ListedPage{path, documentFileIn(dir, listed.documentFile, fallback), listed.form});
        }
    }
    std::vector<ListedPage> pages;
    for (const auto& [path, listed] : finished) {
        if (!running.contains(path) && !own_.contains(path))
            pages.push_back(listed);
    }
    return pages;
}

void TempPages::deleteOwnPagesIn(const QString& folder, const QSet<QString>& keep)
{
    const QString dir = QFileInfo(folder).absoluteFilePath();
    for (auto it = own_.begin(); it != own_.end();) {
        if (QFileInfo(*it).absolutePath() != dir || keep.contains(*it)) {
            ++it;
            continue;
        }
        if (ownFileKind(*it) == OwnFileKind::Own)
            QFile::remove(*it);
        documentFiles_.remove(*it);
        forms_.remove(*it);
        it = own_.erase(it);
    }
    if (folders_.contains(dir))
        writePageList(dir);
}

void TempPages::deleteAllOwnPages()
{
    for (const QString& path : std::as_const(own_)) {
        if (ownFileKind(path) == OwnFileKind::Own)
            QFile::remove(path);
    }
    own_.clear();
    documentFiles_.clear();
    forms_.clear();
    for (auto& [folder, held] : locks_) {
        if (ownFileKind(held.list) == OwnFileKind::Own)
            QFile::remove(held.list);
        held.lock->unlock();
    }
    locks_.clear();
    taken_.clear();
    QStringList remembered = rememberedFolders();
    for (const QString& folder : std::as_const(folders_)) {
        pruneFinishedLists(folder, {});
        // Pages that a crashed run left there and this run did not take over, or that another
        // instance still writes, are for a later start to find.
        if (!holdsPages(folder)) {
            remembered.removeAll(folder);
            added_.removeAll(folder);
            forgotten_.insert(folder);
        }
    }
    storeFolders(remembered);
    folders_.clear();
}

void TempPages::lockFolder(const QString& folder)
{
    // A name that something else holds (a link, a file of another owner, a lock of a run that
    // is still running, a list without its lock) is passed over for the next.
    for (int k = 0; k < 100; ++k) {
        const QString lockPath = folder + QLatin1Char('/') + lockName(k);
        const QString listPath = listPathFor(lockPath);
        if (ownFileKind(lockPath) == OwnFileKind::NotOwn || ownFileKind(listPath) != OwnFileKind::Missing)
            continue;
        // QLockFile makes the lock with an exclusive create, which never follows a link. It is
        // made, and removed at the end, through the folder's descriptor: a lock of the run's in
        // a folder that was moved away goes from there, not from the one now in its place.
        const auto taken = taken_.find(folder);
        const int fd = taken == taken_.end() ? -1 : taken->second.folder.get();
        auto lock = std::make_unique<QLockFile>(throughFolder(fd, folder, lockName(k)));
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            locks_[folder] = FolderLock{std::move(lock), listPath};
            return;
        }
        // A folder that cannot take the lock (one the user may not write) gets no page list:
        // a page written there anyway is not offered back after a crash.
        if (lock->error() != QLockFile::LockFailedError)
            return;
    }
}

void TempPages::writePageList(const QString& folder) const
{
    const auto held = locks_.find(folder);
    if (held == locks_.end())
        return;
    QStringList pages;
    for (const QString& path : own_) {
        if (QFileInfo(path).absolutePath() == folder)
            pages << path;
    }
    pages.sort();
    std::vector<ListedPage> listed;
    for (const QString& path : std::as_const(pages))
        listed.push_back(ListedPage{path, documentFiles_.value(path), formOf(path)});
    // The list names the documents' files: the user's alone.
    writeOwnFile(held->second.list, formatPageList(listed), FileAccess::userOnly());
}

void TempPages::pruneFinishedLists(const QString& folder, const QSet<QString>& adopted) const
{
    for (const RunList& run : runListsIn(folder, ownLists())) {
        if (run.running)
            continue;
        std::vector<ListedPage> remaining;
        std::copy_if(run.pages.begin(), run.pages.end(), std::back_inserter(remaining), [&](const ListedPage& listed) {
            return !adopted.contains(listed.page) && ownFileKind(listed.page) == OwnFileKind::Own;
        });
        if (remaining == run.pages)
            continue;
        if (remaining.empty())
            QFile::remove(run.path);
        else
            writeOwnFile(run.path, formatPageList(remaining), FileAccess::userOnly());
    }
}

std::optional<PageForm> TempPages::formOf(const QString& page) const
{
    const auto form = forms_.find(page);
    return form == forms_.end() ? std::nullopt : std::optional(*form);
}

QSet<QString> TempPages::ownLists() const
{
    QSet<QString> lists;
    for (const auto& [folder, held] : locks_)
        lists.insert(held.list);
    return lists;
}

QStringList TempPages::rememberedFolders() const
{
    return foldersOfRecord(settings_.get(setting::PageFolders));
}

QStringList TempPages::recordedInFile(const QString& iniPath) const
{
    SettingsStore file;
    if (iniPath.isEmpty() || file.readFile(iniPath) != IniReadStatus::Ok)
        return rememberedFolders();
    return foldersOfRecord(Settings(file).get(setting::PageFolders));
}

void TempPages::mergeRecordedFolders(const QString& iniPath)
{
    QStringList merged = recordedInFile(iniPath);
    for (const QString& folder : std::as_const(added_)) {
        if (!merged.contains(folder))
            merged << folder;
    }
    merged.removeIf([&](const QString& folder) { return forgotten_.contains(folder); });
    if (merged != rememberedFolders())
        storeFolders(merged);
}

void TempPages::setFallbackFolder(const QString& folder)
{
    fallbackFolder_ = folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath();
}

bool TempPages::inFallbackFolder(const QString& path) const
{
    return !fallbackFolder_.isEmpty() && QFileInfo(path).absolutePath() == fallbackFolder_;
}

QString TempPages::placeOfFallbackCopy(const QString& path) const
{
    const QFileInfo folder(fallbackFolder_);
    if (!inFallbackFolder(path) || !folder.isSymLink() || folder.canonicalFilePath().isEmpty())
        return path;
    return folder.canonicalFilePath() + QLatin1Char('/') + QFileInfo(path).fileName();
}

bool TempPages::prepareFallbackFolder() const
{
    if (fallbackFolder_.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(fallbackFolder_).absolutePath());
    const QByteArray name = QFile::encodeName(fallbackFolder_);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // A folder of the user's, or a link that the user made to one (as the user's own link to a
    // document is followed). Its mode stays as it is: the folder the link leads to holds the
    // user's other files, and what the run writes there is the user's alone in any case.
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || st.st_uid != ::geteuid())
        return false;
    if (S_ISLNK(st.st_mode) && (::stat(name.constData(), &st) != 0 || st.st_uid != ::geteuid()))
        return false;
    return S_ISDIR(st.st_mode);
}

void TempPages::storeFolders(const QStringList& folders) const
{
    // No key at all once no run has pages left anywhere.
    if (folders.isEmpty()) {
        settings_.remove(setting::PageFolders);
        return;
    }
    QStringList parts;
    for (const QString& folder : folders)
        parts << QString::fromLatin1(QUrl::toPercentEncoding(folder));
    settings_.set(setting::PageFolders, parts.join(QLatin1Char('|')));
}
