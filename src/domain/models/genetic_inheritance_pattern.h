/*
 * Names how a tested gene is inherited; a new GeneticTest starts at unknownOrComplex.
 */
#pragma once

#include "domain/models/enum_names.h"

KESTOVA_ENUM(GeneticInheritancePattern,
             autosomalRecessive, autosomalDominant, xLinkedRecessive, unknownOrComplex);
