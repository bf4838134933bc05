/*
 * Formats a double for editing, adding ".0" only to plain whole digits; 1e+20 stays as it is.
 */
#include "presentation/litters/parts/number_text.h"

#include <QLocale>

QString editableNumberText(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u"inf"_qs) && !text.contains(u"nan"_qs))
        text += u".0"_qs;
    return text;
}
