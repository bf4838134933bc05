#pragma once

#include "domain/models/temperament_axis.h"
#include "domain/models/temperament_rating.h"

#include <QString>

class AppLocalizations;

// The localized name of a temperament axis.
QString temperamentAxisLabel(const AppLocalizations& l, TemperamentAxis axis);
// The localized name of a temperament rating.
QString temperamentRatingLabel(const AppLocalizations& l, TemperamentRating rating);
