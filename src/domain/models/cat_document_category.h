/*
 * Sorts filed documents by subject; CatDocument starts at other.
 */
#pragma once

#include "domain/models/enum_names.h"

KESTOVA_ENUM(CatDocumentCategory, registration, health, pedigree, insurance, contract, other);
