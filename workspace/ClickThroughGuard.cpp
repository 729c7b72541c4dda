/*
 * Watches all application events to swallow clicks meant for a panel that has just closed. `watch`
 * registers panels. When the program hides a watched panel with the pointer on it, the panel's
 * overlap with the editor area becomes the guarded place. A press there on a widget inside the
 * area is taken, and its moves and release go with it. A key, leaving the place, another click, or
 * a press later than the double-click interval ends the guarding.
 */
#include "workspace/ClickThroughGuard.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

ClickThroughGuard::ClickThroughGuard(QWidget* area, QObject* parent)
    : QObject(parent)
    , area_(area)
{
    // The mouse's moves reach the application's filters also over widgets that do not track it.
    qApp->installEventFilter(this);
}

void ClickThroughGuard::watch(QWidget* panel)
{
    panels_.insert(panel);
    // Removing the panel on destruction keeps a freed address from ever matching a later hidden
    // widget.
    connect(panel, &QObject::destroyed, this, [this, panel] { panels_.remove(panel); });
}

bool ClickThroughGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Hide:
        // Only non-spontaneous hides count, which means those the program itself caused rather
        // than the window system.
        if (!event->spontaneous() && watched->isWidgetType() && panels_.contains(static_cast<QWidget*>(watched)))
            panelHidden(static_cast<QWidget*>(watched));
        return false;
    case QEvent::KeyPress:
        stopGuarding();
        return false;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return filterMouse(watched, static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

void ClickThroughGuard::panelHidden(QWidget* panel)
{
    // Until some mouse event has arrived, pointer_ holds no real position.
    if (!pointerSeen_)
        return;
    const QRect panelPlace(panel->mapToGlobal(QPoint(0, 0)), panel->size());
    const QRect editors(area_->mapToGlobal(QPoint(0, 0)), area_->size());
    // A panel at (100,100) sized 200×100 over an area at (0,50) sized 250×500 guards (100,100)
    // sized 150×100.
    const QRect place = panelPlace & editors;
    if (place.contains(pointer_)) {
        place_ = place;
        // A fresh guard has no taken click yet, so the first press is not timed against an older
        // one.
        sinceTaken_.invalidate();
    }
}

void ClickThroughGuard::stopGuarding()
{
    place_ = QRect();
    sinceTaken_.invalidate();
}

bool ClickThroughGuard::filterMouse(QObject* watched, QMouseEvent* event)
{
    const QPoint at = event->globalPosition().toPoint();
    pointer_ = at;
    pointerSeen_ = true;
    // The window sees each event before the widget it goes to: only the widget's counts.
    auto* receiver = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
    switch (event->type()) {
    case QEvent::MouseMove:
        // While a click is taken, moves to that widget are swallowed too, so holding and dragging
        // selects nothing.
        if (takingClickOn_)
            return receiver == takingClickOn_;
        if (guarding() && !place_.contains(at))
            stopGuarding();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!receiver)
            return false;
        if (takingClickOn_)
            return receiver == takingClickOn_;
        if (takesPress(receiver, at)) {
            takingClickOn_ = receiver;
            return true;
        }
        if (guarding())
            stopGuarding();
        return false;
    case QEvent::MouseButtonRelease:
        if (!receiver || receiver != takingClickOn_)
            return false;
        // `buttons()` lists the buttons still held; taking ends and timing starts only when the
        // last one is released.
        if (event->buttons() == Qt::NoButton) {
            takingClickOn_ = nullptr;
            sinceTaken_.start();
        }
        return true;
    default:
        return false;
    }
}

bool ClickThroughGuard::takesPress(QWidget* receiver, const QPoint& at)
{
    if (!guarding() || !place_.contains(at) || !area_->isAncestorOf(receiver))
        return false;
    // A click that does not make a double click with the one taken before is the user's own.
    if (sinceTaken_.isValid() && sinceTaken_.elapsed() > QApplication::doubleClickInterval()) {
        stopGuarding();
        return false;
    }
    return true;
}
