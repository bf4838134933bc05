/*
 * Splits the magnitude of an amount into whole and minor units, rounds the minor part, and joins
 * sign, symbol and grouped digits. NaN and infinity return before any digits are made.
 */
#include "core/utils/format_currency.h"

#include <charconv>
#include <cmath>

QString currencySymbol(const QString& code)
{
    if (code == u"USD" || code == u"CAD" || code == u"AUD" || code == u"NZD" || code == u"MXN")
        return QStringLiteral("$");
    if (code == u"EUR")
        return QStringLiteral("\u20AC");
    if (code == u"GBP")
        return QStringLiteral("\u00A3");
    if (code == u"JPY")
        return QStringLiteral("\u00A5");
    if (code == u"SEK" || code == u"NOK" || code == u"DKK")
        return QStringLiteral("kr");
    return code;
}

// The exact decimal digits of a non-negative whole double, grouped by three with ",".
static QString groupedWhole(double whole)
{
    // The largest double has 309 digits before the point, so the conversion cannot run out of
    // room.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    const QString digits = QString::fromLatin1(buffer, result.ptr - buffer);
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes in where the count of digits left is a multiple of three: in 1234 that is
        // at i = 1, giving 1,234.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.append(QLatin1Char(','));
        out.append(digits[i]);
    }
    return out;
}

QString formatCurrency(const QString& currencyCode, double amount)
{
    if (std::isnan(amount))
        return QStringLiteral("NaN");
    const QString symbol = currencySymbol(currencyCode);
    const QString sign = std::signbit(amount) ? QStringLiteral("-") : QString();
    if (std::isinf(amount))
        return sign + symbol + QStringLiteral("\u221E");

    const bool noDecimals = currencyCode == u"JPY";
    const double scale = noDecimals ? 1.0 : 100.0;
    const double magnitude = std::fabs(amount);
    double whole = std::floor(magnitude);
    double minor = std::round((magnitude - whole) * scale);   // halves away from zero
    // Rounding can fill a whole unit: 1.999 gives minor 100, which carries to 2.00. For JPY the
    // scale is 1, so 2.5 gives minor 1 and becomes 3.
    if (minor >= scale) {
        whole += 1.0;
        minor = 0.0;
    }
    QString text = groupedWhole(whole);
    if (!noDecimals)
        text += QLatin1Char('.') + QString::number(static_cast<int>(minor)).rightJustified(2, QLatin1Char('0'));
    // Decided after the carry: -0.004 loses its sign, while -0.999 becomes -1.00 and keeps it.
    const bool isZero = whole == 0.0 && minor == 0.0;
    return (isZero ? QString() : sign) + symbol + text;
}
