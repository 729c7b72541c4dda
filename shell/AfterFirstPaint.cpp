#include "shell/AfterFirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// How long the work waits for a window that is never exposed.
constexpr int NotExposedMilliseconds = 1000;
// How often it looks again whether a dialog that was open has closed.
constexpr int DialogClosedMilliseconds = 100;

} // namespace

AfterFirstPaint::AfterFirstPaint(QWidget* window, std::function<void()> work)
    : window_(window)
    , work_(std::move(work))
{
    later_.setSingleShot(true);
    connect(&later_, &QTimer::timeout, this, &AfterFirstPaint::run);
    later_.start(NotExposedMilliseconds);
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
    // A dialog that the user opened before the work began (keys typed while the program
    // started) belongs to a procedure that is not finished: the work waits until it is closed.
    if (QApplication::activeModalWidget()) {
        later_.start(DialogClosedMilliseconds);
        return;
    }
    later_.stop();
    if (window_ && window_->windowHandle())
        window_->windowHandle()->removeEventFilter(this);
    const std::function<void()> work = std::move(work_);
    work_ = nullptr;
    work();
    Q_EMIT workDone();
}
