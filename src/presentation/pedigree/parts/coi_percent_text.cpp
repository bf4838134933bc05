#include "presentation/pedigree/parts/coi_percent_text.h"

#include "presentation/genetics/parts/percent_text.h"

#include <cmath>

QString coiPercentText(double coefficient)
{
    // Rounded on the decimal value: 0.0625 is 6.25 %, shown as 6.3 %.
    return percentText(std::isfinite(coefficient) ? coefficient : 0.0, 1) + u'%';
}
