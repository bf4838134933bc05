/*
 * Builds small pedigrees in a LookupCatRepository and checks the inbreeding and relatedness
 * figures computed from them. The helpers turn asynchronous loads into plain values by waiting on
 * the future, so a test first stores its cats, then loads a sire tree and a dam tree, then hands
 * both roots to the calculations. The basic coefficient needs just the two trees, while the
 * advanced one goes back to the repository for the pedigrees of common ancestors, so the
 * repository must hold those cats too.
 */
#include "domain/genetics/build_pedigree_tree.h"
#include "domain/genetics/calculate_advanced_coi_for_parents.h"
#include "domain/genetics/calculate_basic_coi.h"
#include "domain/genetics/calculate_coi_for_parents.h"
#include "domain/genetics/calculate_relatedness.h"
#include "domain/genetics/collect_ancestor_depths.h"
#include "lookup_cat_repository.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A null parent pointer becomes an absent id, so c("G") is a founder and c("S", "G") has a sire
// but no dam.
Cat c(const char* id, const char* sire = nullptr, const char* dam = nullptr)
{
    auto link = [](const char* p) { return p ? std::optional<QString>(QString::fromLatin1(p)) : std::nullopt; };
    return pedigreeCat(QString::fromLatin1(id), link(sire), link(dam));
}

// Waits for the load to end and throws when it times out or fails, so a test stops there instead
// of reading a result that does not exist.
PedigreeTree loadTree(LookupCatRepository& repository, const QString& id, int generations = 6)
{
    const QFuture<PedigreeTree> future = buildPedigreeTree(repository, repository.cat(id), generations);
    if (!waitUntilFinished(future) || future.resultCount() != 1)
        throw std::runtime_error("pedigree did not load");
    return future.result();
}

double advancedCoi(LookupCatRepository& repository, const PedigreeTree& sire, const PedigreeTree& dam)
{
    // The dam goes first in this call, whereas calculateCoiForParents and calculateRelatedness get
    // the sire first.
    const QFuture<double> future = calculateAdvancedCoiForParents(repository, dam.root(), sire.root());
    if (!waitUntilFinished(future) || future.resultCount() != 1)
        throw std::runtime_error("advanced coefficient did not finish");
    return future.result();
}

// "F 1/1, M 1/1": each common ancestor with its depths on the sire's and the dam's side.
std::string ancestorsOf(const RelatednessResult& result)
{
    QStringList out;
    for (const CommonAncestor& a : result.commonAncestors())
        out.append(QStringLiteral("%1 %2/%3").arg(a.cat().id).arg(a.sireSideDepth()).arg(a.damSideDepth()));
    return out.join(QStringLiteral(", ")).toStdString();
}

struct PairingCase {
    const char* name;
    std::vector<Cat> cats;
    const char* sire;
    const char* dam;
    double coi;
    // Twice the coefficient in each row, for example 0.5 against 0.25 for full siblings.
    double relatedness;
    // Differs from coi when a common ancestor is itself inbred: X, born of full siblings, has
    // 0.25, so its share of 0.125 grows by 1.25 to 0.15625.
    double advancedCoi;
    std::string commonAncestors;
};

// Founders (cats without recorded parents) are unrelated and not inbred.
std::vector<PairingCase> pairingCases()
{
    // A common ancestor at depths s and d adds 0.5^(s + d + 1) to the basic coefficient. Full
    // siblings get 0.125 from each parent, 0.25 in all. When those parents are full siblings too,
    // G and H add two paths of 1/32 each, which gives 0.25 + 4/32 = 0.375. Paths that run through
    // P on both sides, or through Q on both, already meet there, so G is listed twice and not four
    // times.
    return {
        {"full siblings with their four grandparents recorded",
         {c("GF1"), c("GM1"), c("GF2"), c("GM2"), c("F", "GF1", "GM1"), c("M", "GF2", "GM2"), c("S", "F", "M"),
          c("D", "F", "M")},
         "S", "D", 0.25, 0.5, 0.25, "F 1/1, M 1/1"},
        {"half-siblings whose shared sire has recorded parents",
         {c("P1"), c("P2"), c("X", "P1", "P2"), c("M1"), c("M2"), c("S", "X", "M1"), c("D", "X", "M2")},
         "S", "D", 0.125, 0.25, 0.125, "X 1/1"},
        {"half-siblings whose shared sire has no recorded parents",
         {c("X"), c("M1"), c("M2"), c("S", "X", "M1"), c("D", "X", "M2")},
         "S", "D", 0.125, 0.25, 0.125, "X 1/1"},
        {"sire with his own daughter, the sire's parents recorded",
         {c("P1"), c("P2"), c("S", "P1", "P2"), c("M"), c("D", "S", "M")},
         "S", "D", 0.25, 0.5, 0.25, "S 0/1"},
        {"sire with his own daughter, the sire's parents unrecorded",
         {c("S"), c("M"), c("D", "S", "M")},
         "S", "D", 0.25, 0.5, 0.25, "S 0/1"},
        {"the same cat as sire and dam",
         {c("P1"), c("P2"), c("X", "P1", "P2")},
         "X", "X", 0.5, 1.0, 0.5, "X 0/0"},
        {"full siblings whose parents were full siblings",
         {c("G"), c("H"), c("P", "G", "H"), c("Q", "G", "H"), c("S", "P", "Q"), c("D", "P", "Q")},
         "S", "D", 0.375, 0.75, 0.375,
         "P 1/1, Q 1/1, G 2/2, G 2/2, H 2/2, H 2/2"},
        {"half-siblings whose shared sire is himself the kitten of full siblings",
         {c("G"), c("H"), c("F1", "G", "H"), c("F2", "G", "H"), c("X", "F1", "F2"), c("M1"), c("M2"),
          c("S", "X", "M1"), c("D", "X", "M2")},
         "S", "D", 0.125, 0.25, 0.125 * 1.25, "X 1/1"},
        {"unrelated cats",
         {c("P1"), c("P2"), c("M1"), c("M2"), c("S", "P1", "P2"), c("D", "M1", "M2")},
         "S", "D", 0.0, 0.0, 0.0, ""},
    };
}

TEST(Inbreeding, CountsOnlyPathsThatMeetInTheCommonAncestorAlone)
{
    for (const PairingCase& pc : pairingCases()) {
        SCOPED_TRACE(pc.name);
        // A new repository per case keeps cats with reused ids, such as S and D, from leaking into
        // the next case.
        LookupCatRepository repository;
        for (const Cat& cat : pc.cats)
            repository.add(cat);
        const PedigreeTree sire = loadTree(repository, QString::fromLatin1(pc.sire));
        const PedigreeTree dam = loadTree(repository, QString::fromLatin1(pc.dam));

        EXPECT_DOUBLE_EQ(calculateCoiForParents(&sire.root(), &dam.root()), pc.coi);
        const RelatednessResult relatedness = calculateRelatedness(sire.root(), dam.root());
        EXPECT_DOUBLE_EQ(relatedness.coefficient(), pc.relatedness);
        EXPECT_EQ(ancestorsOf(relatedness), pc.commonAncestors);
        EXPECT_DOUBLE_EQ(advancedCoi(repository, sire, dam), pc.advancedCoi);

        // The kitten's own pedigree gives the same coefficient.
        const Cat kitten = pedigreeCat(QStringLiteral("kitten"), sire.root().cat().id, dam.root().cat().id);
        repository.add(kitten);
        // The kitten stands one generation below its parents, so 7 generations from it reach as
        // far back as the 6 loaded for each parent.
        EXPECT_DOUBLE_EQ(calculateBasicCoi(loadTree(repository, kitten.id, 7).root()), pc.coi);
    }
}

TEST(Inbreeding, AbsentParentGivesZero)
{
    const PedigreeNode cat(pedigreeCat(QStringLiteral("X")), 0, nullptr, nullptr, false);
    EXPECT_EQ(calculateCoiForParents(nullptr, &cat), 0.0);
    EXPECT_EQ(calculateCoiForParents(&cat, nullptr), 0.0);
    EXPECT_EQ(calculateCoiForParents(nullptr, nullptr), 0.0);
    EXPECT_EQ(calculateBasicCoi(cat), 0.0);
}

// Generation after generation of full-sibling matings from two founders. The exact
// inbreeding of the line is 1/4, 3/8, 1/2, 19/32, 43/64; the basic coefficient leaves out the
// ancestors' own inbreeding and the advanced one adds it back as far as their pedigrees go,
// so neither may pass it.
TEST(Inbreeding, RepeatedFullSiblingMating)
{
    // Row g - 1 belongs to the kittens of Sg and Dg. Basic follows 1/2 - 1/2^(g + 1), for example
    // 0.4375 for g = 3. Advanced equals exact up to the fourth row and falls short in the fifth,
    // 42/64 against 43/64.
    const struct {
        double basic;
        double advanced;
        double exact;
    } generations[] = {
        {0.25, 0.25, 0.25},
        {0.375, 0.375, 0.375},
        {0.4375, 0.5, 0.5},
        {0.46875, 0.59375, 19.0 / 32},
        {0.484375, 0.65625, 43.0 / 64},
    };
    LookupCatRepository repository;
    repository.add(c("S0"));
    repository.add(c("D0"));
    for (int g = 1; g <= 5; ++g) {
        SCOPED_TRACE(g);
        const auto& expected = generations[g - 1];
        const QString sire = QStringLiteral("S%1").arg(g), dam = QStringLiteral("D%1").arg(g);
        const QString sireParent = QStringLiteral("S%1").arg(g - 1), damParent = QStringLiteral("D%1").arg(g - 1);
        repository.add(pedigreeCat(sire, sireParent, damParent));
        repository.add(pedigreeCat(dam, sireParent, damParent));
        const PedigreeTree sireTree = loadTree(repository, sire);
        const PedigreeTree damTree = loadTree(repository, dam);
        const double coi = calculateCoiForParents(&sireTree.root(), &damTree.root());
        const double advanced = advancedCoi(repository, sireTree, damTree);
        EXPECT_DOUBLE_EQ(coi, expected.basic);
        EXPECT_DOUBLE_EQ(advanced, expected.advanced);
        EXPECT_LE(advanced, expected.exact + 1e-12);
        EXPECT_DOUBLE_EQ(calculateRelatedness(sireTree.root(), damTree.root()).coefficient(), 2 * coi);
    }
}

TEST(AdvancedInbreeding, LoadsOnlyAncestorsWhosePathsCount)
{
    // X is the one common ancestor that counts; his parents are common too, but only through him.
    LookupCatRepository repository;
    for (const Cat& cat : {c("G1"), c("G2"), c("P1", "G1", "G2"), c("P2"), c("X", "P1", "P2"), c("M1"), c("M2"),
                           c("S", "X", "M1"), c("D", "X", "M2")})
        repository.add(cat);
    const PedigreeTree sire = loadTree(repository, QStringLiteral("S"));
    const PedigreeTree dam = loadTree(repository, QStringLiteral("D"));
    // Loading the two trees has already recorded lookups; clearing them leaves those made by the
    // advanced calculation.
    repository.clearLookups();
    EXPECT_DOUBLE_EQ(advancedCoi(repository, sire, dam), 0.125);
    // The pedigree of X starts from the cat in hand, so X is not looked up again. The order is
    // depth first with the sire before the dam: P1, then his parents, then P2.
    EXPECT_EQ(repository.lookups().join(' ').toStdString(), "P1 G1 G2 P2");
}

TEST(AdvancedInbreeding, FailsWhenAnAncestorsPedigreeCannotBeLoaded)
{
    LookupCatRepository repository;
    for (const Cat& cat : {c("P1"), c("X", "P1"), c("S", "X"), c("D", "X")})
        repository.add(cat);
    const PedigreeTree sire = loadTree(repository, QStringLiteral("S"));
    const PedigreeTree dam = loadTree(repository, QStringLiteral("D"));
    // Set after both trees are loaded, so the failure first hits when the pedigree of X is loaded
    // for his own inbreeding.
    repository.failLookupOf(QStringLiteral("P1"));
    const QFuture<double> future = calculateAdvancedCoiForParents(repository, dam.root(), sire.root());
    ASSERT_TRUE(waitUntilFinished(future));
    EXPECT_EQ(future.resultCount(), 0);
    // waitForFinished rethrows the stored exception; it is called on a copy because the future is
    // const, and copies share one state.
    EXPECT_THROW(QFuture<double>(future).waitForFinished(), std::runtime_error);
}

TEST(AncestorDepths, ListsEveryOccurrenceFromTheStartDepth)
{
    LookupCatRepository repository;
    for (const Cat& cat : {c("G"), c("S", "G"), c("D", "G"), c("K", "S", "D")})
        repository.add(cat);
    const PedigreeTree tree = loadTree(repository, QStringLiteral("K"), 2);
    // G starts with a 7 to show that depths are appended to what the hash already holds. From
    // start depth 3, K is at 3, its parents at 4 and G at 5, once through each parent.
    QHash<QString, QList<int>> depths{{QStringLiteral("G"), {7}}};
    collectAncestorDepths(tree.root(), 3, depths);
    EXPECT_EQ(depths.value(QStringLiteral("K")), (QList<int>{3}));
    EXPECT_EQ(depths.value(QStringLiteral("S")), (QList<int>{4}));
    EXPECT_EQ(depths.value(QStringLiteral("D")), (QList<int>{4}));
    EXPECT_EQ(depths.value(QStringLiteral("G")), (QList<int>{7, 5, 5}));
}

} // namespace
