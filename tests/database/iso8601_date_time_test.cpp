/*
 * Checks formatIso8601 and parseIso8601, the two directions between date-times and text. Writing
 * has one form, with milliseconds, and marks UTC with a Z while local time carries no zone.
 * Reading accepts many shorter forms, turns an offset into UTC and refuses text that does not fit
 * as a whole or names an impossible date or time. The last test joins the two and expects the same
 * value and time spec back.
 */
#include "services/database/iso8601_date_time.h"
#include "support/time_zone_guard.h"

#include <QDate>
#include <QTime>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// Uses the zone the process runs in, as the parser does for text without a zone, so expected and
// parsed values shift together from machine to machine.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime);
}

QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

} // namespace

TEST(Iso8601, WritesLocalWithoutZoneAndUtcWithZ)
{
    EXPECT_EQ(formatIso8601(local(2024, 3, 1)), QStringLiteral("2024-03-01T00:00:00.000"));
    EXPECT_EQ(formatIso8601(local(2024, 12, 31, 23, 59, 58, 750)), QStringLiteral("2024-12-31T23:59:58.750"));
    EXPECT_EQ(formatIso8601(utc(2024, 3, 1, 8, 5, 3, 7)), QStringLiteral("2024-03-01T08:05:03.007Z"));
    EXPECT_EQ(formatIso8601(local(987, 6, 5)), QStringLiteral("0987-06-05T00:00:00.000"));
    // 12024 does not fit into four digits, so it is written with a sign and padded to six:
    // +012024.
    EXPECT_EQ(formatIso8601(local(12024, 1, 2)), QStringLiteral("+012024-01-02T00:00:00.000"));
}

TEST(Iso8601, ReadsEveryAcceptedForm)
{
    struct Case {
        const char* text;
        QDateTime expected;
    };
    // Digits after the third decimal are cut off, not rounded: .1239999 gives 123 ms. An offset is
    // subtracted to reach UTC, so 10:15:30 at +02:00 is 08:15:30 and at -05:30 it is 15:45:30.
    // 24:00 means the start of the next day, here 2 March.
    const Case cases[] = {
        {"2024-03-01", local(2024, 3, 1)},
        {"20240301", local(2024, 3, 1)},
        {"2024-0301", local(2024, 3, 1)},
        {"+2024-03-01", local(2024, 3, 1)},
        {"+002024-03-01", local(2024, 3, 1)},
        {"12024-03-01", local(12024, 3, 1)},
        {"2024-03-01T10", local(2024, 3, 1, 10)},
        {"2024-03-01T10:15", local(2024, 3, 1, 10, 15)},
        {"2024-03-01 10:15", local(2024, 3, 1, 10, 15)},
        {"2024-03-01T1015", local(2024, 3, 1, 10, 15)},
        {"2024-03-01T10:15:30", local(2024, 3, 1, 10, 15, 30)},
        {"20240301T101530", local(2024, 3, 1, 10, 15, 30)},
        {"2024-03-01T10:15:30.5", local(2024, 3, 1, 10, 15, 30, 500)},
        {"2024-03-01T10:15:30,25", local(2024, 3, 1, 10, 15, 30, 250)},
        {"2024-03-01T10:15:30.123456", local(2024, 3, 1, 10, 15, 30, 123)},
        {"2024-03-01T10:15:30.1239999", local(2024, 3, 1, 10, 15, 30, 123)},
        {"2024-03-01T00:00:00.000", local(2024, 3, 1)},
        {"2024-03-01T10:15:30Z", utc(2024, 3, 1, 10, 15, 30)},
        {"2024-03-01T10:15:30z", utc(2024, 3, 1, 10, 15, 30)},
        {"2024-03-01T10:15:30 Z", utc(2024, 3, 1, 10, 15, 30)},
        {"2024-03-01T10:15:30+02:00", utc(2024, 3, 1, 8, 15, 30)},
        {"2024-03-01T10:15:30+0200", utc(2024, 3, 1, 8, 15, 30)},
        {"2024-03-01T10:15:30+02", utc(2024, 3, 1, 8, 15, 30)},
        {"2024-03-01T10:15:30 -05:30", utc(2024, 3, 1, 15, 45, 30)},
        {"2024-03-01T10Z", utc(2024, 3, 1, 10)},
        {"2024-03-01T24:00", local(2024, 3, 2)},
        {"2024-02-29", local(2024, 2, 29)},
    };
    for (const Case& c : cases) {
        const std::optional<QDateTime> read = parseIso8601(QString::fromLatin1(c.text));
        ASSERT_TRUE(read.has_value()) << c.text;
        EXPECT_EQ(*read, c.expected) << c.text;
        // Equality compares the moment only. On a machine set to UTC a local and a UTC value would
        // be equal, so the time spec is checked as well.
        EXPECT_EQ(read->timeSpec(), c.expected.timeSpec()) << c.text;
    }
}

TEST(Iso8601, RefusesOtherText)
{
    // Dates are held against the calendar: 2023-02-29 is refused because 2023 is no leap year,
    // though the table above accepts 2024-02-29. Hour 24 is refused with minutes other than zero,
    // and a fraction is allowed only after seconds.
    const char* refused[] = {
        "",
        " 2024-03-01",
        "2024-03-01 ",
        "2024-3-01",
        "24-03-01",
        "1234567-03-01",
        "2024/03/01",
        "2024-03-01T",
        "2024-03-01T1",
        "2024-03-01T10:1",
        "2024-03-01T10:15:30.",
        "2024-03-01T10.5",
        "2024-03-01T10:15:30+2",
        "2024-03-01T10:15:30+02:0",
        "2024-03-01T10:15:30ZZ",
        "2024-03-01X10:15",
        "10:15:30",
        "2024-13-01",
        "2024-00-10",
        "2023-02-29",
        "2024-04-31",
        "2024-03-01T25:00",
        "2024-03-01T24:30",
        "2024-03-01T10:60",
        "2024-03-01T10:15:60",
        "2024-03-01T10:15:30+24:00",
        "\xef\xbc\x92\xef\xbc\x90\xef\xbc\x92\xef\xbc\x94-03-01",
    };
    // Read as UTF-8 because the last row is not ASCII; Latin-1, as used above, would turn each of
    // its bytes into a separate character.
    for (const char* text : refused)
        EXPECT_FALSE(parseIso8601(QString::fromUtf8(text)).has_value()) << text;
}

TEST(Iso8601, LocalTimeInsideTheSpringGapMovesForward)
{
    // Fixes the process zone, so that the gap exists whatever zone the machine is set to.
    TimeZoneGuard zone("Europe/Berlin");
    // 2024-03-31 02:00 to 03:00 does not exist in Berlin.
    const std::optional<QDateTime> read = parseIso8601(u"2024-03-31T02:30:00");
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->isValid());
    EXPECT_EQ(read->timeSpec(), Qt::LocalTime);
    // 02:30 is taken with the offset from before the gap, one hour ahead of UTC, which gives 01:30
    // UTC. After the change Berlin is two hours ahead, so the same moment reads 03:30.
    EXPECT_EQ(read->toUTC(), utc(2024, 3, 31, 1, 30));
    EXPECT_EQ(read->time(), QTime(3, 30));
    // Just outside the gap, nothing moves.
    EXPECT_EQ(parseIso8601(u"2024-03-31T01:59:59")->toUTC(), utc(2024, 3, 31, 0, 59, 59));
    // 01:59:59 and 03:00:00 are neighbours on the clock, one second apart in UTC: 00:59:59 and
    // 01:00:00.
    EXPECT_EQ(parseIso8601(u"2024-03-31T03:00:00")->toUTC(), utc(2024, 3, 31, 1, 0, 0));
}

TEST(Iso8601, WrittenTextReadsBackAsTheSameDateTime)
{
    // The 1 ms value depends on zero padding: it has to be written as .001, since .1 would read
    // back as 100 ms.
    const QDateTime values[] = {local(2024, 3, 1), local(1999, 12, 31, 23, 59, 59, 999), utc(2030, 7, 4, 12, 0, 0, 1)};
    for (const QDateTime& value : values) {
        const std::optional<QDateTime> back = parseIso8601(formatIso8601(value));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, value);
        EXPECT_EQ(back->timeSpec(), value.timeSpec());
    }
}
