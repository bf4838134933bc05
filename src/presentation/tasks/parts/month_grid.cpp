/*
 * Calculates the layout of a Monday-first month, steps between months, matches tasks to days and
 * names months. The functions keep no state apart from a constant table of names, and a month is
 * passed as any valid date within it. Due times are converted to local time before their date is
 * taken, so a task belongs to the day the user's clock shows.
 */
#include "presentation/tasks/parts/month_grid.h"

#include <QHash>
#include <QStringList>

namespace MonthGrid {

int leadingBlanks(QDate anyDayOfMonth)
{
    // Qt numbers weekdays from 1 for Monday to 7 for Sunday, so a month that starts on a Wednesday
    // gives 3 - 1 = 2.
    return QDate(anyDayOfMonth.year(), anyDayOfMonth.month(), 1).dayOfWeek() - 1;
}

int dayCount(QDate anyDayOfMonth)
{
    return anyDayOfMonth.daysInMonth();
}

QDate previousMonth(QDate anyDayOfMonth)
{
    // Going through day 1 keeps the result at the start of the month whatever day came in; from
    // January, addMonths() also moves the year back.
    return QDate(anyDayOfMonth.year(), anyDayOfMonth.month(), 1).addMonths(-1);
}

QDate nextMonth(QDate anyDayOfMonth)
{
    return QDate(anyDayOfMonth.year(), anyDayOfMonth.month(), 1).addMonths(1);
}

bool sameDay(const QDateTime& a, const QDateTime& b)
{
    return a.toLocalTime().date() == b.toLocalTime().date();
}

QList<Task> tasksOn(const QList<Task>& tasks, QDate day)
{
    QList<Task> out;
    // A task without a due date belongs to no day and is left out.
    for (const Task& task : tasks)
        if (task.dueDate && task.dueDate->toLocalTime().date() == day)
            out.append(task);
    return out;
}

QString monthYearLabel(QDate anyDayOfMonth, const QString& localeName)
{
    static const QHash<QString, QStringList> names = {
        {u"en"_qs, {u"January"_qs, u"February"_qs, u"March"_qs, u"April"_qs, u"May"_qs, u"June"_qs, u"July"_qs,
                    u"August"_qs, u"September"_qs, u"October"_qs, u"November"_qs, u"December"_qs}},
        {u"fr"_qs, {u"janvier"_qs, u"février"_qs, u"mars"_qs, u"avril"_qs, u"mai"_qs, u"juin"_qs, u"juillet"_qs,
                    u"août"_qs, u"septembre"_qs, u"octobre"_qs, u"novembre"_qs, u"décembre"_qs}},
        {u"es"_qs, {u"enero"_qs, u"febrero"_qs, u"marzo"_qs, u"abril"_qs, u"mayo"_qs, u"junio"_qs, u"julio"_qs,
                    u"agosto"_qs, u"septiembre"_qs, u"octubre"_qs, u"noviembre"_qs, u"diciembre"_qs}},
        {u"de"_qs, {u"Januar"_qs, u"Februar"_qs, u"März"_qs, u"April"_qs, u"Mai"_qs, u"Juni"_qs, u"Juli"_qs,
                    u"August"_qs, u"September"_qs, u"Oktober"_qs, u"November"_qs, u"Dezember"_qs}},
        {u"it"_qs, {u"gennaio"_qs, u"febbraio"_qs, u"marzo"_qs, u"aprile"_qs, u"maggio"_qs, u"giugno"_qs, u"luglio"_qs,
                    u"agosto"_qs, u"settembre"_qs, u"ottobre"_qs, u"novembre"_qs, u"dicembre"_qs}},
    };
    // Cuts at the first separator of either kind: "de_AT" and "fr-CA" have one at index 2 and
    // become "de" and "fr". Without a separator the cut stays at the full length and the whole
    // name is used.
    qsizetype cut = localeName.size();
    for (const QChar separator : {u'_', u'-'}) {
        const qsizetype at = localeName.indexOf(separator);
        if (at >= 0)
            cut = std::min(cut, at);
    }
    const QString language = localeName.left(cut);
    const QStringList& months = names.contains(language) ? names[language] : names[u"en"_qs];
    // The lists start at 0 and months at 1, so May is entry 4. An invalid date has month 0 and
    // must not be passed.
    return months.at(anyDayOfMonth.month() - 1) + u' ' + QString::number(anyDayOfMonth.year());
}

}  // namespace MonthGrid
