/*
 * Crosses each sire test with each dam test: gene names are compared by key, the patterns
 * reconciled, and the pair handed to calculateOffspringOutcome. A pair that fails one of these
 * steps is skipped without stopping the rest. Repeated tests are not merged, so two sire tests and
 * one dam test of a gene can give two matches.
 */
#include "domain/genetics/match_genetic_tests.h"

#include "domain/genetics/calculate_offspring_outcome.h"

#include <optional>

namespace {

QString geneKey(const QString& geneName)
{
    return geneName.trimmed().toLower();
}

// A pattern known on one side only is taken for both; two different known patterns do not pair.
std::optional<GeneticInheritancePattern> pairPattern(GeneticInheritancePattern sire, GeneticInheritancePattern dam)
{
    // Also covers two unknown patterns, for which calculateOffspringOutcome then gives no outcome.
    if (sire == dam)
        return sire;
    if (sire == GeneticInheritancePattern::unknownOrComplex)
        return dam;
    if (dam == GeneticInheritancePattern::unknownOrComplex)
        return sire;
    return std::nullopt;
}

} // namespace

QList<GeneticMatch> matchGeneticTests(const QList<GeneticTest>& sireTests, const QList<GeneticTest>& damTests)
{
    QList<GeneticMatch> matches;
    for (const GeneticTest& sireTest : sireTests) {
        const QString key = geneKey(sireTest.geneName);
        // Without this, tests with blank gene names would match each other.
        if (key.isEmpty())
            continue;
        for (const GeneticTest& damTest : damTests) {
            if (geneKey(damTest.geneName) != key)
                continue;
            const auto pattern = pairPattern(sireTest.inheritancePattern, damTest.inheritancePattern);
            if (!pattern)
                continue;
            // The dam's result goes first. Both results have the same type, so a swap would
            // compile and change X-linked outcomes.
            auto outcome = calculateOffspringOutcome(damTest.result, *pattern, sireTest.result);
            if (!outcome)
                continue;
            matches.append(GeneticMatch(sireTest.diseaseOrTraitName, std::move(*outcome)));
        }
    }
    return matches;
}
