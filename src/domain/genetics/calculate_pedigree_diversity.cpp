/*
 * Walks both parents' subtrees, counting each filled slot and collecting the ids in a set; the
 * start cat itself is left out. Six filled slots with one cat in two of them give 5 / 6.
 */
#include "domain/genetics/calculate_pedigree_diversity.h"

#include <QSet>

namespace {

void countSlots(const PedigreeNode* node, int& slotCount, QSet<QString>& ids)
{
    if (!node)
        return;
    ++slotCount;
    ids.insert(node->cat().id);
    countSlots(node->sire(), slotCount, ids);
    countSlots(node->dam(), slotCount, ids);
}

} // namespace

double calculatePedigreeDiversity(const PedigreeTree& tree)
{
    int slotCount = 0;
    QSet<QString> ids;
    countSlots(tree.root().sire(), slotCount, ids);
    countSlots(tree.root().dam(), slotCount, ids);
    if (slotCount == 0)
        return 1.0;
    return double(ids.size()) / double(slotCount);
}
