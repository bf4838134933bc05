#pragma once

#include <QString>

// A fraction as the genetics screens and their report show it: times 100, with the given
// number of decimals, halves rounded away from zero. The rounding works on the shortest
// decimal text of the number, not on its binary value, so 0.03125 gives "3.13" and
// 0.0285 gives "2.85" (2 decimals). No "%" is added.
QString percentText(double fraction, int decimals);

// A probability as an outcome row shows it: a whole percentage followed by "%".
QString probabilityText(double probability);
