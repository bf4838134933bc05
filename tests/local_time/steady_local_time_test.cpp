/*
 * Checks the offsets and conversions of steady_local_time against the C library's localtime_r,
 * under time zones set through a guard on TZ. An empty answer means that the caller has to ask the
 * library, so the tests demand right answers where there are any and empty ones around changes of
 * offset and outside the years covered. Instants and wall clock readings are both plain seconds
 * here, and the same helper builds them.
 */
#include "core/utils/steady_local_time.h"
#include "support/time_zone_guard.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

namespace {

// Seconds to add to UTC to get local time under the current TZ: 7200 for Berlin in summer,
// negative west of Greenwich.
int libraryOffset(qint64 utcSeconds)
{
    const time_t t = time_t(utcSeconds);
    tm local {};
    localtime_r(&t, &local);
    return int(local.tm_gmtoff);
}

// timegm ignores TZ, so the result is the same in every zone. Tests also use it for wall clock
// readings, as the seconds a clock set to UTC would give for the same digits.
qint64 at(int y, int mo, int d, int h = 0, int mi = 0)
{
    tm utc {};
    utc.tm_year = y - 1900;
    utc.tm_mon = mo - 1;
    utc.tm_mday = d;
    utc.tm_hour = h;
    utc.tm_min = mi;
    return qint64(timegm(&utc));
}

} // namespace

// Every answer is the C library's own, and every day on which the offset changes is
// left to it, in zones with summer time, half hours, a half-hour summer time and the
// odd offsets of their early years.
TEST(SteadyLocalTime, AnswersAsTheLibraryDoesAndLeavesEveryChangeToIt)
{
    for (const char* zone : {"Europe/Berlin", "America/St_Johns", "Australia/Lord_Howe", "Asia/Kathmandu",
                             "Europe/Amsterdam", "America/Sao_Paulo", "UTC"}) {
        SCOPED_TRACE(zone);
        const TimeZoneGuard guard{QByteArray(zone)};
        int answered = 0;
        int changes = 0;
        // Every 7 h 13 min from 1900 to 2199: through every kind of year the table keeps.
        constexpr qint64 step = 7 * 3600 + 13 * 60;
        // The step does not divide a day, so the time of day keeps shifting from sample to sample.
        for (qint64 t = at(1900, 1, 1); t < at(2199, 12, 31); t += step) {
            const int offset = libraryOffset(t);
            if (libraryOffset(t + step) != offset)
                ++changes;
            if (const auto steady = steady_local_time::offsetAt(t)) {
                ++answered;
                ASSERT_EQ(*steady, offset) << t;
            }
            // t + offset is the wall clock reading at t. It must lead back to t or be left
            // unanswered.
            if (const auto instant = steady_local_time::instantOf(t + offset)) {
                ASSERT_EQ(*instant, t) << t + offset;
            }
        }
        // The loop takes about 364,400 samples, so at most some 4,400 may go unanswered. Without
        // this, a function that never answers would pass.
        EXPECT_GT(answered, 360'000) << "almost every instant is answered";
        if (QByteArrayView(zone) != "UTC") {
            EXPECT_GT(changes, 0);
        }
    }
}

TEST(SteadyLocalTime, LeavesReadingsNearAChangeAndYearsOutsideTheTableToTheLibrary)
{
    const TimeZoneGuard guard(QByteArray("Europe/Berlin"));
    struct Case {
        const char* what;
        qint64 local;
    };
    // Berlin skips from 02:00 to 03:00 on 31 March 2024 and repeats that hour on 27 October. The
    // days next to a change are expected to be empty as well.
    const Case wallClock[] = {
        {"in the gap of spring", at(2024, 3, 31, 2, 30)},
        {"twice on the clock in autumn", at(2024, 10, 27, 2, 30)},
        {"the evening before the change", at(2024, 3, 30, 23, 0)},
        {"the day after the change", at(2024, 4, 1, 1, 0)},
        {"before 1900", at(1899, 6, 1)},
        {"after 2199", at(2201, 6, 1)},
    };
    for (const Case& c : wallClock)
        EXPECT_EQ(steady_local_time::instantOf(c.local), std::nullopt) << c.what;
    // The change was at 01:00 UTC; noon is long past it, yet the whole day is left to the library.
    EXPECT_EQ(steady_local_time::offsetAt(at(2024, 3, 31, 12)), std::nullopt);
    EXPECT_EQ(steady_local_time::offsetAt(at(1899, 12, 31, 12)), std::nullopt);
    EXPECT_EQ(steady_local_time::offsetAt(at(2024, 7, 1)), 7200);
    // 12:00 on the clock less 7200 seconds is 10:00 UTC.
    EXPECT_EQ(steady_local_time::instantOf(at(2024, 7, 1, 12)), at(2024, 7, 1, 10));
    // In milliseconds, half a second before the epoch is still the evening of 1969.
    EXPECT_EQ(steady_local_time::localMSecsOf(-500), 3'600'000 - 500);
    // The way back: 3,599,500 ms reads 00:59:59.5 on the clock, and taking off the hour gives
    // -500.
    EXPECT_EQ(steady_local_time::utcMSecsOf(3'600'000 - 500), -500);
    EXPECT_EQ(steady_local_time::localMSecsOf(at(2024, 3, 31, 12) * 1000), std::nullopt);
}

// One instant is asked for under three settings in turn. An offset remembered from Berlin would
// give 7200 in New York, where -14400 is right, and the last step goes back to the first zone.
TEST(SteadyLocalTime, FollowsAChangeOfTz)
{
    const qint64 summer = at(2024, 7, 1, 12);
    {
        const TimeZoneGuard guard(QByteArray("Europe/Berlin"));
        EXPECT_EQ(steady_local_time::offsetAt(summer), 7200);
    }
    {
        const TimeZoneGuard guard(QByteArray("America/New_York"));
        EXPECT_EQ(steady_local_time::offsetAt(summer), -4 * 3600);
    }
    const TimeZoneGuard guard(QByteArray("Europe/Berlin"));
    EXPECT_EQ(steady_local_time::offsetAt(summer), 7200);
}
