/*
 * GoogleTest calls these PrintTo overloads when an assertion on a Qt string, string list or colour
 * fails, so the values show up as readable text.
 */
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <ostream>

// Readable values in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}

inline void PrintTo(const QColor& c, std::ostream* os)
{
    *os << (c.isValid() ? c.name().toStdString() : std::string("(no colour)"));
}
