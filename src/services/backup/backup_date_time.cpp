/*
 * Converts date-times to the local-time text of a backup and back. Writing fills a fixed
 * 23-character pattern, taking the local reading from steady_local_time where it gives one and
 * from Qt otherwise. Reading moves a Cursor through the text while readDate, readTime and readZone
 * fill one Fields; the date and time are checked against the calendar only after the whole text is
 * consumed. Text with a zone yields a UTC date-time, text without one a local date-time.
 */
#include "services/backup/backup_date_time.h"

#include "core/utils/steady_local_time.h"

#include <QDate>
#include <QTime>
#include <QTimeZone>

#include <cstdio>

namespace {

// The local date and time of an instant in UTC, without the library's locks where the
// offset is steady; false for any other date-time.
bool steadyLocalDateAndTime(const QDateTime& dateTime, QDate& date, QTime& time)
{
    // On false, date and time stay untouched and the writer converts through Qt instead.
    if (dateTime.timeSpec() != Qt::UTC)
        return false;
    const auto local = steady_local_time::localMSecsOf(dateTime.toMSecsSinceEpoch());
    if (!local)
        return false;
    // The wall-clock reading as a date-time in UTC, which needs no zone.
    const QDateTime wall = QDateTime::fromMSecsSinceEpoch(*local, Qt::UTC);
    date = wall.date();
    time = wall.time();
    return true;
}

} // namespace

std::string backupDateTimeText(const QDateTime& dateTime)
{
    std::string text;
    writeBackupDateTimeText(dateTime, text);
    return text;
}

void writeBackupDateTimeText(const QDateTime& dateTime, std::string& text)
{
    text.clear();
    if (!dateTime.isValid())
        return;
    QDate date;
    QTime t;
    if (!steadyLocalDateAndTime(dateTime, date, t)) {
        const QDateTime local = dateTime.timeSpec() == Qt::LocalTime ? dateTime : dateTime.toLocalTime();
        date = local.date();
        t = local.time();
    }
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    // The fixed pattern has room for four year digits, so a year such as 12000 or -5 goes through
    // snprintf. The longest int takes 11 characters and the rest 19, so the buffer holds the text
    // and n is its full length.
    if (year < 0 || year > 9999) {
        char buffer[48];
        const int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", year, month, day,
                                    t.hour(), t.minute(), t.second(), t.msec());
        text.assign(buffer, static_cast<size_t>(n));
        return;
    }
    // "yyyy-MM-ddTHH:mm:ss.zzz", written digit by digit: it is written for every date of
    // every record of a backup.
    text.assign("0000-00-00T00:00:00.000");
    // end is the index of the last digit, and the digits are filled from right to left: put(22, 7,
    // 3) writes 7, 0, 0 at 22, 21, 20, which gives .007. A value with more digits than asked would
    // lose its leading ones.
    const auto put = [&text](size_t end, int value, int digits) {
        for (int i = 0; i < digits; ++i, value /= 10)
            text[end - size_t(i)] = char('0' + value % 10);
    };
    put(3, year, 4);
    put(6, month, 2);
    put(9, day, 2);
    put(12, t.hour(), 2);
    put(15, t.minute(), 2);
    put(18, t.second(), 2);
    put(22, t.msec(), 3);
}

namespace {

// A position that only moves forward. digitRun looks ahead without moving, so a caller can choose
// the layout before it reads.
class Cursor {
public:
    explicit Cursor(std::string_view text) : _text(text) {}

    bool atEnd() const { return _pos >= _text.size(); }
    char peek() const { return atEnd() ? '\0' : _text[_pos]; }
    bool take(char c)
    {
        if (peek() != c || atEnd())
            return false;
        ++_pos;
        return true;
    }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    int digitRun() const
    {
        size_t i = _pos;
        while (i < _text.size() && isDigit(_text[i]))
            ++i;
        return static_cast<int>(i - _pos);
    }
    // Makes no bounds check: n must not exceed what digitRun has just reported.
    void skip(int n) { _pos += static_cast<size_t>(n); }
    // Reads exactly n digits.
    std::optional<int> number(int n)
    {
        if (digitRun() < n)
            return std::nullopt;
        // The callers ask for at most 6 digits, so the value fits an int.
        int value = 0;
        for (int i = 0; i < n; ++i)
            value = value * 10 + (_text[_pos++] - '0');
        return value;
    }

private:
    std::string_view _text;
    size_t _pos = 0;
};

// The parts as read, not yet checked against the calendar. zoneSeconds is positive east of UTC and
// counts only when hasZone is set.
struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    bool hasZone = false;
    int zoneSeconds = 0;
};

bool readDate(Cursor& c, Fields& f)
{
    int sign = 1;
    if (c.take('-'))
        sign = -1;
    else
        c.take('+');
    // The length of the digit run tells the layouts apart: in 2024-03-01 it is 4, all of it year;
    // in 20240301 it is 8, of which the last four are month and day. A run of 7 fits neither and
    // is refused.
    const int run = c.digitRun();
    int yearDigits = 0;
    if (run >= 4 && run <= 6) {
        yearDigits = run;
    } else if (run >= 8 && run <= 10) {
        yearDigits = run - 4;   // year, month and day without hyphens
    } else {
        return false;
    }
    f.year = sign * *c.number(yearDigits);
    c.take('-');
    const auto month = c.number(2);
    if (!month)
        return false;
    c.take('-');
    const auto day = c.number(2);
    if (!day)
        return false;
    f.month = *month;
    f.day = *day;
    return true;
}

bool readTime(Cursor& c, Fields& f)
{
    const auto hour = c.number(2);
    if (!hour)
        return false;
    f.hour = *hour;
    // A colon demands digits after it: 09 and 0930 pass, while 09: and 09:30: are refused.
    const bool colon = c.take(':');
    if (c.digitRun() >= 2) {
        f.minute = *c.number(2);
        const bool colon2 = c.take(':');
        if (c.digitRun() >= 2)
            f.second = *c.number(2);
        else if (colon2)
            return false;
    } else if (colon) {
        return false;
    }
    if (c.take('.') || c.take(',')) {
        const int run = c.digitRun();
        if (run == 0)
            return false;
        // The first three digits count; the rest are passed over.
        const int kept = run < 3 ? run : 3;
        int msec = *c.number(kept);
        c.skip(run - kept);
        // Scales a short fraction to milliseconds: .5 is read as 5 and becomes 500, while .123456
        // keeps 123.
        for (int i = kept; i < 3; ++i)
            msec *= 10;
        f.msec = msec;
    }
    return true;
}

bool readZone(Cursor& c, Fields& f)
{
    c.take(' ');
    if (c.take('Z') || c.take('z')) {
        f.hasZone = true;
        return true;
    }
    int sign = 0;
    if (c.take('+'))
        sign = 1;
    else if (c.take('-'))
        sign = -1;
    else
        return false;
    const auto hours = c.number(2);
    if (!hours || *hours > 23)
        return false;
    int minutes = 0;
    const bool colon = c.take(':');
    if (c.digitRun() >= 2) {
        minutes = *c.number(2);
        if (minutes > 59)
            return false;
    } else if (colon) {
        return false;
    }
    f.hasZone = true;
    // +02:00 gives 7200, which parseBackupDateTime subtracts, so 09:30 with that zone becomes
    // 07:30 UTC.
    f.zoneSeconds = sign * (*hours * 3600 + minutes * 60);
    return true;
}

// A local date-time; one in the gap of a change to summer time moves forward by the gap.
QDateTime localDateTime(const QDate& date, const QTime& time)
{
    QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid())
        return local;
    // The offset of the day before stands for the one in force before the gap. With clocks going
    // from 02:00 to 03:00 and an offset of +1 hour before, 02:30 becomes 01:30 UTC, which reads
    // 03:30 in the new local time.
    const int offsetBefore = QDateTime(date.addDays(-1), time, Qt::LocalTime).offsetFromUtc();
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetBefore).toLocalTime();
}

} // namespace

std::optional<QDateTime> parseBackupDateTime(std::string_view text)
{
    if (text.size() > kMaxBackupDateTimeTextBytes)
        return std::nullopt;
    Cursor c(text);
    Fields f;
    if (!readDate(c, f))
        return std::nullopt;
    if (!c.atEnd()) {
        if (!(c.take('T') || c.take(' ')) || !readTime(c, f))
            return std::nullopt;
        if (!c.atEnd() && !readZone(c, f))
            return std::nullopt;
        if (!c.atEnd())
            return std::nullopt;
    }
    // Year 0 is not a year of the calendar Qt counts in; it is out of range anyway.
    if (f.year < 1 || f.year > 9999)
        return std::nullopt;
    const QDate date(f.year, f.month, f.day);
    const QTime time(f.hour, f.minute, f.second, f.msec);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    QDateTime result;
    if (f.hasZone)
        result = QDateTime(date, time, Qt::UTC).addSecs(-f.zoneSeconds);
    else
        result = localDateTime(date, time);
    if (!result.isValid())
        return std::nullopt;
    // The zone can move the year after the check above: 9999-12-31T23:30:00Z falls in local year
    // 10000 anywhere an hour or more east of UTC.
    const int localYear = result.toLocalTime().date().year();
    if (localYear < 1 || localYear > 9999)
        return std::nullopt;
    return result;
}
