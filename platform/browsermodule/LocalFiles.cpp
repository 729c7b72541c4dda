// Local files in the browsers: the scheme that serves local pages, its handler and the guard on
// every request of a local file.
//
// Pages are untrusted, and each local file is an origin of its own, as in a browser that opens
// pages from files: a page shows what it names (pictures, stylesheets, frames, fonts, sounds and
// films) and runs its classic scripts, but what another file holds, on the disk or in the
// program's memory, never reaches its script.
//
// A page and its frames come from the scheme, which serves each in the encoding of its document
// and from memory where the program holds it; local content may not read local addresses
// (QWebEngineSettings::LocalContentCanAccessFileUrls off), so each page is an origin of its own
// that may show another in a frame but never look into it. The engine takes every answer of the
// scheme as the asking page's own, though, so the scheme serves no other part: it leads each on
// to the engine's own loader of file: addresses, which answers a page of another origin with
// bytes that the page shows and its script cannot read (a tainted canvas, closed stylesheet
// rules, "Script error."). That loader answers a request made with CORS (a module script, a JSON
// or CSS module, a picture or stylesheet with crossorigin) as if the page were the file's own, so
// such a request is refused. A font, which only ever shows, comes from the scheme itself.
//
// That rule has a cost: the engine keeps no answer of its file: loader from one load to the next
// (a file may have changed), so each load of a page reads, decodes and compiles every part again,
// where an answer of our scheme would be kept; but the engine gives every answer of a scheme of
// ours to the asking page as its own. Neither a pass that stays the same for a file nor leading a
// part on from the guard instead of the handler changes that (and the guard, which sees no
// header, could not refuse a request made with CORS).
//
// What a page names is looked at before it is opened: a page, frame, font or part is a plain
// file or nothing (isPlainFile), and a script is a script by the file it is (isScriptFile).
#include "platform/browsermodule/LocalFiles.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QQueue>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Local files are shown through a scheme of our own rather than file:, so that a page can be
// served with the encoding its document is written in. The engine guesses the encoding of a
// file: page that does not declare one from its bytes, and its default encoding only counts for
// pages without any byte above 7F: a short code page 932 text easily comes out as Latin-1.
const QByteArray LocalScheme = QByteArrayLiteral("pelmor-local");

// Schemes can only be added before the engine starts; our first profile starts it. When something
// else started it earlier, local pages are shown as plain files.
bool localSchemeRegistered = false;

// Adds a switch to the engine's command line unless the environment already gives it.
void addEngineSwitch(QByteArray& flags, const QByteArray& name)
{
    if (!flags.contains(name))
        flags += flags.isEmpty() ? name : ' ' + name;
}

// Adds a feature to those the environment enables on the engine's command line.
void enableEngineFeature(QByteArray& flags, const QByteArray& feature)
{
    const QByteArray key = QByteArrayLiteral("--enable-features=");
    const qsizetype at = flags.indexOf(key);
    if (at < 0) {
        addEngineSwitch(flags, key + feature);
        return;
    }
    const qsizetype end = flags.indexOf(' ', at);
    const QByteArray features = flags.mid(at + key.size(), end < 0 ? -1 : end - at - key.size());
    if (!features.split(',').contains(feature))
        flags.insert(end < 0 ? flags.size() : end, ',' + feature);
}

} // namespace

void registerLocalScheme()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QWebEngineUrlScheme scheme(LocalScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
    localSchemeRegistered = QWebEngineUrlScheme::schemeByName(LocalScheme).name() == LocalScheme;
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // Each local page is an origin of its own, and by default the engine gives every new origin
    // a new renderer process: the preview would start one at each reload after an edit (twice
    // the time of a reload). One process for all local pages keeps them as quick as before;
    // they still cannot look into one another.
    addEngineSwitch(flags, QByteArrayLiteral("--process-per-site"));
    // A dedicated worker otherwise loads through the page that started it, and the guard cannot
    // tell a worker's request from the page's own: a worker that a local page starts from a blob
    // would run any script file with importScripts and read its globals. Started by the engine
    // itself, a worker gets no loader of file: addresses and asks our scheme past the guard, so
    // the handler answers it nothing (see PartHeader).
    enableEngineFeature(flags, QByteArrayLiteral("PlzDedicatedWorker"));
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

namespace {

QUrl localPageUrl(const QString& absolutePath)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(LocalScheme));
    url.setPath(absolutePath);
    return url;
}

QString cleanPathOf(const QUrl& url)
{
    return QDir::cleanPath(url.isLocalFile() ? url.toLocalFile() : url.path(QUrl::FullyDecoded));
}

// The query item that marks the bytes a held page was answered with (see serveHeldPage).
const QString HeldMark = QStringLiteral("pelmor-held");

// What the program holds in memory of the files that local pages ask for.
HeldFileLookup heldFiles;

std::optional<HeldFile> heldFile(const QString& absolutePath)
{
    return heldFiles ? heldFiles(absolutePath) : std::nullopt;
}

// The address of our scheme that answers with these held bytes (see serveHeldPage).
QUrl markedUrl(const QUrl& asked, const HeldFile& held)
{
    QCryptographicHash digest(QCryptographicHash::Sha1);
    digest.addData(held.contentType);
    digest.addData(QByteArrayView("\n"));
    digest.addData(held.bytes);
    const QString mark = QString::fromLatin1(digest.result().toHex());
    QUrlQuery query(asked);
    if (query.queryItemValue(HeldMark) == mark)
        return asked;
    query.removeAllQueryItems(HeldMark);
    query.addQueryItem(HeldMark, mark);
    QUrl marked = asked;
    marked.setQuery(query);
    return marked;
}

// The header the guard puts on every request of our scheme that it lets through, naming what the
// page asks the file for: "page" (the page or a frame), "font", "stylesheet" or "part" (a
// picture, a script, a sound or film, an object, an icon). A page's script cannot send a header
// whose name begins with "Sec-", and a request that never met the guard (a worker's) has none:
// the handler answers no other request.
const QByteArray PartHeader = QByteArrayLiteral("Sec-Pelmor-Part");

// A local file is taken as a script only when the file it is says it is one: its own name, every
// link on the way followed, ends in .js or .mjs. A link named env.js that leads to a file of
// settings is no script, nor is a name that leads nowhere.
bool isScriptFile(const QString& path)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    return file.endsWith(QLatin1String(".js"), Qt::CaseInsensitive)
        || file.endsWith(QLatin1String(".mjs"), Qt::CaseInsensitive);
}

// Whether path, every link followed, is a plain file. A pipe, a socket, a device or a folder is
// no page or part of one, and is never opened: opening a pipe waits for a writer for ever, and
// holds the engine's thread so that the program cannot end.
bool isPlainFile(const QString& path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// What a request of a local file asks it for (see PartHeader); empty for what a page's script
// would read (an XMLHttpRequest, fetch, an event source, a worker), which is refused.
QByteArray partAskedFor(QWebEngineUrlRequestInfo::ResourceType type, const QString& path)
{
    switch (type) {
    case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
        return QByteArrayLiteral("page");
    case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
        return QByteArrayLiteral("font");
    case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
        return QByteArrayLiteral("stylesheet");
    case QWebEngineUrlRequestInfo::ResourceTypeScript:
        return isScriptFile(path) ? QByteArrayLiteral("part") : QByteArray();
    case QWebEngineUrlRequestInfo::ResourceTypeImage:
    case QWebEngineUrlRequestInfo::ResourceTypeObject:
    case QWebEngineUrlRequestInfo::ResourceTypeMedia:
    case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
        return QByteArrayLiteral("part");
    default:
        return QByteArray();
    }
}

// Addresses that are answered once: the file: address by which the handler leads a part on to
// the engine's loader, and the address at which a held stylesheet is imported. Each carries a
// random pass in a query item; the pass is good for the one file it was made for, and only once,
// so a page that named the address itself, or learned it later, is not answered by it.
class Passes {
public:
    QUrl issue(QUrl url, const QString& item)
    {
        QByteArray pass(16, '\0');
        QRandomGenerator::system()->generate(pass.begin(), pass.end());
        const QString token = QString::fromLatin1(pass.toHex());
        QUrlQuery query;
        query.addQueryItem(item, token);
        url.setQuery(query);
        open_.insert(item + token, cleanPathOf(url));
        order_.enqueue(item + token);
        // A pass that the engine never came back with (a page closed while it loaded) is dropped
        // in time.
        while (order_.size() > 1024)
            open_.remove(order_.dequeue());
        return url;
    }

    bool take(const QUrl& url, const QString& item)
    {
        const QString key = item + QUrlQuery(url).queryItemValue(item);
        const auto it = open_.constFind(key);
        if (it == open_.cend() || *it != cleanPathOf(url))
            return false;
        open_.erase(it);
        order_.removeOne(key);
        return true;
    }

private:
    // Requests meet the guard and the handler on the main thread.
    QHash<QString, QString> open_;
    QQueue<QString> order_;
};

Passes passes;
const QString FilePass = QStringLiteral("pelmor-pass");
const QString ImportPass = QStringLiteral("pelmor-import");

// The file: address that leads a part on to the engine's loader.
QUrl fileAddress(const QString& path, const QUrl& asked)
{
    QUrl file = passes.issue(QUrl::fromLocalFile(path), FilePass);
    file.setFragment(asked.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
    return file;
}

// A stylesheet the program holds is shown through a stylesheet of the program's own, a file
// that only imports the held text: the engine's loader answers the page with that file as with
// any other local stylesheet, so that neither its rules nor those it imports are open to the
// page's script. The files are written, readable by the user alone, in a folder made for the run
// (under the runtime folder), which goes with the run; each is made for one load.
class HeldStylesheets {
public:
    // The file: address of a new stylesheet that imports the held text of the file at path;
    // empty when no such stylesheet could be written.
    QUrl importerOf(const QString& path)
    {
        if (!folder_) {
            QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
            if (base.isEmpty())
                base = QDir::tempPath();
            folder_ = std::make_unique<QTemporaryDir>(base + QStringLiteral("/pelmor-styles-XXXXXX"));
        }
        if (!folder_->isValid())
            return QUrl();
        // Percent-encoded, the address holds no quote, backslash or line end.
        const QByteArray import = passes.issue(localPageUrl(path), ImportPass).toEncoded();
        const QByteArray text = "@import url(\"" + import + "\");\n";
        const QString name = folder_->path() + QStringLiteral("/%1.css").arg(++count_);
        const QByteArray encodedName = QFile::encodeName(name);
        const int fd = ::open(encodedName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return QUrl();
        const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
        ::close(fd);
        if (!written) {
            QFile::remove(name);
            return QUrl();
        }
        // The engine reads each at once; those of loads long done are removed.
        written_.enqueue(name);
        while (written_.size() > 64)
            QFile::remove(written_.dequeue());
        return fileAddress(name, QUrl());
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QQueue<QString> written_;
    int count_ = 0;
};

HeldStylesheets heldStylesheets;

// Serves local pages, from the program's memory where it holds them and from the disk otherwise,
// the pages navigated to with an encoding declaring it, and fonts; leads every other part on to
// the engine's loader of file: addresses, a held stylesheet through a stylesheet that imports it.
class LocalPageHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void setEncoding(const QString& absolutePath, const QString& encoding)
    {
        encodings_.insert(absolutePath, encoding.toLatin1());
    }
    bool hasEncoding(const QString& absolutePath) const { return encodings_.contains(absolutePath); }

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const QMap<QByteArray, QByteArray> headers = job->requestHeaders();
        const QByteArray part = headers.value(PartHeader);
        const QUrl asked = job->requestUrl();
        const QString path = cleanPathOf(asked);
        if (part == "page") {
            if (const std::optional<HeldFile> held = heldFile(path))
                serveHeldPage(job, *held);
            else
                serveFile(job, path, encodings_.value(path));
            return;
        }
        if (part == "font") {
            serveFile(job, path, QByteArray());
            return;
        }
        if ((part != "stylesheet" && part != "part") || asksWithCors(headers)) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        if (part == "stylesheet") {
            const std::optional<HeldFile> held = heldFile(path);
            if (QUrlQuery(asked).hasQueryItem(ImportPass)) {
                if (held && passes.take(asked, ImportPass))
                    serveBytes(job, *held);
                else
                    job->fail(QWebEngineUrlRequestJob::RequestDenied);
                return;
            }
            if (held) {
                // Where no importer can be written, the page gets the file on disk.
                const QUrl importer = heldStylesheets.importerOf(path);
                if (!importer.isEmpty()) {
                    job->redirect(importer);
                    return;
                }
            }
        }
        if (!isPlainFile(path)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        job->redirect(fileAddress(path, asked));
    }

private:
    // A request made with CORS names the page's origin.
    static bool asksWithCors(const QMap<QByteArray, QByteArray>& headers)
    {
        for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
            if (it.key().compare("Origin", Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }

    static void serveFile(QWebEngineUrlRequestJob* job, const QString& path, const QByteArray& encoding)
    {
        const QFileInfo info(path);
        auto* file = new QFile(path, job);
        if (!isPlainFile(path) || !file->open(QIODevice::ReadOnly)) {
            delete file;
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        static const QMimeDatabase mimes;
        QByteArray type = mimes.mimeTypeForFile(info, QMimeDatabase::MatchExtension).name().toLatin1();
        if (!encoding.isEmpty())
            type += QByteArrayLiteral(";charset=") + encoding;
        job->reply(type, file);
    }

    static void serveBytes(QWebEngineUrlRequestJob* job, const HeldFile& held)
    {
        auto* bytes = new QBuffer(job);
        bytes->setData(held.bytes);
        bytes->open(QIODevice::ReadOnly);
        job->reply(held.contentType, bytes);
    }

    // The engine keeps what an address of our scheme answered for as long as it likes (unlike a
    // file: address, which it reads again for each page), while the bytes the program holds for
    // a file change under the same address. So they are answered at an address of their own,
    // marked with their digest, that the address asked for leads on to; leading on is never
    // kept, so every page asks again and meets the bytes as they are now.
    static void serveHeldPage(QWebEngineUrlRequestJob* job, const HeldFile& held)
    {
        const QUrl marked = markedUrl(job->requestUrl(), held);
        if (marked != job->requestUrl()) {
            job->redirect(marked);
            return;
        }
        serveBytes(job, held);
    }

    // Requests start on the main thread, as navigate does.
    QHash<QString, QByteArray> encodings_;
};

// Pages are untrusted: a page loads what it names as a browser loads a page from a file, but no
// script of it reads a local file. A local address (a file: address, or one of our scheme, which
// leads to a file) is loaded only as a part of a page (partAskedFor); what a script asks for to
// read and everything else is refused, from any page. A file: address goes to our scheme, unless
// the handler led the request there itself; a request of our scheme is told what it asks for.
class LocalFileGuard : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        const bool isFile = url.scheme() == QLatin1String("file");
        if (!isFile && url.scheme() != QLatin1String(LocalScheme))
            return;
        const QString path = cleanPathOf(url);
        const QByteArray part = partAskedFor(info.resourceType(), path);
        if (part.isEmpty()) {
            info.block(true);
            return;
        }
        if (!localSchemeRegistered) {
            if (!isPlainFile(path))
                info.block(true);
            return;
        }
        if (isFile) {
            if ((part == "stylesheet" || part == "part") && passes.take(url, FilePass)) {
                // The handler looked at the file a moment ago; a pipe put in its place since is
                // still not opened.
                if (!isPlainFile(path))
                    info.block(true);
                return;
            }
            QUrl local = localPageUrl(path);
            local.setFragment(url.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
            info.redirect(local);
            return;
        }
        info.setHttpHeader(PartHeader, part);
    }
};

LocalPageHandler* localPageHandler = nullptr;

} // namespace

bool isLocalSchemeRegistered()
{
    return localSchemeRegistered;
}

void guardLocalFiles(QWebEngineProfile* profile)
{
    profile->setUrlRequestInterceptor(new LocalFileGuard(profile));
    if (!localSchemeRegistered)
        return;
    localPageHandler = new LocalPageHandler(profile);
    profile->installUrlSchemeHandler(LocalScheme, localPageHandler);
}

QUrl localPageAddress(const QString& absolutePath, const QString& encoding)
{
    if (!encoding.isEmpty())
        localPageHandler->setEncoding(absolutePath, encoding);
    // Held bytes are asked for at their marked address at once, saving the engine the way round.
    const std::optional<HeldFile> held = heldFile(absolutePath);
    return held ? markedUrl(localPageUrl(absolutePath), *held) : localPageUrl(absolutePath);
}

bool isShownInItsEncoding(const QString& absolutePath)
{
    return localPageHandler && localPageHandler->hasEncoding(absolutePath);
}

bool isLocalPageAddressText(const QString& text)
{
    return text.startsWith(QLatin1String(LocalScheme) + QLatin1Char(':'));
}

void setHeldFiles(HeldFileLookup lookup)
{
    heldFiles = std::move(lookup);
}

QUrl outsideUrl(const QUrl& url)
{
    if (url.scheme() != QLatin1String(LocalScheme))
        return url;
    QUrl file = QUrl::fromLocalFile(url.path(QUrl::FullyDecoded));
    QUrlQuery query(url);
    if (query.hasQueryItem(HeldMark)) {
        query.removeAllQueryItems(HeldMark);
        if (!query.isEmpty())
            file.setQuery(query);
    } else {
        file.setQuery(url.query(QUrl::FullyEncoded), QUrl::StrictMode);
    }
    file.setFragment(url.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
    return file;
}

QString outsideUrlText(const QString& url)
{
    return isLocalPageAddressText(url) ? outsideUrl(QUrl(url)).toString() : url;
}
