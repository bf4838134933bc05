/*
 * Names the ratings of an observation, with notObserved as the fallback for unrecognised names.
 */
#pragma once

#include "domain/models/enum_names.h"

KESTOVA_ENUM(TemperamentRating, notObserved, needsWork, developing, reliable, excellent);
KESTOVA_ENUM_DEFAULT(TemperamentRating, notObserved);
