#pragma once

#include <QStringView>

#include <optional>

// The one reader of numbers typed by users: after trimming white space, an optional sign,
// one or more digits, optionally a decimal point followed by one or more digits, and
// optionally an exponent (e or E, optional sign, one or more digits). ASCII digits only,
// "." as the decimal point. The value must be a finite double: "nan", "inf", hex, an empty
// text and values out of the double's range ("1e999", "1e-999") give none.
std::optional<double> parseStrictNumber(QStringView text);
