/*
 * Names the assessment states of a welfare flag, with notAssessed as the fallback for unrecognised
 * names.
 */
#pragma once

#include "domain/models/enum_names.h"

KESTOVA_ENUM(WelfareFlagStatus,
             notAssessed, noConcernObserved, possibleConcern, confirmedConcern);
KESTOVA_ENUM_DEFAULT(WelfareFlagStatus, notAssessed);
