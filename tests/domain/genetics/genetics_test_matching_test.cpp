/*
 * Checks matchGeneticTests, which pairs the sire's tests with the dam's by gene and returns an
 * offspring outcome per usable pair. A case lists the tests of both sides and the expected matches
 * as one string, in which text joins the trait name, the sons' outcome and the daughters' outcome.
 */
#include "domain/genetics/match_genetic_tests.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using R = GeneticResultStatus;
using P = GeneticInheritancePattern;

GeneticTest test(const char* gene, const char* trait, P pattern, R result)
{
    GeneticTest t;
    t.geneName = QString::fromUtf8(gene);
    t.diseaseOrTraitName = QString::fromUtf8(trait);
    t.inheritancePattern = pattern;
    t.result = result;
    return t;
}

// "trait: son outcome | daughter outcome" per match.
std::string text(const QList<GeneticMatch>& matches)
{
    QStringList out;
    for (const GeneticMatch& m : matches) {
        // Entries keep their order and are joined by a comma without a space, unlike the "; "
        // between matches, so the expected strings must follow this form exactly.
        auto side = [](const GeneticCrossResult::Outcome& o) {
            QStringList parts;
            for (const auto& [status, p] : o)
                parts.append(enumNames<R>().at(int(status)) + QLatin1Char(' ') + QString::number(p));
            return parts.join(QLatin1Char(','));
        };
        out.append(m.traitName() + QStringLiteral(": ") + side(m.outcome().sons()) + QStringLiteral(" | ")
                   + side(m.outcome().daughters()));
    }
    return out.join(QStringLiteral("; ")).toStdString();
}

struct MatchCase {
    const char* name;
    // The sire comes first here and in the call to matchGeneticTests, and the order of tests
    // within the lists decides the order of the matches.
    QList<GeneticTest> sire;
    QList<GeneticTest> dam;
    std::string matches;
};

TEST(GeneticTestMatching, PairsTestsOfTheSameGene)
{
    // The trait name is taken from the sire's test: "Polycystic kidney disease" wins over the
    // dam's "PKD". A gene name that is blank after trimming pairs with nothing, not even another
    // blank one. An unknown pattern on one side yields to the known one on the other, while two
    // different known patterns rule the pair out. Two sire tests and two dam tests of CEP290 give
    // 2 x 2 = 4 matches, and GBE1 has no partner.
    const QList<MatchCase> cases = {
        {"gene names compared trimmed and in small letters",
         {test(" PKD1", "Polycystic kidney disease", P::autosomalDominant, R::clear)},
         {test("pkd1", "PKD", P::autosomalDominant, R::carrier)},
         "Polycystic kidney disease: clear 0.5,affected 0.5 | clear 0.5,affected 0.5"},
        {"blank gene name matches nothing",
         {test("  ", "Blank", P::autosomalRecessive, R::carrier)},
         {test("  ", "Blank", P::autosomalRecessive, R::carrier), test("", "Empty", P::autosomalRecessive, R::carrier)},
         ""},
        {"different known patterns give no match",
         {test("CEP290", "PRA", P::autosomalRecessive, R::carrier)},
         {test("CEP290", "PRA", P::autosomalDominant, R::carrier)},
         ""},
        {"a pattern known on the sire's side only is taken",
         {test("CEP290", "PRA", P::autosomalRecessive, R::carrier)},
         {test("CEP290", "PRA", P::unknownOrComplex, R::carrier)},
         "PRA: clear 0.25,carrier 0.5,affected 0.25 | clear 0.25,carrier 0.5,affected 0.25"},
        {"a pattern known on the dam's side only is taken",
         {test("F8", "Haemophilia A", P::unknownOrComplex, R::clear)},
         {test("F8", "Haemophilia", P::xLinkedRecessive, R::carrier)},
         "Haemophilia A: clear 0.5,affected 0.5 | clear 0.5,carrier 0.5"},
        {"both patterns unknown give no match",
         {test("HCM", "HCM", P::unknownOrComplex, R::clear)},
         {test("HCM", "HCM", P::unknownOrComplex, R::clear)},
         ""},
        {"a result without alleles gives no match",
         {test("PKDef", "Pyruvate kinase deficiency", P::autosomalRecessive, R::notTested)},
         {test("PKDef", "Pyruvate kinase deficiency", P::autosomalRecessive, R::carrier)},
         ""},
        {"every pair of tests of one gene counts, in sire then dam order",
         {test("CEP290", "PRA first", P::autosomalRecessive, R::clear),
          test("GBE1", "GSD IV", P::autosomalRecessive, R::carrier),
          test("cep290", "PRA second", P::autosomalRecessive, R::affected)},
         {test("CEP290", "dam one", P::autosomalRecessive, R::clear),
          test("CEP290 ", "dam two", P::autosomalRecessive, R::affected)},
         "PRA first: clear 1 | clear 1; PRA first: carrier 1 | carrier 1; "
         "PRA second: carrier 1 | carrier 1; PRA second: affected 1 | affected 1"},
        {"no tests on one side", {test("CEP290", "PRA", P::autosomalRecessive, R::clear)}, {}, ""},
    };
    for (const MatchCase& mc : cases) {
        SCOPED_TRACE(mc.name);
        EXPECT_EQ(text(matchGeneticTests(mc.sire, mc.dam)), mc.matches);
    }
}

} // namespace
