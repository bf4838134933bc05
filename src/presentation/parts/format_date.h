#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The date as screens, reports and file names show it: the year without leading zeros,
// then the month and the day with two digits each, joined by hyphens (2024-03-07).
// The time of day is ignored.
QString formatDate(const QDate& date);
QString formatDate(const QDateTime& dateTime);
