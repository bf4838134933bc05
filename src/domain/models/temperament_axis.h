#pragma once

#include "domain/models/enum_names.h"

// The 16 observations of a temperament profile, in this order.
KESTOVA_ENUM(TemperamentAxis,
             people, children, cats, otherAnimals, strangers, handling, grooming,
             veterinaryHandling, noiseSensitivity, fear, anxiety, carrierAndTravel, aggression,
             litterBoxHabits, playfulness, environmentalStability);
