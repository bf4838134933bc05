#pragma once

#include <QString>

// A coefficient of inbreeding (a fraction) as the pedigree view shows it: times 100 with
// exactly one decimal, halves rounded up, followed by "%" (0.25 gives "25.0%").
QString coiPercentText(double coefficient);
