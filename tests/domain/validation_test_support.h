#pragma once

#include "domain/models/enum_names.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

// The fixed clock of the validator tests: 15 June 2024, 12:00 local time.
inline const QDateTime kNow(QDate(2024, 6, 15), QTime(12, 0));

template <class E>
QStringList errorNames(const QList<E>& errors)
{
    QStringList out;
    for (E e : errors)
        out.append(enumName(e));
    return out;
}

inline QStringList names(const char* spaceSeparated)
{
    return QString::fromLatin1(spaceSeparated).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
