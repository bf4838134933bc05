#pragma once

#include "domain/genetics/pedigree_node.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One occurrence of a cat below a start cat, with the line of descent that leads to it.
struct AncestorPath {
    Cat cat;
    int depth = 0;
    // Ids from the start cat to this cat, both included.
    QStringList ids;
};

// Every occurrence of every cat in a subtree, grouped by cat id.
struct AncestorPaths {
    // Ids in the order first met in pre-order (node, sire's subtree, dam's subtree).
    QStringList order;
    QHash<QString, QList<AncestorPath>> byId;
};

// The occurrences of the subtree of start, which itself is at depth 0.
AncestorPaths collectAncestorPaths(const PedigreeNode& start);
