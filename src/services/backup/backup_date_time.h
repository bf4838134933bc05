#pragma once

#include <QDateTime>

#include <optional>
#include <string>
#include <string_view>

// Date-times in backup files.

// Local time without a zone: "2024-03-01T09:30:00.000". An invalid date-time gives
// the empty text.
std::string backupDateTimeText(const QDateTime& dateTime);
// The same text put in out, which keeps its room.
void writeBackupDateTimeText(const QDateTime& dateTime, std::string& out);

// Reads an ISO-8601 date or date-time:
//   date  [+-]YYYY[YY], MM and DD, the hyphens optional; a date alone is midnight
//   time  "T" or " ", HH, optionally MM, optionally SS (colons optional), optionally "."
//         or "," and fraction digits (kept to the millisecond)
//   zone  optionally after a blank: "Z"/"z", or a sign with HH and optionally MM
// Without a zone the text is a local date-time (one the clock skips moves forward by
// the gap); with a zone it is that instant in UTC.
// Gives none for text longer than kMaxBackupDateTimeTextBytes (far longer than any
// date-time a backup writes), for any other text, for impossible calendar values, and for a date-time
// whose local year lies outside 1 to 9999, which no backup could write back.
inline constexpr std::size_t kMaxBackupDateTimeTextBytes = 64;
std::optional<QDateTime> parseBackupDateTime(std::string_view text);
