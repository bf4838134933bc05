/*
 * Works out a Punnett square for one gene: the parents' results become alleles, the combinations
 * are walked with equal weight, and add merges those that lead to the same status. X-linked
 * recessive pairings get separate outcomes for sons and daughters; the other known patterns give
 * both sexes the same one.
 */
#include "domain/genetics/calculate_offspring_outcome.h"

#include <QList>

namespace {

// true stands for the mutant allele, false for the normal one.
std::optional<QList<bool>> twoAlleles(GeneticResultStatus status)
{
    switch (status) {
    case GeneticResultStatus::clear:
        return QList<bool>{false, false};
    case GeneticResultStatus::carrier:
        return QList<bool>{false, true};
    case GeneticResultStatus::affected:
        return QList<bool>{true, true};
    default:
        return std::nullopt;
    }
}

// A male has one X: only clear and affected tell his allele.
std::optional<bool> xLinkedSireAllele(GeneticResultStatus status)
{
    switch (status) {
    case GeneticResultStatus::clear:
        return false;
    case GeneticResultStatus::affected:
        return true;
    default:
        return std::nullopt;
    }
}

// Keeps one entry per status, which lets probabilityOf stop at the first hit.
void add(GeneticCrossResult::Outcome& outcome, GeneticResultStatus status, double p)
{
    for (auto& entry : outcome) {
        if (entry.first == status) {
            entry.second += p;
            return;
        }
    }
    outcome.append({status, p});
}

// One normal allele is enough to keep the cat from being affected, so a single mutant allele makes
// a carrier.
GeneticResultStatus recessiveStatus(int mutantCount)
{
    if (mutantCount == 0)
        return GeneticResultStatus::clear;
    return mutantCount == 1 ? GeneticResultStatus::carrier : GeneticResultStatus::affected;
}

} // namespace

std::optional<GeneticCrossResult> calculateOffspringOutcome(GeneticResultStatus dam,
                                                            GeneticInheritancePattern pattern,
                                                            GeneticResultStatus sire)
{
    if (pattern == GeneticInheritancePattern::unknownOrComplex)
        return std::nullopt;
    const auto damAlleles = twoAlleles(dam);
    if (!damAlleles)
        return std::nullopt;

    if (pattern == GeneticInheritancePattern::xLinkedRecessive) {
        const auto sireAllele = xLinkedSireAllele(sire);
        if (!sireAllele)
            return std::nullopt;
        // A son gets his X from the dam alone, so the sire's allele does not enter here; a
        // daughter gets one X from each parent.
        GeneticCrossResult::Outcome sons;
        for (bool m : *damAlleles)
            add(sons, m ? GeneticResultStatus::affected : GeneticResultStatus::clear, 0.5);
        GeneticCrossResult::Outcome daughters;
        // A carrier dam and an affected sire give 0 + 1 and 1 + 1 mutant alleles: half the
        // daughters are carriers, half are affected.
        for (bool m : *damAlleles)
            add(daughters, recessiveStatus(int(m) + int(*sireAllele)), 0.5);
        return GeneticCrossResult(sons, daughters);
    }

    const auto sireAlleles = twoAlleles(sire);
    if (!sireAlleles)
        return std::nullopt;
    const bool dominant = pattern == GeneticInheritancePattern::autosomalDominant;
    GeneticCrossResult::Outcome both;
    for (bool s : *sireAlleles) {
        for (bool d : *damAlleles) {
            const int mutants = int(s) + int(d);
            // Under a dominant pattern one mutant allele already means affected, so carrier does
            // not come out: a carrier and a clear parent give 0.5 clear and 0.5 affected.
            const GeneticResultStatus status =
                dominant ? (mutants == 0 ? GeneticResultStatus::clear : GeneticResultStatus::affected)
                         : recessiveStatus(mutants);
            // Each of the four combinations is equally likely. Two carriers under a recessive
            // pattern give 0.25 clear, 0.25 + 0.25 carrier and 0.25 affected.
            add(both, status, 0.25);
        }
    }
    return GeneticCrossResult(both, both);
}
