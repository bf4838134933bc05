#pragma once

#include "domain/genetics/pedigree_node.h"

// The coefficient of inbreeding of the node's cat from its own loaded pedigree.
double calculateBasicCoi(const PedigreeNode& node);
