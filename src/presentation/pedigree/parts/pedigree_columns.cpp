#include "presentation/pedigree/parts/pedigree_columns.h"

#include <algorithm>

PedigreeColumns flattenByGeneration(const PedigreeTree& tree)
{
    const int generations = std::clamp(tree.generations(), 0, kMaxPedigreeGenerations);
    PedigreeColumns columns;
    columns.reserve(generations + 1);
    columns.append({&tree.root()});
    // Column by column from the one before, never by following links without end: a
    // recorded cycle can at most fill the fixed number of slots.
    for (int g = 1; g <= generations; ++g) {
        const QList<const PedigreeNode*>& previous = columns.last();
        QList<const PedigreeNode*> column;
        column.reserve(previous.size() * 2);
        for (const PedigreeNode* child : previous) {
            column.append(child ? child->sire() : nullptr);
            column.append(child ? child->dam() : nullptr);
        }
        columns.append(std::move(column));
    }
    return columns;
}
