#include "domain/genetics/neonatal_isoerythrolysis_risk.h"

NiRisk neonatalIsoerythrolysisRisk(BloodType dam, BloodType sire)
{
    switch (dam) {
    case BloodType::unknown:
        return NiRisk::unknown;
    case BloodType::a:
    case BloodType::ab:
        return NiRisk::none;
    case BloodType::b:
        break;
    }
    // A type-B queen carries antibodies against type A: kittens of an A or AB tom are at risk.
    switch (sire) {
    case BloodType::unknown:
        return NiRisk::unknown;
    case BloodType::a:
    case BloodType::ab:
        return NiRisk::high;
    case BloodType::b:
        return NiRisk::none;
    }
    return NiRisk::unknown;
}
