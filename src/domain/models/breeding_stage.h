#pragma once

#include "domain/models/enum_names.h"

// Derived from a breeding record (BreedingRecord::stage); never stored.
KESTOVA_ENUM(BreedingStage, mated, pregnant, kittened);
