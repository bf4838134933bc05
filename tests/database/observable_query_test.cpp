/*
 * Checks how watched queries share runs, deliver results and close. Recorders listen to what the
 * repositories' watch methods return and count deliveries, while the statement log shows how often
 * the SELECT really ran; comparing both tells a shared or discarded result from a repeated run.
 * Writes trigger new runs, and the counts are mostly checked after barrier(*db).
 */
#include "repository_fixture.h"

namespace {

// Matched as a prefix of the logged statements, so it must agree with the generated SELECT to the
// letter, though not with the columns it sorts by.
const QString kAllCats = QStringLiteral("SELECT * FROM \"cats\" ORDER BY");

int runsOf(StatementLog& log, const QString& prefix)
{
    return int(log.matching(prefix).size());
}

} // namespace

using ObservableQueries = RepositoryFixture;

TEST_F(ObservableQueries, ListenersOfTheSameStatementShareOneRun)
{
    barrier(*db);
    Recorder<QList<Cat>> first;
    Recorder<QList<Cat>> second;
    first.listen(cats->watchAll());
    second.listen(cats->watchAll());
    ASSERT_TRUE(first.waitForDeliveries(1));
    ASSERT_TRUE(second.waitForDeliveries(1));
    EXPECT_EQ(runsOf(log(), kAllCats), 1);
    EXPECT_EQ(db->openQueryCount(), 1);

    await(cats->upsert(makeCat("c1")));
    barrier(*db);
    // One run for the first result and one for the write: with two listeners, separate queries
    // would have made four.
    EXPECT_EQ(runsOf(log(), kAllCats), 2);
    EXPECT_EQ(first.deliveries(), 2);
    EXPECT_EQ(second.deliveries(), 2);
    EXPECT_EQ(second.last().size(), 1);
}

TEST_F(ObservableQueries, DifferentArgumentsAreDifferentQueries)
{
    // The two cat ids differ only in case. If open queries were told apart without regard to case,
    // both listeners would get the same record.
    writeAll({healthRecords->upsertStatement(makeHealthRecord("h1", "A")), healthRecords->upsertStatement(makeHealthRecord("h2", "a"))});
    Recorder<QList<HealthRecord>> upper;
    Recorder<QList<HealthRecord>> lower;
    upper.listen(healthRecords->watchForCat("A"));
    lower.listen(healthRecords->watchForCat("a"));
    barrier(*db);
    ASSERT_EQ(upper.deliveries(), 1);
    EXPECT_EQ(upper.last().first().id, QStringLiteral("h1"));
    EXPECT_EQ(lower.last().first().id, QStringLiteral("h2"));
    EXPECT_EQ(db->openQueryCount(), 2);
}

TEST_F(ObservableQueries, ALaterListenerGetsTheLastResultWithoutARunButNeverInsideListen)
{
    Recorder<QList<Cat>> first;
    first.listen(cats->watchAll());
    ASSERT_TRUE(first.waitForDeliveries(1));
    Recorder<QList<Cat>> later;
    later.listen(cats->watchAll());
    // The result already exists, yet listen must return before it is delivered, so callers can
    // finish their own setup first.
    EXPECT_EQ(later.deliveries(), 0);
    ASSERT_TRUE(later.waitForDeliveries(1));
    barrier(*db);
    // Checked again after the barrier to catch a second, superfluous delivery.
    EXPECT_EQ(later.deliveries(), 1);
    EXPECT_EQ(runsOf(log(), kAllCats), 1);
}

TEST_F(ObservableQueries, AQueryWhoseLastListenerLeftClosesOnlyAfterTheCurrentTask)
{
    auto first = std::make_unique<Recorder<QList<Cat>>>();
    first->listen(cats->watchAll());
    ASSERT_TRUE(first->waitForDeliveries(1));

    // Leaving and coming back within one task keeps the query and its result.
    first->stop();
    Recorder<QList<Cat>> takeover;
    takeover.listen(cats->watchAll());
    ASSERT_TRUE(takeover.waitForDeliveries(1));
    EXPECT_EQ(runsOf(log(), kAllCats), 1);

    // Once the task is over, a query without listeners is gone.
    takeover.stop();
    // Closing is deferred, so pending events have to be processed before the query is gone. The
    // fresh listener then finds no kept result and causes a second run.
    drainEvents();
    EXPECT_EQ(db->openQueryCount(), 0);
    Recorder<QList<Cat>> fresh;
    fresh.listen(cats->watchAll());
    ASSERT_TRUE(fresh.waitForDeliveries(1));
    EXPECT_EQ(runsOf(log(), kAllCats), 2);
}

TEST_F(ObservableQueries, AListenerWhoseContextIsDestroyedStops)
{
    Recorder<QList<Cat>> stays;
    Recorder<QList<Cat>> goes;
    stays.listen(cats->watchAll());
    goes.listen(cats->watchAll());
    barrier(*db);
    goes.destroyContext();
    await(cats->upsert(makeCat("c1")));
    barrier(*db);
    EXPECT_EQ(stays.deliveries(), 2);
    // The one delivery dates from before the context was destroyed; the write reached only the
    // other listener.
    EXPECT_EQ(goes.deliveries(), 1);
    stays.destroyContext();
    drainEvents();
    EXPECT_EQ(db->openQueryCount(), 0);
}

TEST_F(ObservableQueries, ARunThatFailsDeliversItsErrorAndTheQueryStaysOpen)
{
    Recorder<QList<Cat>> recorder;
    recorder.listen(cats->watchAll());
    barrier(*db);
    // Written around the repositories: a member name that BloodType does not have.
    await(db->execute(SqlStatement{QStringLiteral("INSERT INTO cats (id, registered_name, sex, blood_type, created_at, updated_at) "
                                                  "VALUES ('c1', 'Anna', 'female', 'purple', 0, 0);"),
                                   {},
                                   TableChange{QStringLiteral("cats"), TableChangeKind::insert}}));
    barrier(*db);
    ASSERT_EQ(recorder.errors().size(), 1);
    try {
        // The recorder keeps errors as exception pointers, so the error has to be thrown again to
        // look at its kind and message.
        std::rethrow_exception(recorder.errors().first());
    } catch (const StorageError& e) {
        EXPECT_EQ(e.kind(), StorageError::Kind::unreadableRow);
        EXPECT_TRUE(e.message().contains(QLatin1String("blood_type")));
    }
    EXPECT_THROW(await(cats->getById("c1")), StorageError);

    // Writing the same id again replaces the unreadable value, and the next run succeeds.
    await(cats->upsert(makeCat("c1", "Anna")));
    barrier(*db);
    // The two values are the empty list from the start and the repaired row. The failed run
    // between them added an error, not a value.
    ASSERT_EQ(recorder.values().size(), 2);
    EXPECT_EQ(recorder.last().first().registeredName, QStringLiteral("Anna"));
}

TEST_F(ObservableQueries, ARunOvertakenByAChangeIsNeverDelivered)
{
    barrier(*db);
    // The write is queued before the first run; its notice arrives while that run is
    // still on its way, so the query runs again and only that result is delivered.
    cats->upsert(makeCat("c1"));
    Recorder<QList<Cat>> recorder;
    recorder.listen(cats->watchAll());
    ASSERT_TRUE(recorder.waitForDeliveries(1));
    barrier(*db);
    // Two runs in the log but one delivery below: the first result was dropped.
    EXPECT_EQ(runsOf(log(), kAllCats), 2);
    ASSERT_EQ(recorder.deliveries(), 1);
    EXPECT_EQ(recorder.last().size(), 1);
}
