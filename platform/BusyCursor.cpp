#include "platform/BusyCursor.h"

#include <QGuiApplication>
#include <QWidget>

BusyCursor::BusyCursor(QWidget* window)
{
    // Work inside other work finds the window painted already.
    const bool outermost = QGuiApplication::overrideCursor() == nullptr;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (outermost && window && window->window()->isVisible())
        window->window()->repaint();
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

UsualCursorWhileAsking::UsualCursorWhileAsking()
    : set_(QGuiApplication::overrideCursor() != nullptr)
{
    if (set_)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}

UsualCursorWhileAsking::~UsualCursorWhileAsking()
{
    if (set_)
        QGuiApplication::restoreOverrideCursor();
}
