/*
 * Writes date-times as ISO 8601 text and reads such text back. Reading has two stages: matchFrom()
 * checks only the shape and collects the numbers in Parts, then parseIso8601() checks their ranges
 * and builds the result. Text with a zone becomes a UTC date-time; text without one is a local
 * wall-clock reading, returned as a UTC instant while an InstantDateTimes lives on the thread.
 * Text that does not fit gives nullopt.
 */
#include "services/database/iso8601_date_time.h"

#include "core/utils/steady_local_time.h"
#include "services/database/instant_date_times.h"

#include <QDate>
#include <QTime>

#include <cstdlib>

namespace {

// Appends value with at least width digits, zeros in front.
void appendDigits(QString& out, int value, int width)
{
    // Digits come out lowest first and are then added in reverse: 7 with width 3 gives 007. value
    // must not be negative, as the remainder would then not map to a digit.
    char digits[12];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = n; i < width; ++i)
        out += QLatin1Char('0');
    while (n > 0)
        out += QLatin1Char(digits[--n]);
}

bool isDigit(QChar c)
{
    // Accepts ASCII digits only, since the callers turn a character into a number by subtracting
    // '0'.
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// The parts of one accepted text, before their values are checked.
struct Parts {
    int sign = 1;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Points into the text being parsed, so Parts must not outlive that text.
    QStringView fraction;
    bool hasTime = false;
    bool hasZone = false;
    // Kept apart from the hours so that -00:30 does not lose its minus.
    int zoneSign = 1;
    int zoneHours = 0;
    int zoneMinutes = 0;
};

// Two digits at i, or -1.
int twoDigits(QStringView s, qsizetype i)
{
    // An index at or past the end also gives -1, so callers need no length check of their own.
    if (i + 1 >= s.size() || !isDigit(s[i]) || !isDigit(s[i + 1]))
        return -1;
    return (s[i].unicode() - '0') * 10 + (s[i + 1].unicode() - '0');
}

// Matches the text after a year of yearDigits digits starting at i; the forms are
// those of the grammar in the header.
std::optional<Parts> matchFrom(QStringView s, qsizetype i, int yearDigits, int sign)
{
    // The caller has already made sure that yearDigits digits stand at i.
    Parts p;
    p.sign = sign;
    for (int k = 0; k < yearDigits; ++k)
        p.year = p.year * 10 + (s[i + k].unicode() - '0');
    qsizetype j = i + yearDigits;
    // Each hyphen is optional on its own, so 2024-03-05 and 20240305 both match.
    if (j < s.size() && s[j] == QLatin1Char('-'))
        ++j;
    if ((p.month = twoDigits(s, j)) < 0)
        return std::nullopt;
    j += 2;
    if (j < s.size() && s[j] == QLatin1Char('-'))
        ++j;
    if ((p.day = twoDigits(s, j)) < 0)
        return std::nullopt;
    j += 2;
    // A date alone is complete; the time fields stay 0, which means midnight.
    if (j == s.size())
        return p;

    if (s[j] != QLatin1Char('T') && s[j] != QLatin1Char(' '))
        return std::nullopt;
    ++j;
    if ((p.hour = twoDigits(s, j)) < 0)
        return std::nullopt;
    p.hasTime = true;
    j += 2;
    // Reads an optional colon and two digits. j moves only on success, so a half-written pair such
    // as the :3 in 12:3 is left over and fails the end check below.
    auto optionalPair = [&](int& target) {
        qsizetype k = j;
        if (k < s.size() && s[k] == QLatin1Char(':'))
            ++k;
        const int value = twoDigits(s, k);
        if (value < 0)
            return false;
        target = value;
        j = k + 2;
        return true;
    };
    // Seconds are tried only after minutes, and a fraction only after seconds.
    if (optionalPair(p.minute) && optionalPair(p.second)) {
        if (j + 1 < s.size() && (s[j] == QLatin1Char('.') || s[j] == QLatin1Char(',')) && isDigit(s[j + 1])) {
            const qsizetype start = ++j;
            while (j < s.size() && isDigit(s[j]))
                ++j;
            p.fraction = s.mid(start, j - start);
        }
    }
    if (j == s.size())
        return p;

    // One space may stand before a zone. j stays in front of it until a zone is found, so a
    // trailing space alone is refused.
    qsizetype k = j;
    if (s[k] == QLatin1Char(' '))
        ++k;
    if (k < s.size() && (s[k] == QLatin1Char('Z') || s[k] == QLatin1Char('z'))) {
        p.hasZone = true;
        j = k + 1;
    } else if (k < s.size() && (s[k] == QLatin1Char('+') || s[k] == QLatin1Char('-'))) {
        p.zoneSign = s[k] == QLatin1Char('-') ? -1 : 1;
        if ((p.zoneHours = twoDigits(s, k + 1)) < 0)
            return std::nullopt;
        p.hasZone = true;
        j = k + 3;
        // Zone minutes may be missing: +02, +0230 and +02:30 all match.
        optionalPair(p.zoneMinutes);
    }
    // The whole text must be used up; a leftover here makes parseIso8601() try a shorter year.
    if (j != s.size())
        return std::nullopt;
    return p;
}

// The local date-time of the wall-clock reading; readings inside a gap move forward by
// the gap, as the offset in force before the gap is applied to them.
QDateTime localDateTime(const QDate& date, const QTime& time)
{
    QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid())
        return local;
    // Example: clocks jump from 02:00 to 03:00 and the offset before is +1 h. The reading 02:30
    // taken as UTC, less 1 h, is 01:30 UTC, which local time shows as 03:30. The offset is looked
    // up a day earlier to land before the gap.
    const qint64 asUtc = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    const int offsetBefore = QDateTime::fromMSecsSinceEpoch(asUtc - 86'400'000, Qt::LocalTime).offsetFromUtc();
    return QDateTime::fromMSecsSinceEpoch(asUtc - qint64(offsetBefore) * 1000, Qt::LocalTime);
}

// The instant of the wall-clock reading in UTC, for InstantDateTimes: the library is
// asked only near a change of the offset, where the reading is taken as local time is.
QDateTime localInstant(const QDate& date, const QTime& time)
{
    if (const auto instant = steady_local_time::utcMSecsOf(QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch()))
        return QDateTime::fromMSecsSinceEpoch(*instant, Qt::UTC);
    return localDateTime(date, time).toUTC();
}

} // namespace

QString formatIso8601(const QDateTime& dateTime)
{
    // Every spec other than local time is converted to UTC and marked Z; local time is written
    // without a zone, which parseIso8601() reads as local again.
    const bool utc = dateTime.timeSpec() != Qt::LocalTime;
    const QDateTime shown = utc ? dateTime.toUTC() : dateTime;
    const QDate d = shown.date();
    const QTime t = shown.time();
    QString text;
    text.reserve(32);
    const int year = d.year();
    // Years beyond four digits get a sign and six digits: 12024 becomes +012024.
    if (year >= 0 && year <= 9999) {
        appendDigits(text, year, 4);
    } else {
        text += year < 0 ? QLatin1Char('-') : QLatin1Char('+');
        appendDigits(text, std::abs(year), 6);
    }
    text += QLatin1Char('-');
    appendDigits(text, d.month(), 2);
    text += QLatin1Char('-');
    appendDigits(text, d.day(), 2);
    text += QLatin1Char('T');
    appendDigits(text, t.hour(), 2);
    text += QLatin1Char(':');
    appendDigits(text, t.minute(), 2);
    text += QLatin1Char(':');
    appendDigits(text, t.second(), 2);
    text += QLatin1Char('.');
    appendDigits(text, t.msec(), 3);
    if (utc)
        text += QLatin1Char('Z');
    return text;
}

std::optional<QDateTime> parseIso8601(QStringView text)
{
    qsizetype i = 0;
    int sign = 1;
    if (!text.isEmpty() && (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-'))) {
        sign = text[0] == QLatin1Char('-') ? -1 : 1;
        ++i;
    }
    qsizetype run = 0;
    while (i + run < text.size() && isDigit(text[i + run]))
        ++run;
    // The longest year that lets the rest match, as a backtracking pattern would choose.
    std::optional<Parts> parts;
    // For 20240305, six digits leave no day and five leave only one digit for it, so four win:
    // 2024, 03, 05. Ranges are checked later, and a failure there does not try another year
    // length.
    for (int digits = int(std::min<qsizetype>(run, 6)); digits >= 4 && !parts; --digits)
        parts = matchFrom(text, i, digits, sign);
    if (!parts)
        return std::nullopt;
    const Parts& p = *parts;

    int year = p.sign * p.year;
    // ISO year 0 is 1 BC, which QDate numbers -1.
    if (year <= 0)
        year -= 1;
    // Digits after the third are dropped, not rounded: .5 gives 500 and .1239 gives 123.
    int millisecond = 0;
    for (int k = 0; k < 3 && k < p.fraction.size(); ++k)
        millisecond += (p.fraction[k].unicode() - '0') * (k == 0 ? 100 : k == 1 ? 10 : 1);

    QDate date(year, p.month, p.day);
    int hour = p.hour;
    if (!date.isValid() || p.minute > 59 || p.second > 59)
        return std::nullopt;
    // Hour 24 is allowed only as exact midnight and moves to the next day: 2024-12-31T24:00
    // becomes 2025-01-01T00:00. The full fraction is checked, so 24:00:00.0001 is refused.
    if (hour == 24) {
        bool zeroFraction = true;
        for (QChar c : p.fraction)
            zeroFraction = zeroFraction && c == QLatin1Char('0');
        if (p.minute != 0 || p.second != 0 || !zeroFraction)
            return std::nullopt;
        hour = 0;
        date = date.addDays(1);
    } else if (hour > 23) {
        return std::nullopt;
    }
    const QTime time(hour, p.minute, p.second, millisecond);
    if (!p.hasZone)
        return InstantDateTimes::active() ? localInstant(date, time) : localDateTime(date, time);
    if (p.zoneHours > 23 || p.zoneMinutes > 59)
        return std::nullopt;
    // Subtracting the offset gives UTC: 12:00+02:30 has an offset of 150 minutes and becomes
    // 09:30. The offset itself is not kept in the result.
    const int offsetMinutes = p.zoneSign * (p.zoneHours * 60 + p.zoneMinutes);
    return QDateTime(date, time, Qt::UTC).addSecs(-qint64(offsetMinutes) * 60);
}
