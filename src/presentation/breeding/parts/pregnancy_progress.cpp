/*
 * Works out due date, progress, countdown and milestone states from a record and a given moment,
 * without reading the clock. PregnancyProgress::of settles the due date first, since the fraction,
 * the countdown and the due milestone build on it.
 */
#include "presentation/breeding/parts/pregnancy_progress.h"

#include <QTimeZone>

#include <algorithm>

namespace {

// Whole hours from `from` to `to`, truncated toward zero.
qint64 wholeHours(const QDateTime& from, const QDateTime& to)
{
    return from.secsTo(to) / 3600;
}

}  // namespace

QDateTime computedDueDate(const QDateTime& matingDate, int gestationDays)
{
    return matingDate.addDays(gestationDays);
}

int calendarDaysUntil(const QDateTime& now, const QDateTime& due)
{
    const QDate today = now.date();
    // Days are counted between dates, not hours: at 23:00, a due time of 01:00 the next day is 1
    // day away.
    const QDate dueDay = due.toTimeZone(now.timeZone()).date();
    return static_cast<int>(today.daysTo(dueDay));
}

PregnancyProgress PregnancyProgress::of(const BreedingRecord& record, const QDateTime& now, int gestationDays)
{
    PregnancyProgress p;
    p.dueDate = record.estimatedDueDate.value_or(computedDueDate(record.matingDate, gestationDays));
    p.kittened = record.kitteningDate.has_value();
    const QDateTime end = p.kittened ? *record.kitteningDate : now;

    const qint64 total = wholeHours(record.matingDate, p.dueDate);
    const qint64 elapsed = wholeHours(record.matingDate, end);
    // With 1560 hours in total, 780 elapsed give 0.5. A due date less than an hour after the
    // mating, or before it, leaves nothing to divide by.
    if (total > 0)
        p.fraction = std::clamp(static_cast<double>(elapsed) / static_cast<double>(total), 0.0, 1.0);
    else
        p.fraction = p.kittened ? 1.0 : 0.0;

    p.daysUntilDue = calendarDaysUntil(now, p.dueDate);

    p.mated = MilestoneState::passed;
    p.confirmed = record.pregnancyConfirmed || p.kittened ? MilestoneState::passed : MilestoneState::current;
    if (p.kittened)
        p.due = MilestoneState::passed;
    else
        p.due = now > p.dueDate ? MilestoneState::current : MilestoneState::upcoming;
    p.kittenedState = p.kittened ? MilestoneState::passed : MilestoneState::upcoming;
    return p;
}
