/*
 * Names where a kitten stands in its placement; a new Kitten starts as available.
 */
#pragma once

#include "domain/models/enum_names.h"

KESTOVA_ENUM(KittenPlacementStatus, available, reserved, placed, retainedByBreeder, deceased);
