/*
 * Formats fractions as percentages by working on decimal digits, which avoids the binary error of
 * multiplying by 100 first. percentText() keeps a digit string and the position of its decimal
 * point, pads or rounds the digits, and then splits them at the point.
 */
#include "presentation/genetics/parts/percent_text.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

QString percentText(double fraction, int decimals)
{
    // Infinity and NaN have no digits to shift, so they keep Qt's own text.
    if (!std::isfinite(fraction))
        return QString::number(fraction);
    // The shortest text that reads back as the number: "3.125e-02" is 3125 with the point
    // after its first digit, moved 2 places left.
    const QString scientific = QString::number(std::abs(fraction), 'e', QLocale::FloatingPointShortest);
    const qsizetype e = scientific.indexOf(u'e');
    QString digits = scientific.left(e);
    digits.remove(u'.');
    qsizetype point = 1 + scientific.mid(e + 1).toInt() + 2;  // times 100
    // For 0.0005 the point is -1: two zeros go in front, giving "005" with the point after the
    // first.
    if (point < 1) {
        digits.prepend(QString(1 - point, u'0'));
        point = 1;
    }
    const qsizetype keep = point + decimals;
    if (digits.size() < keep)
        digits.append(QString(keep - digits.size(), u'0'));
    if (digits.size() > keep) {
        // For 0.03125 with 2 decimals, "3125" is cut to "312" and the dropped 5 raises it to
        // "313", read as 3.13.
        const bool up = digits.at(keep) >= u'5';
        digits.truncate(keep);
        if (up) {
            qsizetype i = keep - 1;
            for (; i >= 0 && digits.at(i) == u'9'; --i)
                digits[i] = u'0';
            if (i >= 0) {
                digits[i] = QChar(digits.at(i).unicode() + 1);
            } else {
                // The carry ran through every digit: 0.999 without decimals goes from "99" to "00"
                // to "100", and the point moves along.
                digits.prepend(u'1');
                ++point;
            }
        }
    }
    QString whole = digits.left(point);
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    const QString decimalsText = digits.mid(point);
    // Checked after rounding, so -0.001 without decimals gives "0" and not "-0".
    const bool zero = std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c == u'0'; });
    QString text = (fraction < 0 && !zero ? u"-"_qs : QString()) + whole;
    if (decimals > 0)
        text += u'.' + decimalsText;
    return text;
}

QString probabilityText(double probability)
{
    return percentText(probability, 0) + u'%';
}
