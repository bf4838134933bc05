/*
 * Checks a cat's own fields and reports the broken rules in enum order; optional fields that are
 * absent are skipped, while the registered name must hold more than white space.
 */
#include "domain/validation/validate_cat.h"

#include "domain/validation/is_blank.h"

QList<CatValidationError> validateCat(const Cat& cat, const QDateTime& now)
{
    QList<CatValidationError> errors;
    if (isBlank(cat.registeredName))
        errors.append(CatValidationError::missingRegisteredName);
    if (cat.dateOfBirth && *cat.dateOfBirth > now)
        errors.append(CatValidationError::futureDateOfBirth);
    // Both ends of the scale belong to it: 1 and 9 pass, 0 and 10 fail.
    if (cat.bodyConditionScore && (*cat.bodyConditionScore < 1 || *cat.bodyConditionScore > 9))
        errors.append(CatValidationError::invalidBodyConditionScore);
    if (cat.heightCm && *cat.heightCm <= 0.0)
        errors.append(CatValidationError::invalidHeight);
    if (cat.sireId == cat.id || cat.damId == cat.id)
        errors.append(CatValidationError::catIsOwnParent);
    return errors;
}
