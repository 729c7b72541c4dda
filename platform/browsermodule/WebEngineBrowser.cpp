// The browser engine module (libpelmor_browser.so): WebBrowser's views over Qt WebEngine. The
// program loads it when the first browser is used (see platform/BrowserEngine.h).
#include "platform/BrowserEngine.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDragEnterEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPointer>
#include <QQuickWindow>
#include <QUrlQuery>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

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

QUrl localPageUrl(const QString& absolutePath)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(LocalScheme));
    url.setPath(absolutePath);
    return url;
}

// The query item that marks the bytes a held file was answered with (see serveHeldFile).
const QString HeldMark = QStringLiteral("pelmor-held");

// The address as the rest of the program knows it: local pages as file: URLs, without the mark
// of held bytes.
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

QWebEngineProfile* theProfile()
{
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        registerLocalScheme();
        // No storage name: nothing is kept on disk between runs.
        profile = new QWebEngineProfile(QCoreApplication::instance());
        profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        profile->setUrlRequestInterceptor(new LocalFileGuard(profile));
        // Where our scheme is missing, file: pages need it to show their pictures.
        if (localSchemeRegistered)
            profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    }
    return profile;
}

LocalPageHandler* localPageHandler()
{
    static QPointer<LocalPageHandler> handler;
    if (!handler) {
        QWebEngineProfile* profile = theProfile();
        handler = new LocalPageHandler(profile);
        profile->installUrlSchemeHandler(LocalScheme, handler);
    }
    return handler;
}

// Keeps files dropped on a page from opening in it: the engine would otherwise navigate to
// whatever file is dropped. Watches the view and every widget the engine puts inside it.
class DropBlocker : public QObject {
public:
    explicit DropBlocker(QObject* parent) : QObject(parent) {}

    void watch(QObject* o)
    {
        o->installEventFilter(this);
        for (QObject* child : o->children()) {
            if (child->isWidgetType())
                watch(child);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded: {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child && child->isWidgetType())
                watch(child);
            break;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop->mimeData() && drop->mimeData()->hasUrls()) {
                drop->setDropAction(Qt::IgnoreAction);
                drop->ignore();
                return true;
            }
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

class WebEngineBrowserView : public BrowserView {
public:
    WebEngineBrowserView(QWidget* parent, BrowserViewEvents events)
        : view_(new QWebEngineView(parent))
    {
        view_->setAcceptDrops(false);
        auto* blocker = new DropBlocker(view_);
        blocker->watch(view_);
        auto* page = new QWebEnginePage(theProfile(), view_);
        view_->setPage(page);
        view_->setGeometry(parent->rect());
        view_->show();
        QObject::connect(view_, &QWebEngineView::loadStarted, view_, [started = std::move(events.loadStarted)] {
            if (started)
                started();
        });
        QWebEngineView* view = view_;
        QObject::connect(view_, &QWebEngineView::loadFinished, view_,
                         [view, finished = std::move(events.loadFinished)](bool ok) {
                             if (finished)
                                 finished(outsideUrl(view->url()), ok);
                         });
    }

    ~WebEngineBrowserView() override { delete view_; }

    QWidget* widget() override { return view_; }

    void navigate(const QString& pathOrUrl, const QString& defaultEncoding) override
    {
        if (!defaultEncoding.isEmpty())
            view_->page()->settings()->setDefaultTextEncoding(defaultEncoding);
        QString localPath;
        const QUrl given(pathOrUrl);
        // A path that exists is a file even when it looks like an address ("C:/x" has a scheme).
        if (QFileInfo::exists(pathOrUrl) || given.scheme().isEmpty() || given.scheme().size() == 1)
            localPath = QDir::cleanPath(QFileInfo(pathOrUrl).absoluteFilePath());
        else if (given.isLocalFile())
            localPath = QDir::cleanPath(QFileInfo(given.toLocalFile()).absoluteFilePath());
        if (localPath.isEmpty()) {
            view_->load(given);
        } else if (!localSchemeRegistered) {
            view_->load(QUrl::fromLocalFile(localPath));
        } else {
            if (!defaultEncoding.isEmpty())
                localPageHandler()->setEncoding(localPath, defaultEncoding);
            else
                localPageHandler();
            // Held bytes are asked for at their marked address at once, saving the engine the
            // way round.
            const std::optional<HeldFile> held = heldFiles ? heldFiles(localPath) : std::nullopt;
            view_->load(held ? markedUrl(localPageUrl(localPath), *held) : localPageUrl(localPath));
        }
    }

    void back() override { view_->back(); }
    void forward() override { view_->forward(); }
    void reload() override { view_->reload(); }

    QUrl location() const override { return outsideUrl(view_->url()); }

    QString locationName() const override
    {
        // A page without a title is named after its address, which for our own scheme is not
        // the one the rest of the program knows; a page shown in an encoding of its document by
        // its whole address, any other local page by its file's name, as a browser names it.
        const QString title = view_->title();
        if (!title.isEmpty() && !title.startsWith(QLatin1String(LocalScheme) + QLatin1Char(':')))
            return title;
        const QUrl shown = location();
        if (!shown.isLocalFile() || localPageHandler()->hasEncoding(QDir::cleanPath(shown.toLocalFile())))
            return shown.toString();
        return shown.fileName();
    }

    void runScript(const QString& script, std::function<void(const QVariant&)> done) override
    {
        view_->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, std::move(done));
    }

    QString outsideAddress(const QString& address) const override { return outsideUrlText(address); }

private:
    QPointer<QWebEngineView> view_;
};

class WebEngine : public BrowserEngine {
public:
    BrowserView* createView(QWidget* parent, BrowserViewEvents events) override
    {
        return new WebEngineBrowserView(parent, std::move(events));
    }
    QWebEngineProfile* sharedProfile() override { return theProfile(); }
    void setHeldFiles(HeldFileLookup lookup) override { heldFiles = std::move(lookup); }
};

} // namespace

extern "C" Q_DECL_EXPORT BrowserEngine* pelmorBrowserEngine(int version)
{
    static_assert(std::is_same_v<decltype(&pelmorBrowserEngine), BrowserEngineEntryFunction>);
    if (version != BrowserEngineVersion)
        return nullptr;
    // What the engine sets up for itself when it is linked to the program: its views draw with
    // Qt Quick, which must use OpenGL (or another API the engine can share textures with).
    const QSGRendererInterface::GraphicsApi api = QQuickWindow::graphicsApi();
    if (api != QSGRendererInterface::OpenGL && api != QSGRendererInterface::Vulkan)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    static WebEngine engine;
    return &engine;
}
