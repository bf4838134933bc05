/*
 * Limits the days a record can be dated to.
 */
#include "presentation/health/parts/record_date_range.h"

#include <algorithm>

RecordDateRange recordDateRange(const std::optional<QDateTime>& dateOfBirth, QDate today)
{
    const QDate earliest(1990, 1, 1);
    QDate first = earliest;
    if (dateOfBirth && dateOfBirth->date().isValid())
        first = std::max(dateOfBirth->date(), earliest);
    // A birth in 1985 starts the range at 1990-01-01.
    return {std::min(first, today), today};
}
