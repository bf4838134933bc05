#pragma once

#include "domain/models/task.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// The arithmetic of the task calendar's month grid: weeks start on Monday, the grid has
// empty cells only before the first day.
namespace MonthGrid {

// The number of empty cells before the first day of the month: 0 for a Monday, 6 for a Sunday.
int leadingBlanks(QDate anyDayOfMonth);
int dayCount(QDate anyDayOfMonth);
// The first day of the month before and after.
QDate previousMonth(QDate anyDayOfMonth);
QDate nextMonth(QDate anyDayOfMonth);

// True when both fall on the same local calendar day.
bool sameDay(const QDateTime& a, const QDateTime& b);
// The dated tasks due on that local day, completed ones included, in list order.
QList<Task> tasksOn(const QList<Task>& tasks, QDate day);

// The month's name in the locale's language (English for a language without names) and the year.
QString monthYearLabel(QDate anyDayOfMonth, const QString& localeName);

}  // namespace MonthGrid
