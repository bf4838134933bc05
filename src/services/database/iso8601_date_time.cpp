#include "services/database/iso8601_date_time.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <cstdlib>

namespace {

QString paddedYear(int year)
{
    if (year >= 0 && year <= 9999)
        return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    return (year < 0 ? QStringLiteral("-") : QStringLiteral("+"))
           + QStringLiteral("%1").arg(std::abs(year), 6, 10, QLatin1Char('0'));
}

QString two(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

const QRegularExpression& pattern()
{
    static const QRegularExpression re(QStringLiteral(
        "^([+-]?[0-9]{4,6})-?([0-9]{2})-?([0-9]{2})"
        "(?:[ T]([0-9]{2})(?::?([0-9]{2})(?::?([0-9]{2})(?:[.,]([0-9]+))?)?)?"
        "( ?[zZ]| ?([-+])([0-9]{2})(?::?([0-9]{2}))?)?)?$"));
    return re;
}

// The local date-time of the wall-clock reading; readings inside a gap move forward by
// the gap, as the offset in force before the gap is applied to them.
QDateTime localDateTime(const QDate& date, const QTime& time)
{
    QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid())
        return local;
    const qint64 asUtc = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    const int offsetBefore = QDateTime::fromMSecsSinceEpoch(asUtc - 86'400'000, Qt::LocalTime).offsetFromUtc();
    return QDateTime::fromMSecsSinceEpoch(asUtc - qint64(offsetBefore) * 1000, Qt::LocalTime);
}

} // namespace

QString formatIso8601(const QDateTime& dateTime)
{
    const bool utc = dateTime.timeSpec() != Qt::LocalTime;
    const QDateTime shown = utc ? dateTime.toUTC() : dateTime;
    const QDate d = shown.date();
    const QTime t = shown.time();
    QString text = paddedYear(d.year()) + QLatin1Char('-') + two(d.month()) + QLatin1Char('-') + two(d.day())
                   + QLatin1Char('T') + two(t.hour()) + QLatin1Char(':') + two(t.minute()) + QLatin1Char(':')
                   + two(t.second()) + QLatin1Char('.')
                   + QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0'));
    if (utc)
        text += QLatin1Char('Z');
    return text;
}

std::optional<QDateTime> parseIso8601(QStringView text)
{
    const QRegularExpressionMatch m = pattern().match(text);
    if (!m.hasMatch())
        return std::nullopt;
    auto number = [&](int group, int fallback = 0) {
        const QStringView captured = m.capturedView(group);
        return captured.isEmpty() ? fallback : captured.toInt();
    };
    int year = number(1);
    // ISO year 0 is 1 BC, which QDate numbers -1.
    if (year <= 0)
        year -= 1;
    const int month = number(2);
    const int day = number(3);
    int hour = number(4);
    const int minute = number(5);
    const int second = number(6);
    const QStringView fraction = m.capturedView(7);
    int millisecond = 0;
    for (int i = 0; i < 3 && i < fraction.size(); ++i)
        millisecond += (fraction.at(i).unicode() - '0') * (i == 0 ? 100 : i == 1 ? 10 : 1);

    QDate date(year, month, day);
    if (!date.isValid() || minute > 59 || second > 59)
        return std::nullopt;
    if (hour == 24) {
        bool zeroFraction = true;
        for (QChar c : fraction)
            zeroFraction = zeroFraction && c == QLatin1Char('0');
        if (minute != 0 || second != 0 || !zeroFraction)
            return std::nullopt;
        hour = 0;
        date = date.addDays(1);
    } else if (hour > 23) {
        return std::nullopt;
    }
    const QTime time(hour, minute, second, millisecond);

    if (m.capturedView(8).isEmpty())
        return localDateTime(date, time);

    int offsetMinutes = 0;
    if (!m.capturedView(9).isEmpty()) {
        const int hours = number(10);
        const int minutes = number(11);
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        offsetMinutes = (hours * 60 + minutes) * (m.capturedView(9) == QLatin1String("-") ? -1 : 1);
    }
    return QDateTime(date, time, Qt::UTC).addSecs(-qint64(offsetMinutes) * 60);
}
