#pragma once

#include <QtGlobal>

#include <optional>

// The local zone's offset from UTC as the C library gives it, read once for each day and
// then kept, so that any number of threads can turn instants into local wall-clock times
// without the locks every conversion through the library takes. A day is answered only
// when the offset is the same at its start and at its end; the zone database has no
// change that is undone within a day. The table follows the TZ variable: a new value
// starts a new table.
namespace steady_local_time {

// Seconds east of UTC at the instant (seconds since the epoch), or none when the offset
// changes on its day or the day lies outside the years 1900 to 2199.
std::optional<int> offsetAt(qint64 utcSeconds);

// The instant of a local wall-clock reading (given as seconds since the epoch as if it
// were UTC), or none when the offset changes within a day of it.
std::optional<qint64> instantOf(qint64 localSeconds);

// The same two in milliseconds since the epoch: the local wall-clock reading of an
// instant, and the instant of a reading.
std::optional<qint64> localMSecsOf(qint64 utcMSecs);
std::optional<qint64> utcMSecsOf(qint64 localMSecs);

} // namespace steady_local_time
