#pragma once

#include "domain/models/breeding_record.h"

#include <QDateTime>

// Where a breeding record stands in its gestation at one moment.
enum class MilestoneState { passed, current, upcoming };

struct PregnancyProgress {
    static constexpr int kGestationDays = 65;

    QDateTime dueDate;      // the stored estimate, else the mating date plus the gestation
    bool kittened = false;
    double fraction = 0;    // elapsed whole hours over total whole hours, 0 .. 1
    // Calendar days from today to the due day in local time: 0 on the due day, 1 the day
    // before, -1 the day after. Meaningless once kittened.
    int daysUntilDue = 0;
    // Mated, confirmed, due date, kittened.
    MilestoneState mated = MilestoneState::passed;
    MilestoneState confirmed = MilestoneState::current;
    MilestoneState due = MilestoneState::upcoming;
    MilestoneState kittenedState = MilestoneState::upcoming;

    static PregnancyProgress of(const BreedingRecord& record, const QDateTime& now,
                                int gestationDays = kGestationDays);
};

// The mating date plus the gestation in calendar days, keeping the mating's time of day.
QDateTime computedDueDate(const QDateTime& matingDate, int gestationDays = PregnancyProgress::kGestationDays);

// Calendar days from the day of `now` to the day of `due`, both read in the time zone of `now`.
int calendarDaysUntil(const QDateTime& now, const QDateTime& due);
