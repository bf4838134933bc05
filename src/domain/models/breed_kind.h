/*
 * Splits breeds into two kinds; Breed starts at purebred.
 */
#pragma once

#include "domain/models/enum_names.h"

KESTOVA_ENUM(BreedKind, purebred, mixedOrDesignerCross);
