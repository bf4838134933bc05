#pragma once

#include "domain/models/kitten_placement_status.h"

#include <QString>

class AppLocalizations;

// The localized name of a kitten placement status.
QString kittenPlacementStatusLabel(const AppLocalizations& l, KittenPlacementStatus value);
