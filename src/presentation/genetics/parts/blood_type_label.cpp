/*
 * Picks the text for a blood type in the given language.
 */
#include "presentation/genetics/parts/blood_type_label.h"

#include "l10n/app_localizations.h"

QString bloodTypeLabel(const AppLocalizations& l, BloodType bloodType)
{
    switch (bloodType) {
    case BloodType::unknown: return l.bloodTypeUnknown();
    case BloodType::a: return l.bloodTypeA();
    case BloodType::b: return l.bloodTypeB();
    case BloodType::ab: return l.bloodTypeAB();
    }
    // Reached only by a value that matches no enumerator.
    return l.bloodTypeUnknown();
}
