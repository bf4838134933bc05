/*
 * Checks that a litter has two different parents and was not born after now; both rules can fail
 * together.
 */
#include "domain/validation/validate_litter.h"

QList<LitterValidationError> validateLitter(const Litter& litter, const QDateTime& now)
{
    QList<LitterValidationError> errors;
    if (litter.sireId == litter.damId)
        errors.append(LitterValidationError::sireIsDam);
    if (litter.kitteningDate > now)
        errors.append(LitterValidationError::futureKitteningDate);
    return errors;
}
