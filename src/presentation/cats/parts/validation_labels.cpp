/*
 * Picks the catalogue message for one failed cat rule; the switch holds no state and does no
 * checking of its own.
 */
#include "presentation/cats/parts/validation_labels.h"

#include "l10n/app_localizations.h"

QString catValidationErrorLabel(const AppLocalizations& l, CatValidationError error)
{
    switch (error) {
    case CatValidationError::missingRegisteredName: return l.errorMissingRegisteredName();
    case CatValidationError::futureDateOfBirth: return l.errorFutureDateOfBirth();
    case CatValidationError::invalidBodyConditionScore: return l.errorInvalidBodyConditionScore();
    case CatValidationError::invalidHeight: return l.errorInvalidHeight();
    case CatValidationError::catIsOwnParent: return l.errorCatIsOwnParent();
    }
    // A value outside the cases gives a null string, not a message.
    return {};
}
