#pragma once

#include <QString>

// A stored number as a form shows it for editing: the shortest decimal text that reads back
// as the same double, whole numbers with ".0" (12.5 gives "12.5", 100 gives "100.0").
QString editableNumberText(double value);
