/*
 * Reads whole numbers strictly from form text and writes decimal numbers back as plain text.
 */
#include "presentation/parts/number_text.h"

#include <QLocale>

#include <limits>

std::optional<int> parseWholeNumber(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    qsizetype i = 0;
    if (i < trimmed.size() && (trimmed[i] == u'+' || trimmed[i] == u'-'))
        ++i;
    // Catches empty or blank text and a lone sign.
    if (i == trimmed.size())
        return std::nullopt;
    for (qsizetype j = i; j < trimmed.size(); ++j)
        if (trimmed[j] < u'0' || trimmed[j] > u'9')
            return std::nullopt;
    bool ok = false;
    const qlonglong value = trimmed.toLongLong(&ok);
    // Parsing in 64 bits first lets the range be checked: 2147483648 parses but is one above the
    // largest int, so it gives none.
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

QString decimalText(double value)
{
    // Fixed notation with the shortest digits that read back: never an exponent.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    // "4" becomes "4.0" and "0.5" stays. The letters keep "nan" and "inf" from getting a decimal.
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u'n') && !text.contains(u'i'))
        text += u".0"_qs;
    return text;
}
