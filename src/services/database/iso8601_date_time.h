#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

// ISO-8601 text of a date-time with milliseconds: "2024-03-01T00:00:00.000" for a local
// date-time, with "Z" appended for one in UTC. Years outside 0 to 9999 are written with
// a sign and six digits.
QString formatIso8601(const QDateTime& dateTime);

// Reads an ISO-8601 date or date-time:
//   date    [+-]YYYY[YY] then MM and DD, the hyphens optional; a date alone is midnight
//   time    "T" or " ", then HH, optionally MM, optionally SS (colons optional), then
//           optionally "." or "," and fraction digits (kept to the millisecond)
//   zone    optionally after a blank: "Z"/"z", or a sign with HH and optionally MM
// Text without a zone is a local date-time; a local time that the clock skips (the gap
// of a change to summer time) moves forward by the length of the gap. Text with a zone
// gives that instant in UTC. Gives none for any other text and for impossible calendar
// values (month 13, 30 February, minute 60); 24:00 is the midnight ending the day.
std::optional<QDateTime> parseIso8601(QStringView text);
