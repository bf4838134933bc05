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
// ancestor alone (Wright's rule): a pair whose lines share any other cat is a path already
// counted through that nearer cat. Ordered by the ancestor's first occurrence on the first
// side, then by first-side and second-side occurrence order.
QList<AncestorPathPair> independentPathPairs(const AncestorPaths& first, const AncestorPaths& second);
