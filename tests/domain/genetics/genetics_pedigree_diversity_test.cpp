/*
 * Loads small pedigrees and checks their diversity, the share of distinct cats among the ancestor
 * slots that are filled. The root does not count, and a tree without ancestors gives 1.0.
 */
#include "domain/genetics/build_pedigree_tree.h"
#include "domain/genetics/calculate_pedigree_diversity.h"
#include "lookup_cat_repository.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

Cat c(const char* id, const char* sire = nullptr, const char* dam = nullptr)
{
    auto link = [](const char* p) { return p ? std::optional<QString>(QString::fromLatin1(p)) : std::nullopt; };
    return pedigreeCat(QString::fromLatin1(id), link(sire), link(dam));
}

struct DiversityCase {
    const char* name;
    std::vector<Cat> cats;
    int generations;
    double diversity;
};

TEST(PedigreeDiversity, DistinctAncestorsOverAncestorSlots)
{
    // In the case with a shared grandfather the slots hold S, D, G, SD, G and DD, five cats in six
    // slots. A lone sire gives 1/1, since missing ancestors take no slot.
    const std::vector<DiversityCase> cases = {
        {"no recorded parents", {c("K")}, 3, 1.0},
        {"parents beyond the requested generations", {c("K", "S", "D"), c("S"), c("D")}, 0, 1.0},
        {"six different ancestors",
         {c("K", "S", "D"), c("S", "SS", "SD"), c("D", "DS", "DD"), c("SS"), c("SD"), c("DS"), c("DD")}, 2, 1.0},
        {"the sire's father is also the dam's father",
         {c("K", "S", "D"), c("S", "G", "SD"), c("D", "G", "DD"), c("G"), c("SD"), c("DD")}, 2, 5.0 / 6.0},
        {"full siblings as parents",
         {c("K", "S", "D"), c("S", "F", "M"), c("D", "F", "M"), c("F"), c("M")}, 2, 4.0 / 6.0},
        {"only a sire recorded", {c("K", "S"), c("S")}, 2, 1.0},
    };
    for (const DiversityCase& dc : cases) {
        SCOPED_TRACE(dc.name);
        LookupCatRepository repository;
        for (const Cat& cat : dc.cats)
            repository.add(cat);
        // The first cat of a case is the root, so it must stay in front.
        const QFuture<PedigreeTree> future = buildPedigreeTree(repository, dc.cats.front(), dc.generations);
        ASSERT_TRUE(waitUntilFinished(future));
        EXPECT_DOUBLE_EQ(calculatePedigreeDiversity(future.result()), dc.diversity);
    }
}

} // namespace
