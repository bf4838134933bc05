/*
 * Derives the three figures in one pass over each list, joining litters to kittens by litter id.
 */
#include "presentation/breeding/parts/cattery_counts.h"

#include <QSet>

CatteryCounts catteryCounts(const QList<BreedingRecord>& records, const QList<Litter>& litters,
                            const QList<Kitten>& kittens)
{
    CatteryCounts counts;
    for (const BreedingRecord& record : records)
        if (record.stage() != BreedingStage::kittened)
            ++counts.activeBreedings;

    QSet<QString> withKittens;
    QSet<QString> withOpenPlaces;
    for (const Kitten& kitten : kittens) {
        withKittens.insert(kitten.litterId);
        if (kitten.placementStatus == KittenPlacementStatus::available
            || kitten.placementStatus == KittenPlacementStatus::reserved)
            withOpenPlaces.insert(kitten.litterId);
        if (kitten.placementStatus == KittenPlacementStatus::available)
            ++counts.kittensAvailable;
    }

    QSet<QString> active;
    // Of three litters, one without kittens, one with a reserved kitten and one whose kittens are
    // neither available nor reserved, the first two count. Collecting ids in a set counts a
    // repeated litter once.
    for (const Litter& litter : litters)
        if (!withKittens.contains(litter.id) || withOpenPlaces.contains(litter.id))
            active.insert(litter.id);
    counts.activeLitters = static_cast<int>(active.size());
    return counts;
}
