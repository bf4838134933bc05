/*
 * Checks which watchers run again after a write, first on widenTableChanges alone and then through
 * the repositories. A delete in one table has to reach the tables tied to it by ON DELETE clauses,
 * while an insert or update stays in its own table. The fixture attaches a recorder to each
 * watched table, waits for the first deliveries and keeps their counts as a baseline. The tests
 * then pass writes to after(), which names the tables whose count has risen and moves the baseline
 * on.
 */
#include "repository_fixture.h"

#include <QSet>

#include <functional>

namespace {

// Leaves out the kind of change and names each table once, so that the reach can be compared on
// its own.
QSet<QString> tablesOf(const QList<TableChange>& changes)
{
    QSet<QString> out;
    for (const TableChange& c : changes)
        out.insert(c.table);
    return out;
}

} // namespace

TEST(WidenTableChanges, FollowsTheOnDeleteClausesTransitively)
{
    using K = TableChangeKind;
    struct Case {
        QList<TableChange> reported;
        // Changes that must be in the result with exactly this kind; others may be there too.
        QList<TableChange> contains;
        // The complete set of tables the result names, no more and no fewer.
        QSet<QString> tables;
    };
    // Removing a litter removes its kittens, and that removal in turn updates payments and
    // contracts. Removing a cat reaches expenses only as an update and never gets to payments. A
    // change with no kind is widened like a delete, as the second buyers row shows.
    const Case cases[] = {
        {{{"cats", K::remove}},
         {{"health_records", K::remove}, {"genetic_tests", K::remove}, {"expenses", K::update}, {"documents", K::update}},
         {"cats", "health_records", "genetic_tests", "expenses", "tasks", "documents"}},
        {{{"litters", K::remove}},
         {{"kittens", K::remove}, {"payments", K::update}, {"contracts", K::update}},
         {"litters", "kittens", "expenses", "tasks", "payments", "contracts"}},
        {{{"buyers", K::remove}}, {{"kittens", K::update}}, {"buyers", "kittens", "payments", "contracts"}},
        {{{"kittens", K::remove}}, {}, {"kittens", "payments", "contracts"}},
        {{{"cats", K::insert}}, {}, {"cats"}},
        {{{"cats", K::update}}, {}, {"cats"}},
        {{{"payments", K::remove}}, {}, {"payments"}},
        {{{"buyers", std::nullopt}}, {{"kittens", K::update}}, {"buyers", "kittens", "payments", "contracts"}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        const QList<TableChange> widened = widenTableChanges(c.reported);
        EXPECT_EQ(tablesOf(widened), c.tables) << (c.reported.isEmpty() ? "none" : c.reported.first().table.toStdString());
        for (const TableChange& expected : c.contains)
            EXPECT_TRUE(widened.contains(expected)) << expected.table.toStdString();
        EXPECT_EQ(QSet<TableChange>(widened.begin(), widened.end()).size(), widened.size()) << "no duplicates";
    }
}

// Every table observed by one listener; after an action, which of them ran again.
class Propagation : public RepositoryFixture {
protected:
    void SetUp() override
    {
        RepositoryFixture::SetUp();
        // Written before the listeners attach, so that later deletes have rows to remove. The
        // litter goes ahead of the two kittens that belong to it.
        writeAll({cats->upsertStatement(makeCat("c1")), litters->upsertStatement(makeLitter("l1")),
                  buyers->upsertStatement(makeBuyer("b1")), kittens->upsertStatement(makeKitten("k1", "l1")),
                  kittens->upsertStatement(makeKitten("k2", "l1"))});
        _cats.listen(cats->watchAll());
        _breeds.listen(breeds->watchAll());
        _health.listen(healthRecords->watchAll());
        _genetic.listen(geneticTests->watchAll());
        _breeding.listen(breedingRecords->watchAll());
        _litters.listen(litters->watchAll());
        _buyers.listen(buyers->watchAll());
        _kittens.listen(kittens->watchAll());
        _payments.listen(payments->watchAll());
        _expenses.listen(expenses->watchAll());
        _tasks.listen(tasks->watchAll());
        _contracts.listen(contracts->watchAll());
        _documents.listen(documents->watchAll());
        // Without this wait, a first delivery that arrives late would look like a rerun caused by
        // the test's own write.
        barrier(*db);
        // The baseline is still empty here, so this demands at least one delivery from each
        // listener.
        ASSERT_EQ(reran(), QSet<QString>({"cats", "breeds", "health_records", "genetic_tests", "breeding_records", "litters",
                                          "buyers", "kittens", "payments", "expenses", "tasks", "contracts", "documents"}));
        _baseline = counts();
    }

    // deliveries() adds up values and errors, so a watcher that runs again and fails is counted as
    // well.
    QMap<QString, int> counts() const
    {
        return {{"cats", _cats.deliveries()},         {"breeds", _breeds.deliveries()},
                {"health_records", _health.deliveries()}, {"genetic_tests", _genetic.deliveries()},
                {"breeding_records", _breeding.deliveries()}, {"litters", _litters.deliveries()},
                {"buyers", _buyers.deliveries()},     {"kittens", _kittens.deliveries()},
                {"payments", _payments.deliveries()}, {"expenses", _expenses.deliveries()},
                {"tasks", _tasks.deliveries()},       {"contracts", _contracts.deliveries()},
                {"documents", _documents.deliveries()}};
    }

    // Compares with the baseline but does not move it. A table missing from the baseline counts as
    // 0.
    QSet<QString> reran() const
    {
        QSet<QString> out;
        const QMap<QString, int> now = counts();
        for (auto it = now.begin(); it != now.end(); ++it) {
            if (it.value() > _baseline.value(it.key()))
                out.insert(it.key());
        }
        return out;
    }

    // await rethrows a failed action, so nothing is measured in that case. The barrier lets the
    // reruns arrive before they are counted. Moving the baseline at the end lets several calls in
    // one test each report only their own effect.
    QSet<QString> after(QFuture<void> action)
    {
        await(action);
        barrier(*db);
        const QSet<QString> out = reran();
        _baseline = counts();
        return out;
    }

    QMap<QString, int> _baseline;
    Recorder<QList<Cat>> _cats;
    Recorder<QList<Breed>> _breeds;
    Recorder<QList<HealthRecord>> _health;
    Recorder<QList<GeneticTest>> _genetic;
    Recorder<QList<BreedingRecord>> _breeding;
    Recorder<QList<Litter>> _litters;
    Recorder<QList<Buyer>> _buyers;
    Recorder<QList<Kitten>> _kittens;
    Recorder<QList<Payment>> _payments;
    Recorder<QList<Expense>> _expenses;
    Recorder<QList<Task>> _tasks;
    Recorder<QList<Contract>> _contracts;
    Recorder<QList<CatDocument>> _documents;
};

TEST_F(Propagation, DeletingACatReachesItsDependentTablesButNotPayments)
{
    EXPECT_EQ(after(cats->remove("c1")),
              QSet<QString>({"cats", "health_records", "genetic_tests", "expenses", "tasks", "documents"}));
}

TEST_F(Propagation, DeletingALitterReachesPaymentsAndContractsThroughItsKittens)
{
    EXPECT_EQ(after(litters->remove("l1")), QSet<QString>({"litters", "kittens", "expenses", "tasks", "payments", "contracts"}));
}

TEST_F(Propagation, DeletingABuyerOrAKitten)
{
    EXPECT_EQ(after(buyers->remove("b1")), QSet<QString>({"buyers", "kittens", "payments", "contracts"}));
    // Deleting the buyer only updated the kittens, so k1 is still there to be deleted.
    EXPECT_EQ(after(kittens->remove("k1")), QSet<QString>({"kittens", "payments", "contracts"}));
}

TEST_F(Propagation, DeletingWhatIsNotThereRerunsNothing)
{
    EXPECT_EQ(after(cats->remove("no-such-cat")), QSet<QString>());
    // No payment is stored, so the clear removes no row and wakes no watcher.
    EXPECT_EQ(after(payments->clearAll()), QSet<QString>());
    // Payments was just shown to be empty, yet its watcher runs again: the reach follows the links
    // between tables, not the rows in them.
    EXPECT_EQ(after(kittens->clearAll()), QSet<QString>({"kittens", "payments", "contracts"}));
    EXPECT_EQ(after(kittens->clearAll()), QSet<QString>());
}

TEST_F(Propagation, SavingTouchesOnlyItsOwnTable)
{
    // c1 exists, so this save changes a row, while the save of c9 adds one; neither may reach
    // beyond cats.
    EXPECT_EQ(after(cats->upsert(makeCat("c1", "Renamed"))), QSet<QString>({"cats"}));
    EXPECT_EQ(after(cats->upsert(makeCat("c9"))), QSet<QString>({"cats"}));
    EXPECT_EQ(after(kittens->upsert(makeKitten("k3", "l1"))), QSet<QString>({"kittens"}));
    // c1 was changed in place and c9 added, which makes two.
    EXPECT_EQ(_cats.last().size(), 2);
}

TEST_F(Propagation, AFailedWriteRerunsNothing)
{
    Cat broken = makeCat("c2");
    // The invalid creation time is what makes the write fail.
    broken.createdAt = QDateTime();
    EXPECT_THROW(await(cats->upsert(broken)), StorageError);
    // after() would leave with the exception before its barrier, so the barrier and the comparison
    // are called directly here.
    barrier(*db);
    EXPECT_EQ(reran(), QSet<QString>());
}
