#pragma once

#include "domain/models/enum_names.h"

// Risk of neonatal isoerythrolysis of a pairing; computed, never stored.
KESTOVA_ENUM(NiRisk, none, unknown, high);
