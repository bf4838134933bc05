#pragma once

#include <QDate>
#include <QDateTime>

#include <optional>

// The days a record's date picker offers: from the cat's date of birth (1990-01-01 without
// one, and never earlier) to today. A date of birth after today would invert the range;
// the first day is then today, so the range is never empty.
struct RecordDateRange {
    QDate first;
    QDate last;
};

RecordDateRange recordDateRange(const std::optional<QDateTime>& dateOfBirth, QDate today = QDate::currentDate());
