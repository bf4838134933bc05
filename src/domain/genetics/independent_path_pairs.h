#pragma once

#include "domain/genetics/ancestor_path.h"

#include <QList>

// One line of descent from each of two cats to the same ancestor.
struct AncestorPathPair {
    QString ancestorId;
    AncestorPath first;
    AncestorPath second;
};

// The pairs of occurrences of a common ancestor whose two lines of descent meet in that
// ancestor alone, as Wright's path rule requires: lines that share another cat would join
// into a path through that cat twice. Ordered by the ancestor's first occurrence on the first
// side, then by first-side and second-side occurrence order.
QList<AncestorPathPair> independentPathPairs(const AncestorPaths& first, const AncestorPaths& second);
