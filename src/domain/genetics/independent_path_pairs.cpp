/*
 * Joins two sets of ancestor paths: it walks the first side's ids in order, looks each up on the
 * second side, and tests every combination of their lines.
 */
#include "domain/genetics/independent_path_pairs.h"

#include <QSet>

namespace {

// Both lines end at the common ancestor; they may share nothing else.
bool meetOnlyAtAncestor(const AncestorPath& a, const AncestorPath& b)
{
    const QSet<QString> aIds(a.ids.cbegin(), a.ids.cend());
    int shared = 0;
    for (const QString& id : b.ids)
        if (aIds.contains(id))
            ++shared;
    // The 1 is the ancestor itself. Two lines that also run through the same parent count 2 and
    // are dropped.
    return shared == 1;
}

} // namespace

QList<AncestorPathPair> independentPathPairs(const AncestorPaths& first, const AncestorPaths& second)
{
    QList<AncestorPathPair> pairs;
    for (const QString& id : first.order) {
        const auto other = second.byId.constFind(id);
        if (other == second.byId.cend())
            continue;
        for (const AncestorPath& a : first.byId.value(id))
            for (const AncestorPath& b : *other)
                if (meetOnlyAtAncestor(a, b))
                    pairs.append(AncestorPathPair{id, a, b});
    }
    return pairs;
}
