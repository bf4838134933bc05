/*
 * Sums 0.5^(a + b) over the independent path pairs and lists each pair as its own CommonAncestor,
 * so an ancestor reached by several lines appears several times.
 */
#include "domain/genetics/calculate_relatedness.h"

#include "domain/genetics/independent_path_pairs.h"

#include <algorithm>
#include <cmath>

RelatednessResult calculateRelatedness(const PedigreeNode& sireRoot, const PedigreeNode& damRoot)
{
    const AncestorPaths sireSide = collectAncestorPaths(sireRoot);
    const AncestorPaths damSide = collectAncestorPaths(damRoot);
    double coefficient = 0.0;
    QList<CommonAncestor> ancestors;
    for (const AncestorPathPair& pair : independentPathPairs(sireSide, damSide)) {
        // The exponent has no + 1, unlike the inbreeding formula: two shared parents at depths 1
        // and 1 give 0.25 + 0.25 = 0.5.
        coefficient += std::pow(0.5, pair.first.depth + pair.second.depth);
        // The cat as loaded last, that is on the dam's side.
        ancestors.append(CommonAncestor(damSide.byId.value(pair.ancestorId).last().cat, pair.first.depth,
                                        pair.second.depth));
    }
    // Stable, so pairs of equal total depth keep the order of independentPathPairs.
    std::stable_sort(ancestors.begin(), ancestors.end(), [](const CommonAncestor& a, const CommonAncestor& b) {
        return a.sireSideDepth() + a.damSideDepth() < b.sireSideDepth() + b.damSideDepth();
    });
    return RelatednessResult(coefficient, ancestors);
}
