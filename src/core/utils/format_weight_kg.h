#pragma once

#include "domain/models/weight_unit.h"

#include <QString>

// A weight kept in kilograms, shown in the unit: pounds are kilograms / 0.45359237.
// Rounded to one decimal (times 10, halves away from zero, divided by 10) and written
// with "." and one decimal, or none when whole, then " kg" or " lb": 4.25 gives "4.3 kg",
// 4.96 gives "5 kg", -0.04 gives "0 kg". A value that is not finite has no digits to
// round: NaN gives "NaN kg", infinity "∞ kg" or "-∞ kg" (as formatCurrency does).
QString formatWeightKg(WeightUnit unit, double kilograms);
