#pragma once

#include "domain/models/enum_names.h"

// Feline blood type; a new cat starts at unknown.
KESTOVA_ENUM(BloodType, unknown, a, b, ab);
KESTOVA_ENUM_DEFAULT(BloodType, unknown);
