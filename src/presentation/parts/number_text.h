#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A whole number as a form reads it: after trimming, an optional sign and ASCII digits,
// within the range of int; anything else (a decimal point included) gives none.
std::optional<int> parseWholeNumber(QStringView text);

// A stored decimal number as a form shows it for editing: the shortest plain decimal text
// that reads back as the same number, without an exponent (100000 shows as "100000.0"),
// a whole value keeping one decimal (4 shows as "4.0").
QString decimalText(double value);
