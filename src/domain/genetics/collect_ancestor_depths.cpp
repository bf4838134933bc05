/*
 * Recurses into the sire before the dam and appends to lists already in the hash, so calls for
 * several trees add up.
 */
#include "domain/genetics/collect_ancestor_depths.h"

void collectAncestorDepths(const PedigreeNode& node, int startDepth, QHash<QString, QList<int>>& depthsById)
{
    depthsById[node.cat().id].append(startDepth);
    if (const PedigreeNode* sire = node.sire())
        collectAncestorDepths(*sire, startDepth + 1, depthsById);
    if (const PedigreeNode* dam = node.dam())
        collectAncestorDepths(*dam, startDepth + 1, depthsById);
}
