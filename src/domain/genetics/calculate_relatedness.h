#pragma once

#include "domain/genetics/pedigree_node.h"
#include "domain/genetics/relatedness_result.h"

// The coefficient of relationship of the start cats of two pedigrees, with the ancestor
// pairs that make it up, nearest first.
RelatednessResult calculateRelatedness(const PedigreeNode& sireRoot, const PedigreeNode& damRoot);
