/*
 * Turns a value into text for messages by trying each alternative; NULL is what remains.
 */
#include "services/database/sql_value.h"

QString sqlValueText(const SqlValue& value)
{
    if (const auto* i = std::get_if<qint64>(&value))
        return QString::number(*i);
    // 17 significant digits keep different doubles apart: 0.1 gives 0.10000000000000001.
    if (const auto* d = std::get_if<double>(&value))
        return QString::number(*d, 'g', 17);
    if (const auto* s = std::get_if<QString>(&value))
        return QLatin1Char('\'') + *s + QLatin1Char('\'');
    return QStringLiteral("NULL");
}
