/*
 * Maps placement statuses and validation errors to localized texts, and statuses to glyph names,
 * through plain switches that keep no state.
 */
#include "presentation/kittens/parts/kitten_labels.h"

#include "l10n/app_localizations.h"

QString kittenPlacementStatusLabel(const AppLocalizations& l, KittenPlacementStatus status)
{
    // There is no default case, so a compiler that checks enum switches can report a status added
    // without a label. The return below the switch answers for a value outside the listed ones.
    switch (status) {
    case KittenPlacementStatus::available: return l.placementStatusAvailable();
    case KittenPlacementStatus::reserved: return l.placementStatusReserved();
    case KittenPlacementStatus::placed: return l.placementStatusPlaced();
    case KittenPlacementStatus::retainedByBreeder: return l.placementStatusRetainedByBreeder();
    case KittenPlacementStatus::deceased: return l.placementStatusDeceased();
    }
    return l.placementStatusAvailable();
}

QString kittenValidationErrorLabel(const AppLocalizations& l, KittenValidationError error)
{
    switch (error) {
    case KittenValidationError::missingIdentifier: return l.errorMissingIdentifier();
    case KittenValidationError::invalidBirthWeight: return l.errorInvalidBirthWeight();
    }
    // A value without its own case gets the general message, so the caller still has something to
    // show.
    return l.errorFixBeforeSaving();
}

QString kittenPlacementStatusGlyph(KittenPlacementStatus status)
{
    switch (status) {
    case KittenPlacementStatus::available: return QStringLiteral("check_circle_outline");
    case KittenPlacementStatus::reserved: return QStringLiteral("bookmark_border");
    case KittenPlacementStatus::placed: return QStringLiteral("home_outlined");
    case KittenPlacementStatus::retainedByBreeder: return QStringLiteral("star_border");
    case KittenPlacementStatus::deceased: return QStringLiteral("warning_outlined");
    }
    // Falls back to the same status as kittenPlacementStatusLabel, so text and glyph agree for an
    // unlisted value.
    return QStringLiteral("check_circle_outline");
}
