/*
 * Joins year, month and day with hyphens, padding only the last two.
 */
#include "presentation/parts/format_date.h"

QString formatDate(const QDate& date)
{
    // A null date gives 0-00-00.
    return u"%1-%2-%3"_qs.arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString formatDate(const QDateTime& dateTime)
{
    return formatDate(dateTime.date());
}
