#include "shell/AfterFirstPaint.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// How long the work waits for a window that is never exposed.
constexpr int NotExposedMilliseconds = 1000;

} // namespace

AfterFirstPaint::AfterFirstPaint(QWidget* window, std::function<void()> work)
    : window_(window)
    , work_(std::move(work))
{
    notExposed_.setSingleShot(true);
    connect(&notExposed_, &QTimer::timeout, this, &AfterFirstPaint::run);
    notExposed_.start(NotExposedMilliseconds);
    QWindow* handle = window->windowHandle();
    if (handle && handle->isExposed())
        runSoon();
    else if (handle)
        handle->installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    // The window paints itself when it handles its expose, right after this filter.
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        runSoon();
    }
    return false;
}

void AfterFirstPaint::runSoon()
{
    QMetaObject::invokeMethod(this, &AfterFirstPaint::run, Qt::QueuedConnection);
}

void AfterFirstPaint::run()
{
    if (!work_)
        return;
    notExposed_.stop();
    if (window_ && window_->windowHandle())
        window_->windowHandle()->removeEventFilter(this);
    const std::function<void()> work = std::move(work_);
    work_ = nullptr;
    work();
    Q_EMIT done();
}
