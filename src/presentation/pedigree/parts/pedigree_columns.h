#pragma once

#include "domain/genetics/pedigree_tree.h"

#include <QList>

// The chart's columns: column 0 holds the root; column g holds 2^g slots, for every slot
// of column g - 1 its sire's slot and then its dam's. A slot without a cat (unknown
// parent, a link cut as a cycle, or below an empty slot) is null, so every ancestor
// stands level with the descendant it belongs to. There are generations + 1 columns,
// with generations taken from the tree and held to 0..kMaxGenerations. The pointers
// stay valid while the tree lives.
using PedigreeColumns = QList<QList<const PedigreeNode*>>;

inline constexpr int kMaxPedigreeGenerations = 6;

PedigreeColumns flattenByGeneration(const PedigreeTree& tree);
