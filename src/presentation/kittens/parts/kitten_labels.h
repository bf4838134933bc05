#pragma once

#include "domain/models/kitten_placement_status.h"
#include "domain/validation/validate_kitten.h"

#include <QString>

class AppLocalizations;

// The localized name of a kitten's placement status.
QString kittenPlacementStatusLabel(const AppLocalizations& l, KittenPlacementStatus status);
// The message of a failed kitten rule.
QString kittenValidationErrorLabel(const AppLocalizations& l, KittenValidationError error);
// The outlined glyph that stands for a placement status in lists.
QString kittenPlacementStatusGlyph(KittenPlacementStatus status);
