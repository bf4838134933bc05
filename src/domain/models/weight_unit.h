#pragma once

#include "domain/models/enum_names.h"

// Unit in which weights are shown; weights are always kept in kilograms.
KESTOVA_ENUM(WeightUnit, kilograms, pounds);
KESTOVA_ENUM_DEFAULT(WeightUnit, kilograms);
