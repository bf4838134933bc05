#include "core/utils/pin_local_time_zone.h"
#include "services/backup/backup_date_time.h"
#include "services/database/iso8601_date_time.h"
#include "support/time_zone_guard.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <ctime>
#include <optional>

namespace {

QString wallText(const QDateTime& dateTime)
{
    return dateTime.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

} // namespace

TEST(LocalTimeZone, PinningNamesTheSystemZoneOnlyWhenTzIsUnset)
{
    struct Case {
        const char* what;
        std::optional<QByteArray> before;
        QByteArray after;
    };
    const Case cases[] = {
        {"unset", std::nullopt, ":/etc/localtime"},
        {"set by the user", QByteArray("America/New_York"), "America/New_York"},
        {"set empty (UTC)", QByteArray(""), ""},
    };
    for (const Case& c : cases) {
        TimeZoneGuard guard(c.before);
        pinLocalTimeZone();
        EXPECT_EQ(qgetenv("TZ"), c.after) << c.what;
        EXPECT_TRUE(qEnvironmentVariableIsSet("TZ")) << c.what;
    }
}

// UTC instants every 20 minutes from three hours before to three hours after each change
// of 2024, and a millisecond either side of it: the project's writers give the wall time
// Qt's own zone conversion gives, and its readers give back the instant (or, in the hour
// an autumn change repeats, the same wall time).
TEST(LocalTimeZone, LocalTimesAroundDaylightSavingChangesMatchQtsConversion)
{
    for (const char* zone : {"Europe/Berlin", "America/New_York"}) {
        // The zone changes between cases, as between runs of the program.
        const TimeZoneGuard guard{QByteArray(zone)};
        const QTimeZone qtZone{QByteArray(zone)};
        ASSERT_TRUE(qtZone.isValid()) << zone;
        QDateTime from(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
        int changes = 0;
        for (int n = 0; n < 2; ++n) {
            const QTimeZone::OffsetData change = qtZone.nextTransition(from);
            ASSERT_TRUE(change.atUtc.isValid()) << zone;
            from = change.atUtc;
            ++changes;
            const qint64 at = change.atUtc.toMSecsSinceEpoch();
            QList<qint64> instants = {at - 1, at, at + 1};
            for (qint64 step = -9; step <= 9; ++step)
                instants.append(at + step * 20 * 60 * 1000);
            for (const qint64 ms : instants) {
                const QDateTime instant = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
                const QString expected = wallText(instant.toTimeZone(qtZone));
                const QString where = QStringLiteral("%1 %2").arg(QLatin1String(zone), instant.toString(Qt::ISODateWithMs));

                const QString stored = formatIso8601(instant.toLocalTime());
                EXPECT_EQ(stored, expected) << where.toStdString();
                const std::string backup = backupDateTimeText(instant);
                EXPECT_EQ(QString::fromStdString(backup), expected) << where.toStdString();

                const bool repeated = wallText(instant.addSecs(3600).toTimeZone(qtZone)) == expected
                                      || wallText(instant.addSecs(-3600).toTimeZone(qtZone)) == expected;
                for (const std::optional<QDateTime>& read : {parseIso8601(stored), parseBackupDateTime(backup)}) {
                    ASSERT_TRUE(read) << where.toStdString();
                    if (repeated)
                        EXPECT_EQ(wallText(read->toTimeZone(qtZone)), expected) << where.toStdString();
                    else
                        EXPECT_EQ(read->toMSecsSinceEpoch(), ms) << where.toStdString();
                }
            }
        }
        EXPECT_EQ(changes, 2) << zone;
    }
}
