#pragma once

#include "domain/genetics/pedigree_tree.h"

// Distinct ancestors over ancestor slots of a tree: above 0 and at most 1; 1 without ancestors.
double calculatePedigreeDiversity(const PedigreeTree& tree);
