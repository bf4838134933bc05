/*
 * Checks how backup date-times are written and read: the written form, a table of accepted and
 * refused texts, and the way from one to the other and back. Expected values are built from parts,
 * in local time for text without a zone and in UTC for text with one. They are compared as
 * instants, so the table holds in whatever zone the tests run.
 */
#include "services/backup/backup_date_time.h"

#include "sample_records.h"

#include <gtest/gtest.h>

namespace {

// Builds the expected value of a text that names its zone, independent of the zone of the machine.
QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

} // namespace

TEST(BackupDateTime, WritesLocalTimeWithMillisecondsAndNoZone)
{
    // Milliseconds are written even when zero, and a year below 1000 is padded to four digits, as
    // 987 becomes 0987.
    EXPECT_EQ(backupDateTimeText(localTime(2024, 3, 1)), "2024-03-01T00:00:00.000");
    EXPECT_EQ(backupDateTimeText(localTime(2024, 11, 22, 9, 5, 7, 750)), "2024-11-22T09:05:07.750");
    EXPECT_EQ(backupDateTimeText(localTime(987, 1, 2)), "0987-01-02T00:00:00.000");
    // A date-time in UTC is written as the same instant in local time.
    const QDateTime instant = utc(2024, 6, 1, 12, 0);
    // Compared with the text of the local form, not with a fixed string, because the local hour
    // depends on the machine's zone.
    EXPECT_EQ(backupDateTimeText(instant), backupDateTimeText(instant.toLocalTime()));
    EXPECT_EQ(backupDateTimeText(QDateTime()), "");
}

TEST(BackupDateTime, ReadsTheIsoFormsAndRefusesEverythingElse)
{
    struct Case {
        const char* text;
        std::optional<QDateTime> expected;
    };
    // An offset is taken off to reach UTC: 09:30 at +02:00 is 07:30, and 09:30 at -0130 is 11:00.
    // Digits past the milliseconds are cut, not rounded, so .9999999 stays at 999 and does not
    // carry into the next second; ",5" is half a second, 500 ms.
    const Case cases[] = {
        {"2024-03-01T00:00:00.000", localTime(2024, 3, 1)},
        {"2024-03-01", localTime(2024, 3, 1)},
        {"20240301", localTime(2024, 3, 1)},
        {"2024-03-01 09:30", localTime(2024, 3, 1, 9, 30)},
        {"2024-03-01T09", localTime(2024, 3, 1, 9)},
        {"2024-03-01T0930", localTime(2024, 3, 1, 9, 30)},
        {"2024-03-01T09:30:15,5", localTime(2024, 3, 1, 9, 30, 15, 500)},
        {"2024-03-01T09:30:15.123456", localTime(2024, 3, 1, 9, 30, 15, 123)},
        {"2024-03-01T09:30:15.9999999", localTime(2024, 3, 1, 9, 30, 15, 999)},
        {"+002024-03-01", localTime(2024, 3, 1)},
        {"2024-03-01T09:30:00Z", utc(2024, 3, 1, 9, 30)},
        {"2024-03-01T09:30:00z", utc(2024, 3, 1, 9, 30)},
        {"2024-03-01T09:30:00+02:00", utc(2024, 3, 1, 7, 30)},
        {"2024-03-01T09:30:00 -0130", utc(2024, 3, 1, 11, 0)},
        {"2024-03-01T09:30+05", utc(2024, 3, 1, 4, 30)},
        {"0001-01-01", localTime(1, 1, 1)},
        {"9999-12-31T23:59:59.999", localTime(9999, 12, 31, 23, 59, 59, 999)},
        {"", std::nullopt},
        {"2024-3-1", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"2023-02-29", std::nullopt},
        {"2024-03-01T24:00", std::nullopt},
        {"2024-03-01T09:60", std::nullopt},
        {"2024-03-01T09:30:61", std::nullopt},
        {"2024-03-01T", std::nullopt},
        {"2024-03-01T09:", std::nullopt},
        {"2024-03-01T09:30:00.", std::nullopt},
        {"2024-03-01T09:30:00 ", std::nullopt},
        {"2024-03-01T09:30:00+2", std::nullopt},
        {"2024-03-01T09:30:00+24:00", std::nullopt},
        {"2024-03-01Z", std::nullopt},
        {"2024-03-01T09:30:00 Monday", std::nullopt},
        {"March 1, 2024", std::nullopt},
        // Years no backup can write back, and no year at all.
        {"0000-01-01", std::nullopt},
        {"-0001-01-01", std::nullopt},
        {"10000-01-01", std::nullopt},
        {"+275760-09-13", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<QDateTime> got = parseBackupDateTime(c.text);
        // Ends the test on a mismatch, since the comparisons below read both optionals and one of
        // them would be empty.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
        if (!got)
            continue;
        EXPECT_EQ(got->toMSecsSinceEpoch(), c.expected->toMSecsSinceEpoch()) << c.text;
        // Checked apart from the instant, because a local and a UTC date-time for the same moment
        // have equal milliseconds since the epoch.
        EXPECT_EQ(got->timeSpec(), c.expected->timeSpec()) << c.text << ": zoned text stays in UTC, other text is local";
    }
}

TEST(BackupDateTime, WrittenTextReadsBackAsTheSameLocalDateTime)
{
    // The milliseconds 1 and 999 would show a lost leading zero or a rounding up, which at the end
    // of 1990 would change the year as well.
    for (const QDateTime& d : {localTime(2024, 3, 1), localTime(1990, 12, 31, 23, 59, 59, 1), localTime(2100, 1, 1, 0, 0, 0, 999)}) {
        const auto back = parseBackupDateTime(backupDateTimeText(d));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, d);
    }
}
