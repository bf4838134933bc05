/*
 * Converts kilograms to the chosen unit, rounds to a whole count of tenths and places the decimal
 * point in its digit string, so that formatting does not round a second time.
 */
#include "core/utils/format_weight_kg.h"

#include <charconv>
#include <cmath>

// The exact decimal digits of a non-negative whole double.
static QString wholeDigits(double whole)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString formatWeightKg(WeightUnit unit, double kilograms)
{
    const double value = unit == WeightUnit::pounds ? kilograms / 0.45359237 : kilograms;
    const QString suffix = unit == WeightUnit::pounds ? QStringLiteral(" lb") : QStringLiteral(" kg");
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    if (std::isnan(value))
        return QStringLiteral("NaN") + suffix;
    if (std::isinf(value))
        return sign + QStringLiteral("\u221E") + suffix;

    QString digits;
    // This branch also avoids the multiplication by 10, which could overflow to infinity for the
    // largest values.
    if (std::fabs(value) >= 4503599627370496.0) {
        // From 2^52 on every double is whole: nothing to round.
        digits = wholeDigits(std::fabs(value));
    } else {
        const double tenths = std::round(value * 10.0);   // halves away from zero
        if (tenths == 0.0)
            return QStringLiteral("0") + suffix;            // no "-0"
        digits = wholeDigits(std::fabs(tenths));
        // A final 0 means a whole value: 50 tenths become 5. A single digit needs a leading zero,
        // so 4 becomes 0.4; otherwise 43 becomes 4.3. Zero has already returned, so the chop
        // cannot leave an empty string.
        if (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        else if (digits.size() == 1)
            digits = QStringLiteral("0.") + digits;
        else
            digits.insert(digits.size() - 1, QLatin1Char('.'));
    }
    return sign + digits + suffix;
}
