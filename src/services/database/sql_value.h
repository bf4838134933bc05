#pragma once

#include <QString>
#include <QtGlobal>

#include <variant>

// One value bound to a statement or read from a result column: NULL, a whole number,
// a real number or a text.
using SqlValue = std::variant<std::monostate, qint64, double, QString>;

inline bool isSqlNull(const SqlValue& value)
{
    return std::holds_alternative<std::monostate>(value);
}

// The value as diagnostic text: NULL, a number, or the text in single quotation marks.
QString sqlValueText(const SqlValue& value);
