#include "presentation/kittens/parts/kitten_labels.h"

#include "l10n/app_localizations.h"

QString kittenPlacementStatusLabel(const AppLocalizations& l, KittenPlacementStatus value)
{
    switch (value) {
    case KittenPlacementStatus::available: return l.placementStatusAvailable();
    case KittenPlacementStatus::reserved: return l.placementStatusReserved();
    case KittenPlacementStatus::placed: return l.placementStatusPlaced();
    case KittenPlacementStatus::retainedByBreeder: return l.placementStatusRetainedByBreeder();
    case KittenPlacementStatus::deceased: return l.placementStatusDeceased();
    }
    return l.placementStatusAvailable();
}
