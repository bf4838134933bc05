#include "presentation/pedigree/parts/coi_percent_text.h"

#include <cmath>

QString coiPercentText(double coefficient)
{
    if (!std::isfinite(coefficient))
        coefficient = 0;
    // Rounded on the decimal value: 0.0625 is 6.25 %, shown as 6.3 %. The small allowance
    // keeps sums such as 0.125 + 0.0625 from falling just below a half.
    const double tenths = std::floor(coefficient * 1000.0 + 0.5 + 1e-7);
    return QString::number(tenths / 10.0, 'f', 1) + u'%';
}
