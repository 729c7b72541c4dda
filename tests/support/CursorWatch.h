#pragma once

#include <QCursor>
#include <QGuiApplication>
#include <QObject>
#include <QString>
#include <QStringList>

// The cursor that the program sets over all its windows, named: "none" when it sets none.
inline QString overrideCursorName()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    if (!c)
        return QStringLiteral("none");
    switch (c->shape()) {
    case Qt::WaitCursor: return QStringLiteral("busy");
    case Qt::ArrowCursor: return QStringLiteral("arrow");
    default: return QStringLiteral("other");
    }
}

// The cursor at each emission of a signal: what the user sees while the work that emits it runs.
struct CursorWatch {
    QStringList seen;
    QObject context;
    template <typename Sender, typename Signal>
    void watch(Sender* sender, Signal signal)
    {
        QObject::connect(sender, signal, &context, [this] { seen << overrideCursorName(); });
    }
};
