#include "platform/BusyCursor.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>

namespace {

// What the user types, clicks, scrolls or drops.
constexpr std::array UserInput = {
    QEvent::KeyPress, QEvent::KeyRelease, QEvent::ShortcutOverride, QEvent::Shortcut,
    QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::Wheel,
    QEvent::InputMethod, QEvent::ContextMenu, QEvent::TouchBegin, QEvent::TouchUpdate, QEvent::TouchEnd,
    QEvent::TabletPress, QEvent::TabletRelease, QEvent::DragEnter, QEvent::DragMove, QEvent::Drop,
};

bool isUserInput(QEvent::Type type)
{
    return std::find(UserInput.begin(), UserInput.end(), type) != UserInput.end();
}

// Input that the window system queued while the work ran is delivered as soon as the event loop
// runs again, often in the very pass that ran the work. What reaches a window until the loop has
// begun two more passes, and at least this long after the work, is taken as such.
constexpr int DrainingPasses = 2;
constexpr int DrainingMilliseconds = 100;

// Drops the user's input while the work runs: what was typed or clicked then was aimed at a
// window the user saw before the work, not at what the work leaves (the text of a file read
// meanwhile). Input that waited in the queue is dropped when the work ends, as it arrives; a
// question asked meanwhile takes its answer as usual.
class InputDiscarder : public QObject {
public:
    int busy = 0;
    int asking = 0;

    static InputDiscarder& instance()
    {
        static QPointer<InputDiscarder> discarder;
        if (!discarder) {
            discarder = new InputDiscarder(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(discarder);
        }
        return *discarder;
    }

    // The outermost work ended: what it left in the queue is dropped.
    void workEnded()
    {
        flushing_ = true;
        for (QEvent::Type type : UserInput)
            QCoreApplication::sendPostedEvents(nullptr, type);
        flushing_ = false;
        draining_ = true;
        passesSeen_ = 0;
        endedAt_.start();
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        if (dispatcher && !passes_) {
            passes_ = true;
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &InputDiscarder::pass);
            connect(dispatcher, &QAbstractEventDispatcher::awake, this, &InputDiscarder::pass);
        }
        // Wakes a loop that has nothing else to do, so that the draining ends in time.
        QTimer::singleShot(DrainingMilliseconds + 1, this, [] {});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isUserInput(event->type()) || asking > 0)
            return false;
        if (busy == 0 && !flushing_ && !fromWindowSystemQueue(watched, event))
            return false;
        // A key that would run a menu's shortcut is taken as used, so that the shortcut stays
        // unrun too.
        event->accept();
        return true;
    }

private:
    using QObject::QObject;

    // Input that the window system queued while the work ran comes to a window of the program,
    // as the window system's own input does; what a program sends to a control directly does not.
    bool fromWindowSystemQueue(QObject* watched, QEvent* event) const
    {
        return draining_ && event->spontaneous() && isWindow(watched);
    }

    // Found without touching the object: input also passes through the items of the browser
    // engine's views, whose classes the engine builds without type information.
    static bool isWindow(const QObject* watched)
    {
        const QWindowList windows = QGuiApplication::allWindows();
        return std::any_of(windows.begin(), windows.end(), [&](QWindow* w) { return static_cast<const QObject*>(w) == watched; });
    }

    void pass()
    {
        if (busy > 0 || !draining_)
            return;
        ++passesSeen_;
        if (passesSeen_ >= DrainingPasses && endedAt_.elapsed() >= DrainingMilliseconds)
            draining_ = false;
    }

    bool flushing_ = false;
    bool draining_ = false;
    bool passes_ = false;
    int passesSeen_ = 0;
    QElapsedTimer endedAt_;
};

} // namespace

BusyCursor::BusyCursor(QWidget* window)
{
    // Work inside other work finds the window painted already.
    const bool outermost = QGuiApplication::overrideCursor() == nullptr;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ++InputDiscarder::instance().busy;
    if (outermost && window && window->window()->isVisible())
        window->window()->repaint();
}

BusyCursor::~BusyCursor()
{
    InputDiscarder& discarder = InputDiscarder::instance();
    if (--discarder.busy == 0)
        discarder.workEnded();
    QGuiApplication::restoreOverrideCursor();
}

UsualCursorWhileAsking::UsualCursorWhileAsking()
    : set_(QGuiApplication::overrideCursor() != nullptr)
{
    ++InputDiscarder::instance().asking;
    if (set_)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}

UsualCursorWhileAsking::~UsualCursorWhileAsking()
{
    --InputDiscarder::instance().asking;
    if (set_)
        QGuiApplication::restoreOverrideCursor();
}
