/*
 * Checks that a kitten has an identifier of more than white space and, if a birth weight was
 * entered, that it is above zero.
 */
#include "domain/validation/validate_kitten.h"

#include "domain/validation/is_blank.h"

QList<KittenValidationError> validateKitten(const Kitten& kitten)
{
    QList<KittenValidationError> errors;
    if (isBlank(kitten.identifier))
        errors.append(KittenValidationError::missingIdentifier);
    if (kitten.birthWeightKg && *kitten.birthWeightKg <= 0.0)
        errors.append(KittenValidationError::invalidBirthWeight);
    return errors;
}
