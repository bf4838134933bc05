#pragma once

#include "domain/models/enum_names.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable GoogleTest messages for Qt values and domain enumeration members
// (found by argument-dependent lookup). The test build includes this file first in every
// test file, so that every file picks the same printer for a type.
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

template <DomainEnum E>
void PrintTo(const E& member, std::ostream* os)
{
    *os << enumName(member).toStdString();
}
