#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable GoogleTest messages for Qt values (found by argument-dependent lookup).
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

inline void PrintTo(const QDateTime& dateTime, std::ostream* os)
{
    *os << dateTime.toString(Qt::ISODateWithMs).toStdString();
}
