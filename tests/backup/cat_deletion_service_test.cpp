/*
 * Exercises CatDeletionService over in-memory repositories: which breeding records and litters
 * computeImpact counts for a cat, and what deleteCat removes, rewrites or leaves alone. The
 * fixture gives the service and the FakeRecordBatchStore the same FakeRepositories, so a committed
 * job shows in the next lookup while a failed one must leave no trace. The batch store also
 * records the last batch and its number of writes, which lets tests check how the work was done as
 * well as its outcome. The lock is shared between fixture and service so that a test can hold it
 * first.
 */
#include "services/backup/data_operation_busy_error.h"
#include "services/cats/cat_deletion_service.h"

#include "await_future.h"
#include "fake_record_batch_store.h"
#include "record_differences.h"
#include "sample_records.h"

#include <gtest/gtest.h>

namespace {

// An empty parent means no link. The id doubles as the registered name.
Cat catWithParents(const QString& id, std::optional<QString> sire, std::optional<QString> dam)
{
    Cat c = fullCat(id);
    c.registeredName = id;
    c.sireId = std::move(sire);
    c.damId = std::move(dam);
    return c;
}

BreedingRecord breeding(const QString& id, const QString& sire, const QString& dam)
{
    BreedingRecord b = bareBreedingRecord(id);
    b.sireId = sire;
    b.damId = dam;
    return b;
}

Litter litter(const QString& id, const QString& dam, const QString& sire)
{
    Litter l = bareLitter(id);
    l.damId = dam;
    l.sireId = sire;
    return l;
}

HealthRecord healthFor(const QString& id, const QString& catId)
{
    HealthRecord h = fullHealthRecord(id);
    h.catId = catId;
    return h;
}

GeneticTest testFor(const QString& id, const QString& catId)
{
    GeneticTest g = fullGeneticTest(id);
    g.catId = catId;
    return g;
}

// Members are initialised in this order: the store keeps a reference to r, and the service is
// built from r, store and lock, so it has to come last.
struct CatDeletionTest : ::testing::Test {
    FakeRepositories r;
    FakeRecordBatchStore store{r};
    DataOperationLock lock;
    CatDeletionService service{r.cats, r.healthRecords, r.geneticTests, r.breedingRecords, r.litters, store, lock};

    std::optional<Cat> cat(const QString& id) { return r.cats.find(id); }
};

} // namespace

TEST_F(CatDeletionTest, ImpactCountsBreedingRecordsAndLittersNamingTheCatOnceEach)
{
    // b3 and l2 name "self" as both parents, yet each must count once, not twice. For "queen" the
    // expected counts are one breeding record (b1) and two litters (l1 and l3).
    r.breedingRecords.setRecords({breeding("b1", "tom", "queen"), breeding("b2", "tom", "other"),
                                  breeding("b3", "self", "self"), breeding("b4", "x", "y")});
    r.litters.setRecords({litter("l1", "queen", "tom"), litter("l2", "self", "self"), litter("l3", "queen", "x")});
    struct Case {
        const char* catId;
        int breedingRecords;
        int litters;
        bool blocked;
    };
    // "other" has one breeding record and no litter, which is already enough to block deletion.
    const Case cases[] = {
        {"tom", 2, 1, true},
        {"queen", 1, 2, true},
        {"other", 1, 0, true},
        {"self", 1, 1, true},
        {"nobody", 0, 0, false},
    };
    for (const Case& c : cases) {
        const CatDeletionImpact impact = awaitFuture(service.computeImpact(c.catId));
        EXPECT_EQ(impact.breedingRecordCount, c.breedingRecords) << c.catId;
        EXPECT_EQ(impact.litterCount, c.litters) << c.catId;
        EXPECT_EQ(impact.blocksDeletion(), c.blocked) << c.catId;
    }
}

TEST_F(CatDeletionTest, DeletesTheCatWithItsRecordsAndClearsTheLinksToItInOneJob)
{
    // The three cats cover one link to clear, two links in the same cat, and a link to some other
    // cat that must not be touched.
    const Cat kitten = catWithParents("kitten", QStringLiteral("gone"), QStringLiteral("queen"));
    const Cat inbred = catWithParents("inbred", QStringLiteral("gone"), QStringLiteral("gone"));
    const Cat unrelated = catWithParents("unrelated", QStringLiteral("tom"), std::nullopt);
    r.cats.setRecords({catWithParents("gone", std::nullopt, std::nullopt), kitten, inbred, unrelated});
    r.healthRecords.setRecords({healthFor("h1", "gone"), healthFor("h2", "gone"), healthFor("h3", "kitten")});
    r.geneticTests.setRecords({testFor("g1", "gone"), testFor("g2", "unrelated")});
    CatDocument document = fullDocument();
    document.catId = QStringLiteral("gone");
    r.documents.setRecords({document});
    // The second of slack keeps the later check true even if updatedAt is rounded down to whole
    // seconds.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

    awaitFuture(service.deleteCat("gone"));

    EXPECT_FALSE(cat("gone"));
    // This one is an ASSERT because the lines below dereference the optional.
    ASSERT_TRUE(cat("kitten"));
    EXPECT_FALSE(cat("kitten")->sireId);
    EXPECT_EQ(cat("kitten")->damId, QStringLiteral("queen"));
    EXPECT_GE(cat("kitten")->updatedAt, before);
    // The new timestamp can't be known beforehand, so it is copied from the result; sireId is then
    // the only other change allowed.
    Cat expected = kitten;
    expected.sireId.reset();
    expected.updatedAt = cat("kitten")->updatedAt;
    EXPECT_EQ(differences(*cat("kitten"), expected), QStringList{}) << "every other field stays";
    EXPECT_FALSE(cat("inbred")->sireId);
    EXPECT_FALSE(cat("inbred")->damId);
    EXPECT_EQ(differences(*cat("unrelated"), unrelated), QStringList{});

    QStringList healthIds, testIds;
    for (const HealthRecord& h : r.healthRecords.records())
        healthIds << h.id;
    for (const GeneticTest& g : r.geneticTests.records())
        testIds << g.id;
    EXPECT_EQ(healthIds, QStringList{"h3"});
    EXPECT_EQ(testIds, QStringList{"g2"});
    EXPECT_EQ(r.documents.records().size(), 1) << "documents naming the cat stay";

    EXPECT_EQ(store.jobCount, 1);
    // "inbred" loses two links but must appear in the batch once, which with "kitten" makes 2.
    // "unrelated" must not be written at all.
    EXPECT_EQ(store.lastBatch->records<Cat>().size(), 2) << "each changed cat is written once";
}

TEST_F(CatDeletionTest, ACatWithoutLinksOrRecordsIsSimplyRemoved)
{
    r.cats.setRecords({bareCat("alone"), catWithParents("other", QStringLiteral("x"), QStringLiteral("y"))});
    awaitFuture(service.deleteCat("alone"));
    EXPECT_FALSE(cat("alone"));
    EXPECT_TRUE(store.lastBatch->records<Cat>().isEmpty());
    // The single write is the removal of the cat's own row, since there are no links to clear and
    // no records to delete.
    EXPECT_EQ(store.lastJobWrites, 1);
}

TEST_F(CatDeletionTest, AFailingStoreLeavesLinksRecordsAndTheCatAsTheyWere)
{
    r.cats.setRecords({catWithParents("gone", std::nullopt, std::nullopt), catWithParents("kitten", QStringLiteral("gone"), std::nullopt)});
    r.healthRecords.setRecords({healthFor("h1", "gone")});
    r.geneticTests.setRecords({testFor("g1", "gone")});
    const RecordLists before = storedRecords(r);
    // The job has four writes, so index 3 fails on the last one, after three steps have already
    // run on the store's working copies. As nothing may be committed, each round starts from the
    // same data.
    for (int failAt : {0, 1, 2, 3}) {   // the link, the health record, the test, the cat
        store.failAtWrite = failAt;
        EXPECT_TRUE(failureOf(service.deleteCat("gone"))) << failAt;
        EXPECT_EQ(listDifferences(storedRecords(r), before), QStringList{}) << failAt;
    }
}

TEST_F(CatDeletionTest, IsRefusedWhileAnotherDataOperationRuns)
{
    r.cats.setRecords({bareCat("gone")});
    auto hold = lock.tryAcquire();
    EXPECT_TRUE(failsWith<DataOperationBusyError>(service.deleteCat("gone")));
    EXPECT_TRUE(cat("gone"));
    // Gives the lock back, so the same call that was refused above can now go through.
    hold.reset();
    awaitFuture(service.deleteCat("gone"));
    EXPECT_FALSE(cat("gone"));
}
