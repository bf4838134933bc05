/*
 * Names how strongly a health test is asked for, with additionalOptional as the fallback for
 * unrecognised names.
 */
#pragma once

#include "domain/models/enum_names.h"

KESTOVA_ENUM(RecommendedTestCategory,
             registryRequired, breedClubRecommended, additionalOptional);
KESTOVA_ENUM_DEFAULT(RecommendedTestCategory, additionalOptional);
