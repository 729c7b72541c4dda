// The browser engine module (libpelmor_browser.so): WebBrowser's views over Qt WebEngine. The
// program loads it when the first browser is used (see platform/BrowserEngine.h).
#include "platform/BrowserEngine.h"
#include "platform/browsermodule/LocalFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QQuickWindow>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

QWebEngineProfile* theProfile()
{
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        registerLocalScheme();
        // No storage name: nothing is kept on disk between runs.
        profile = new QWebEngineProfile(QCoreApplication::instance());
        profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        guardLocalFiles(profile);
        // Where our scheme is missing, file: pages need it to show their pictures.
        if (isLocalSchemeRegistered())
            profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    }
    return profile;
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
        } else if (!isLocalSchemeRegistered()) {
            view_->load(QUrl::fromLocalFile(localPath));
        } else {
            view_->load(localPageAddress(localPath, defaultEncoding));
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
        if (!title.isEmpty() && !isLocalPageAddressText(title))
            return title;
        const QUrl shown = location();
        if (!shown.isLocalFile() || isShownInItsEncoding(QDir::cleanPath(shown.toLocalFile())))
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
    void setHeldFiles(HeldFileLookup lookup) override { ::setHeldFiles(std::move(lookup)); }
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
