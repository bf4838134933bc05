/*
 * Picks the localized message for a failed validation rule of a genetic test, using general date
 * messages for the two date rules.
 */
#include "presentation/genetics/parts/genetic_test_validation_error_label.h"

#include "l10n/app_localizations.h"

QString geneticTestValidationErrorLabel(const AppLocalizations& l, GeneticTestValidationError error)
{
    switch (error) {
    case GeneticTestValidationError::missingGeneName: return l.errorMissingGeneName();
    case GeneticTestValidationError::missingDiseaseOrTraitName: return l.errorMissingDiseaseOrTraitName();
    case GeneticTestValidationError::futureTestDate: return l.errorFutureDate();
    case GeneticTestValidationError::testDateBeforeSubjectBirth: return l.errorDateBeforeBirth();
    }
    // A value that matches no case gets the general request to fix the form.
    return l.errorFixBeforeSaving();
}
