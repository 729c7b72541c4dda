// Local files in the browsers: the scheme that serves local pages, its handler and the guard on
// every request of a local file.
#include "platform/browsermodule/LocalFiles.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QPointer>
#include <QUrlQuery>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace {

// Local files are shown through a scheme of our own rather than file:, so that a page can be
// served with the encoding its document is written in. The engine guesses the encoding of a
// file: page that does not declare one from its bytes, and its default encoding only counts for
// pages without any byte above 7F: a short code page 932 text easily comes out as Latin-1.
// Every local page and everything it names goes through the scheme, and local content may not
// read local addresses (QWebEngineSettings::LocalContentCanAccessFileUrls off): each local page
// is then a page of its own origin, which may show another in a frame but never look into it.
const QByteArray LocalScheme = QByteArrayLiteral("pelmor-local");

// Schemes can only be added before the engine starts; our first profile starts it. When something
// else started it earlier, local pages are shown as plain files.
bool localSchemeRegistered = false;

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
    // Each local page is an origin of its own, and by default the engine gives every new origin
    // a new renderer process: the preview would start one at each reload after an edit (twice
    // the time of a reload). One process for all local pages keeps them as quick as before;
    // they still cannot look into one another.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--process-per-site")) {
        flags += flags.isEmpty() ? "--process-per-site" : " --process-per-site";
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    }
}

namespace {

QUrl localPageUrl(const QString& absolutePath)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(LocalScheme));
    url.setPath(absolutePath);
    return url;
}

// The query item that marks the bytes a held file was answered with (see serveHeldFile).
const QString HeldMark = QStringLiteral("pelmor-held");

// What the program holds in memory of the files that local pages ask for.
HeldFileLookup heldFiles;

// The address of our scheme that answers with these held bytes (see serveHeldFile).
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

// Serves the files the program holds in memory, and every other local file from the disk; the
// pages that were navigated to with an encoding declare it.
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
        const QString path = job->requestUrl().path(QUrl::FullyDecoded);
        if (std::optional<HeldFile> held = heldFiles ? heldFiles(QDir::cleanPath(path)) : std::nullopt) {
            serveHeldFile(job, *held);
            return;
        }
        const QFileInfo info(path);
        auto* file = new QFile(path, job);
        if (!info.isFile() || !file->open(QIODevice::ReadOnly)) {
            delete file;
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        static const QMimeDatabase mimes;
        QByteArray type = mimes.mimeTypeForFile(info, QMimeDatabase::MatchExtension).name().toLatin1();
        const QByteArray encoding = encodings_.value(path);
        if (!encoding.isEmpty())
            type += QByteArrayLiteral(";charset=") + encoding;
        job->reply(type, file);
    }

private:
    // The engine keeps what an address of our scheme answered for as long as it likes (unlike a
    // file: address, which it reads again for each page), while the bytes the program holds for
    // a file change under the same address. So they are answered at an address of their own,
    // marked with their digest, that the address asked for leads on to; leading on is never
    // kept, so every page asks again and meets the bytes as they are now.
    static void serveHeldFile(QWebEngineUrlRequestJob* job, const HeldFile& held)
    {
        const QUrl marked = markedUrl(job->requestUrl(), held);
        if (marked != job->requestUrl()) {
            job->redirect(marked);
            return;
        }
        auto* bytes = new QBuffer(job);
        bytes->setData(held.bytes);
        bytes->open(QIODevice::ReadOnly);
        job->reply(held.contentType, bytes);
    }

    // Requests start on the main thread, as navigate does.
    QHash<QString, QByteArray> encodings_;
};

// Pages are untrusted: a page loads what it names as a browser loads a page from a file, but no
// script of it reads a local file. A local address (a file: address, or one of our scheme, which
// leads to a file) is loaded only as a part of a page: the page itself, a frame, a picture, a
// stylesheet, a script, a font, a sound or film; a file: address is taken to our scheme. What a
// script asks for to read (an XMLHttpRequest, fetch, an event source) and everything else is
// refused, from any page.
class LocalFileGuard : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QString scheme = info.requestUrl().scheme();
        if (scheme != QLatin1String("file") && scheme != QLatin1String(LocalScheme))
            return;
        switch (info.resourceType()) {
        case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
        case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
        case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
        case QWebEngineUrlRequestInfo::ResourceTypeScript:
        case QWebEngineUrlRequestInfo::ResourceTypeImage:
        case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
        case QWebEngineUrlRequestInfo::ResourceTypeObject:
        case QWebEngineUrlRequestInfo::ResourceTypeMedia:
        case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
            if (scheme == QLatin1String("file") && localSchemeRegistered) {
                QUrl local = localPageUrl(QDir::cleanPath(info.requestUrl().toLocalFile()));
                local.setFragment(info.requestUrl().fragment(QUrl::FullyEncoded), QUrl::StrictMode);
                info.redirect(local);
            }
            return;
        default:
            info.block(true);
        }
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
    const std::optional<HeldFile> held = heldFiles ? heldFiles(absolutePath) : std::nullopt;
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
    return url.startsWith(QLatin1String(LocalScheme) + QLatin1Char(':')) ? outsideUrl(QUrl(url)).toString() : url;
}

