/*
 * Treats the node's parents as the pairing, so a missing parent gives 0.
 */
#include "domain/genetics/calculate_basic_coi.h"

#include "domain/genetics/calculate_coi_for_parents.h"

double calculateBasicCoi(const PedigreeNode& node)
{
    return calculateCoiForParents(node.sire(), node.dam());
}
