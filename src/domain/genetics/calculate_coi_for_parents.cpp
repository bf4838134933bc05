/*
 * Applies Wright's path rule without correcting for inbred ancestors: each independent pair adds
 * 0.5^(a + b + 1), so two ancestors at depths 1 and 1 give 0.25.
 */
#include "domain/genetics/calculate_coi_for_parents.h"

#include "domain/genetics/independent_path_pairs.h"

#include <cmath>

double calculateCoiForParents(const PedigreeNode* sire, const PedigreeNode* dam)
{
    if (!sire || !dam)
        return 0.0;
    double coi = 0.0;
    for (const AncestorPathPair& pair : independentPathPairs(collectAncestorPaths(*sire), collectAncestorPaths(*dam)))
        coi += std::pow(0.5, pair.first.depth + pair.second.depth + 1);
    return coi;
}
