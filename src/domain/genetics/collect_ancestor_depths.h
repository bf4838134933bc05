#pragma once

#include "domain/genetics/pedigree_node.h"

#include <QHash>
#include <QList>
#include <QString>

// Adds one depth per occurrence in the node's subtree to depthsById, the node itself at
// startDepth, in pre-order.
void collectAncestorDepths(const PedigreeNode& node, int startDepth, QHash<QString, QList<int>>& depthsById);
