#pragma once

#include "domain/genetics/pedigree_node.h"

// The coefficient of inbreeding of a (planned) kitten of sire and dam, from their loaded
// pedigrees; 0 when either is absent.
double calculateCoiForParents(const PedigreeNode* sire, const PedigreeNode* dam);
