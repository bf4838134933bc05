/*
 * Picks the catalog message that belongs to a failed rule of a health record.
 */
#include "presentation/health/parts/health_record_validation_error_label.h"

#include "l10n/app_localizations.h"

QString healthRecordValidationErrorLabel(const AppLocalizations& l, HealthRecordValidationError error)
{
    switch (error) {
    case HealthRecordValidationError::futureDate: return l.errorFutureDate();
    case HealthRecordValidationError::dateBeforeSubjectBirth: return l.errorDateBeforeBirth();
    case HealthRecordValidationError::negativeWeight: return l.errorNegativeWeight();
    case HealthRecordValidationError::invalidDuration: return l.errorInvalidDuration();
    }
    // A general message for a value without a case, so the function still returns a text.
    return l.errorFixBeforeSaving();
}
