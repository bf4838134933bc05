/*
 * Checks how buildPedigreeTree loads a pedigree through asynchronous lookups and what tree comes
 * out. A table case gives the stored cats, and shape writes the finished tree as one string, so
 * structure, missing parents and duplicate flags are compared together. The recorded lookups pin
 * the loading order. Further tests cover a load that must not block, a lookup that fails, and a
 * program that ends in the middle of a load, which needs a child process.
 */
#include "domain/genetics/build_pedigree_tree.h"
#include "lookup_cat_repository.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <vector>

namespace {

// "K(S(SS,SD),D)" : a node, then (sire,dam) when it has either; "-" an absent parent,
// "*" a node flagged as duplicate.
QString shape(const PedigreeNode* node)
{
    if (!node)
        return QStringLiteral("-");
    QString out = node->cat().id + (node->isDuplicate() ? QStringLiteral("*") : QString());
    // A single missing parent is written as "-", but a node without both gets no brackets, so a
    // leaf stays a bare id.
    if (node->sire() || node->dam())
        out += QLatin1Char('(') + shape(node->sire()) + QLatin1Char(',') + shape(node->dam()) + QLatin1Char(')');
    return out;
}

bool depthsFollowGenerations(const PedigreeNode* node, int depth)
{
    if (!node)
        return true;
    return node->depth() == depth && depthsFollowGenerations(node->sire(), depth + 1)
        && depthsFollowGenerations(node->dam(), depth + 1);
}

struct TreeCase {
    const char* name;
    std::vector<Cat> cats;
    int generations;
    QString shape;
    // Set when a parent is missing above the last requested generation. K without parents is
    // complete for 0 generations and incomplete for 1.
    bool incomplete;
    QStringList lookups;
};

Cat c(const char* id, std::optional<QString> sire = std::nullopt, std::optional<QString> dam = std::nullopt)
{
    return pedigreeCat(QString::fromLatin1(id), sire, dam);
}

const QString S = QStringLiteral("S"), D = QStringLiteral("D"), K = QStringLiteral("K"), G = QStringLiteral("G");

std::vector<TreeCase> treeCases()
{
    // SS has a recorded sire, SSS, who lies beyond the second generation: he is neither looked up
    // nor counted as missing.
    const std::vector<Cat> twoFullGenerations = {
        c("K", S, D), c("S", QStringLiteral("SS"), QStringLiteral("SD")), c("D", QStringLiteral("DS"), QStringLiteral("DD")),
        c("SS", QStringLiteral("SSS")), c("SD"), c("DS"), c("DD"), c("SSS")};
    // A parent that is already on the line back to the root cat is dropped without a lookup, which
    // ends loops: A has sire B, whose sire A is left out. The same cat on two separate lines is
    // kept, looked up for each slot and flagged in both, as G is.
    return {
        {"no parents, no generations", {c("K")}, 0, "K", false, {}},
        {"no parents, one generation", {c("K")}, 1, "K", true, {}},
        {"no parents, three generations", {c("K")}, 3, "K", true, {}},
        {"parents recorded, no generations", {c("K", S, D), c("S"), c("D")}, 0, "K", false, {}},
        {"sire id names no stored cat", {c("K", QStringLiteral("X"), D), c("D")}, 1, "K(-,D)", true, {"X", "D"}},
        {"cat recorded as its own sire", {c("K", K, D), c("D")}, 2, "K(-,D)", true, {"D"}},
        {"loop through the sire's line", {c("A", QStringLiteral("B")), c("B", QStringLiteral("A"))}, 3, "A(B,-)", true, {"B"}},
        {"two full generations stop at the last", twoFullGenerations, 2, "K(S(SS,SD),D(DS,DD))", false,
         {"S", "SS", "SD", "D", "DS", "DD"}},
        {"grandfather on both sides is flagged twice",
         {c("K", S, D), c("S", G, QStringLiteral("SD")), c("D", G, QStringLiteral("DD")), c("G"), c("SD"), c("DD")}, 2,
         "K(S(G*,SD),D(G*,DD))", false, {"S", "G", "SD", "D", "G", "DD"}},
        {"sire also the dam's father",
         {c("K", S, D), c("S", QStringLiteral("SS"), QStringLiteral("SD")), c("D", S, QStringLiteral("DD")), c("SS"), c("SD"),
          c("DD")},
         2, "K(S*(SS,SD),D(S*,DD))", false, {"S", "SS", "SD", "D", "S", "DD"}},
        {"missing dam above the last generation", {c("K", S, D), c("S", QStringLiteral("SS")), c("D", QStringLiteral("DS"), QStringLiteral("DD")), c("SS"), c("DS"), c("DD")}, 2,
         "K(S(SS,-),D(DS,DD))", true, {"S", "SS", "D", "DS", "DD"}},
    };
}

// The parameter sets when lookups are answered; both timings must give the same trees and the same
// lookup order.
class PedigreeTreeLoading : public ::testing::TestWithParam<LookupCatRepository::Answer> {};

TEST_P(PedigreeTreeLoading, BuildsGuardedFlaggedTrees)
{
    for (const TreeCase& tc : treeCases()) {
        SCOPED_TRACE(tc.name);
        LookupCatRepository repository(GetParam());
        for (const Cat& cat : tc.cats)
            repository.add(cat);
        // The root comes from cat(), which records nothing, so lookups() holds the requests for
        // ancestors alone.
        const QFuture<PedigreeTree> future =
            buildPedigreeTree(repository, repository.cat(tc.cats.front().id), tc.generations);
        ASSERT_TRUE(waitUntilFinished(future));
        ASSERT_EQ(future.resultCount(), 1);
        const PedigreeTree tree = future.result();
        EXPECT_EQ(shape(&tree.root()).toStdString(), tc.shape.toStdString());
        EXPECT_EQ(tree.isIncomplete(), tc.incomplete);
        EXPECT_EQ(tree.generations(), tc.generations);
        EXPECT_EQ(repository.lookups().join(' ').toStdString(), tc.lookups.join(' ').toStdString());
        EXPECT_TRUE(depthsFollowGenerations(&tree.root(), 0));
    }
}

// GoogleTest does not accept spaces in test names, so the names are spelled out here instead of
// reusing the text of PrintTo.
INSTANTIATE_TEST_SUITE_P(AnswerTiming, PedigreeTreeLoading,
                         ::testing::Values(LookupCatRepository::Answer::later, LookupCatRepository::Answer::atOnce),
                         [](const auto& info) {
                             return info.param == LookupCatRepository::Answer::later ? "AnswersLater" : "AnswersAtOnce";
                         });

TEST(PedigreeTreeLoading, DoesNotWaitForTheRepository)
{
    LookupCatRepository repository;
    repository.add(pedigreeCat(S));
    const QFuture<PedigreeTree> future = buildPedigreeTree(repository, pedigreeCat(K, S), 1);
    // No event has been processed yet, so the queued answer for S cannot have arrived; a load that
    // waited for it here would block the thread that has to deliver it.
    EXPECT_FALSE(future.isFinished());
    ASSERT_TRUE(waitUntilFinished(future));
    EXPECT_EQ(shape(&future.result().root()).toStdString(), "K(S,-)");
}

TEST(PedigreeTreeLoading, FailsWithTheLookupFailureAndStopsLoading)
{
    for (auto answer : {LookupCatRepository::Answer::later, LookupCatRepository::Answer::atOnce}) {
        LookupCatRepository repository(answer);
        repository.add(pedigreeCat(S, QStringLiteral("SS")));
        repository.add(pedigreeCat(QStringLiteral("SS")));
        repository.add(pedigreeCat(D));
        repository.failLookupOf(QStringLiteral("SS"));
        const QFuture<PedigreeTree> future = buildPedigreeTree(repository, pedigreeCat(K, S, D), 3);
        ASSERT_TRUE(waitUntilFinished(future));
        EXPECT_EQ(future.resultCount(), 0);
        try {
            QFuture<PedigreeTree>(future).waitForFinished();
            ADD_FAILURE() << "the failure was not passed on";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "disk I/O error");
        }
        // The sire's line is loaded first: S is found, SS fails, and D is not asked for although
        // it is stored.
        EXPECT_EQ(repository.lookups().join(' ').toStdString(), "S SS");
    }
}


const char* const kQueuedStepChild = "KESTOVA_PEDIGREE_QUEUED_STEP_CHILD";

// Runs this same test program again with a filter for one test, because whether a process ends
// properly has to be observed from outside it.
TEST(PedigreeTreeLoading, TheProgramEndsWhileALoadIsUnderWay)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Unlocks the child test, which skips itself in a normal run where the variable is not set.
    environment.insert(QString::fromLatin1(kQueuedStepChild), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PedigreeTreeLoadingChild.EndsWithAStepStillQueued")});
    ASSERT_TRUE(child.waitForStarted(10000));
    const bool ended = child.waitForFinished(60000);
    if (!ended) {
        // The second wait lets the killed process end before its output is read and child is
        // destroyed.
        child.kill();
        child.waitForFinished();
    }
    ASSERT_TRUE(ended) << "the program did not end: " << child.readAll().toStdString();
    // Tells a crash on the way out from a plain nonzero exit code.
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
}

TEST(PedigreeTreeLoadingChild, EndsWithAStepStillQueued)
{
    if (qEnvironmentVariableIsEmpty(kQueuedStepChild))
        GTEST_SKIP() << "runs only as the child process of the ending test";
    // Answered at once, the first lookup queues the next step; the program then ends
    // without running it. The repository outlives the application object.
    static LookupCatRepository repository(LookupCatRepository::Answer::atOnce);
    repository.add(pedigreeCat(S));
    // The returned future is dropped and no events are processed here, so the load is still under
    // way when the test body ends.
    buildPedigreeTree(repository, pedigreeCat(K, S, D), 3);
}

} // namespace
