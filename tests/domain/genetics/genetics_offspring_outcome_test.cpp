/*
 * Checks calculateOffspringOutcome, which splits the alleles of a dam and a sire into separate
 * outcome lists for sons and daughters. Outcomes are rendered as text, so a case compares
 * statuses, probabilities and their order in one string. Parent results that do not determine
 * alleles, and an unknown pattern, must yield no outcome at all.
 */
#include "domain/genetics/calculate_offspring_outcome.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using R = GeneticResultStatus;
using P = GeneticInheritancePattern;

// "clear 0.25, carrier 0.5": the entries in their order.
std::string text(const GeneticCrossResult::Outcome& outcome)
{
    // Statuses index enumNames directly. QString::number writes 1.0 as "1", which is why a certain
    // outcome reads "carrier 1".
    QStringList parts;
    for (const auto& [status, p] : outcome)
        parts.append(enumNames<GeneticResultStatus>().at(int(status)) + QLatin1Char(' ') + QString::number(p));
    return parts.join(QStringLiteral(", ")).toStdString();
}

struct CrossCase {
    R dam;
    P pattern;
    R sire;
    std::string sons;
    std::string daughters;
};

TEST(OffspringOutcome, SplitsTheParentsAllelesBySex)
{
    // With a dominant pattern one copy is enough, so two carriers give 0.25 clear and 0.5 + 0.25 =
    // 0.75 affected. With an X-linked pattern a son gets his X from the dam alone: an affected
    // sire and a clear dam give clear sons and carrier daughters.
    const std::vector<CrossCase> cases = {
        {R::carrier, P::autosomalRecessive, R::carrier, "clear 0.25, carrier 0.5, affected 0.25",
         "clear 0.25, carrier 0.5, affected 0.25"},
        {R::affected, P::autosomalRecessive, R::clear, "carrier 1", "carrier 1"},
        {R::clear, P::autosomalRecessive, R::clear, "clear 1", "clear 1"},
        {R::carrier, P::autosomalRecessive, R::affected, "carrier 0.5, affected 0.5", "carrier 0.5, affected 0.5"},
        {R::carrier, P::autosomalDominant, R::clear, "clear 0.5, affected 0.5", "clear 0.5, affected 0.5"},
        {R::carrier, P::autosomalDominant, R::carrier, "clear 0.25, affected 0.75", "clear 0.25, affected 0.75"},
        {R::clear, P::autosomalDominant, R::affected, "affected 1", "affected 1"},
        {R::carrier, P::xLinkedRecessive, R::clear, "clear 0.5, affected 0.5", "clear 0.5, carrier 0.5"},
        {R::carrier, P::xLinkedRecessive, R::affected, "clear 0.5, affected 0.5", "carrier 0.5, affected 0.5"},
        {R::clear, P::xLinkedRecessive, R::affected, "clear 1", "carrier 1"},
        {R::affected, P::xLinkedRecessive, R::clear, "affected 1", "carrier 1"},
    };
    for (const CrossCase& cc : cases) {
        SCOPED_TRACE(enumNames<R>().at(int(cc.dam)).toStdString() + " dam, "
                     + enumNames<P>().at(int(cc.pattern)).toStdString() + ", "
                     + enumNames<R>().at(int(cc.sire)).toStdString() + " sire");
        const auto outcome = calculateOffspringOutcome(cc.dam, cc.pattern, cc.sire);
        // Stops the test before an empty optional would be dereferenced.
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(text(outcome->sons()), cc.sons);
        EXPECT_EQ(text(outcome->daughters()), cc.daughters);
    }
}

TEST(OffspringOutcome, AbsentWithoutAllelesOrPattern)
{
    // A male has a single X, so "carrier" does not describe an X-linked sire and gives no outcome,
    // although it does for a dam.
    const std::vector<std::tuple<R, P, R>> cases = {
        {R::carrier, P::unknownOrComplex, R::carrier},
        {R::notTested, P::autosomalRecessive, R::clear},
        {R::notTested, P::xLinkedRecessive, R::clear},
        {R::atRisk, P::autosomalDominant, R::clear},
        {R::unknown, P::autosomalRecessive, R::carrier},
        {R::clear, P::autosomalRecessive, R::notTested},
        {R::clear, P::autosomalDominant, R::atRisk},
        {R::carrier, P::xLinkedRecessive, R::carrier},
        {R::carrier, P::xLinkedRecessive, R::unknown},
    };
    for (const auto& [dam, pattern, sire] : cases)
        EXPECT_FALSE(calculateOffspringOutcome(dam, pattern, sire).has_value())
            << enumNames<R>().at(int(dam)).toStdString() << " dam, " << enumNames<R>().at(int(sire)).toStdString()
            << " sire";
}

TEST(OffspringOutcome, ProbabilityOfAStatusThatDoesNotOccurIsZero)
{
    const auto outcome = calculateOffspringOutcome(R::affected, P::autosomalRecessive, R::clear);
    ASSERT_TRUE(outcome.has_value());
    // Each kitten gets one affected and one clear allele, so carrier is certain and clear has no
    // entry in the list; probabilityOf reports the absent entry as zero.
    EXPECT_EQ(probabilityOf(outcome->sons(), R::carrier), 1.0);
    EXPECT_EQ(probabilityOf(outcome->sons(), R::clear), 0.0);
}

} // namespace
