/*
 * Maps a failed litter rule to its localized message, with a general message for a value outside
 * the cases.
 */
#include "presentation/litters/parts/litter_labels.h"

#include "l10n/app_localizations.h"

QString litterValidationErrorLabel(const AppLocalizations& l, LitterValidationError error)
{
    switch (error) {
    case LitterValidationError::sireIsDam: return l.errorSireIsDam();
    case LitterValidationError::futureKitteningDate: return l.errorFutureDate();
    }
    return l.errorFixBeforeSaving();
}
