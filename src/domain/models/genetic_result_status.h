/*
 * Names test outcomes; a new GeneticTest starts at unknown, which is distinct from notTested.
 */
#pragma once

#include "domain/models/enum_names.h"

KESTOVA_ENUM(GeneticResultStatus, clear, carrier, affected, atRisk, unknown, notTested);
