/*
 * Matches the text against a strict number grammar by moving one index across it, and converts
 * only when all of it has matched. The scan decides which spellings are accepted; from_chars
 * supplies the value and reports what is out of range.
 */
#include "core/utils/parse_strict_number.h"

#include <charconv>
#include <cmath>
#include <string>

static bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

std::optional<double> parseStrictNumber(QStringView text)
{
    const QStringView s = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = s.size();
    // Moves i past a run of digits and tells whether there was at least one, which is how "5.",
    // ".5" and "1e" are refused.
    const auto digits = [&] {
        const qsizetype start = i;
        while (i < n && isAsciiDigit(s[i]))
            ++i;
        return i > start;
    };

    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    if (!digits())
        return std::nullopt;
    if (i < n && s[i] == QLatin1Char('.')) {
        ++i;
        if (!digits())
            return std::nullopt;
    }
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
            ++i;
        if (!digits())
            return std::nullopt;
    }
    // Leftover characters, such as the x in "12x", make the text invalid.
    if (i != n)
        return std::nullopt;

    // Only ASCII is left; from_chars is independent of the C locale and takes no "+".
    std::string ascii = s.toLatin1().toStdString();
    if (ascii.front() == '+')
        ascii.erase(0, 1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
