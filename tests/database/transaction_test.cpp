/*
 * Runs jobs and lists of statements as transactions on a SQLite file and checks what the rest of
 * the program sees of them. Recorders listening to watchAll count how often a list is delivered,
 * the log counts BEGIN, COMMIT and ROLLBACK, and countRows reads what was kept. A barrier before
 * each count of deliveries lets outstanding work finish first. The last test closes a database
 * while work is still queued.
 */
#include "repository_fixture.h"

#include <stdexcept>

namespace {

// Selects the rows and counts them in the result. The table name is pasted into the SQL, because
// SQLite can't bind an identifier as a parameter, so pass fixed names only.
QFuture<qsizetype> countRows(AppDatabase& db, const QString& table)
{
    return db.select<qsizetype>(SqlStatement{QStringLiteral("SELECT * FROM \"%1\";").arg(table), {}, std::nullopt},
                                [](const SqlResult& r) { return r.rowCount(); });
}

} // namespace

using Transactions = RepositoryFixture;

TEST_F(Transactions, ChangesGoOutOnceAfterTheCommit)
{
    Recorder<QList<Cat>> catList;
    Recorder<QList<Buyer>> buyerList;
    catList.listen(cats->watchAll());
    buyerList.listen(buyers->watchAll());
    // Lets the first delivery of both lists arrive before anything is written. Without it that
    // delivery could mix with the one caused by the commit.
    barrier(*db);
    log().clear();  // the file is created in a transaction of its own
    QList<SqlStatement> statements;
    for (int i = 0; i < 5; ++i)
        statements.append(cats->upsertStatement(makeCat(QStringLiteral("c%1").arg(i))));
    statements.append(buyers->upsertStatement(makeBuyer("b1")));
    writeAll(statements);
    barrier(*db);
    // One delivery on listening and one after the commit. Five cats were written, yet the list
    // went out once for them together, not five times.
    EXPECT_EQ(catList.deliveries(), 2);
    EXPECT_EQ(catList.last().size(), 5);
    EXPECT_EQ(buyerList.deliveries(), 2);
    EXPECT_EQ(log().matching(QStringLiteral("BEGIN")).size(), 1);
    EXPECT_EQ(log().matching(QStringLiteral("COMMIT")).size(), 1);
}

// Each case breaks the job after two successful writes to different tables, once by a C++
// exception and once by a statement that SQLite rejects. Both must end in a rollback, with no new
// delivery to the listener.
TEST_F(Transactions, AFailureMidwayLeavesNothingAndSendsNoNotice)
{
    Recorder<QList<Cat>> catList;
    catList.listen(cats->watchAll());
    barrier(*db);

    struct Case {
        const char* name;
        std::function<void(SqlSession&)> failingStep;
    };
    const Case cases[] = {
        {"thrown by the job", [](SqlSession&) { throw std::runtime_error("stopped"); }},
        {"refused by SQLite",
         [](SqlSession& s) {
             // The value 2 for is_favorite is what makes this row unacceptable; the column is a
             // flag.
             s.execute(SqlStatement{QStringLiteral("INSERT INTO cats (id, registered_name, sex, is_favorite, created_at, "
                                                   "updated_at) VALUES ('bad', 'B', 'male', 2, 0, 0);"),
                                    {},
                                    std::nullopt});
         }},
    };
    for (const Case& c : cases) {
        const SqlStatement first = cats->upsertStatement(makeCat("c1"));
        const SqlStatement second = buyers->upsertStatement(makeBuyer("b1"));
        // The two statements are captured by value and the rest by reference, which holds because
        // the job is awaited before this round of the loop ends.
        QFuture<void> job = db->transaction([&, first, second](SqlSession& session) {
            session.execute(first);
            session.execute(second);
            c.failingStep(session);
            // Comes after the failing step, so it must never run.
            session.execute(cats->upsertStatement(makeCat("c2")));
        });
        EXPECT_ANY_THROW(await(job)) << c.name;
        barrier(*db);
        EXPECT_EQ(await(countRows(*db, QStringLiteral("cats"))), 0) << c.name;
        EXPECT_EQ(await(countRows(*db, QStringLiteral("buyers"))), 0) << c.name;
        // Still the one delivery from listening, in both rounds: a rolled back write sends no
        // notice.
        EXPECT_EQ(catList.deliveries(), 1) << c.name;
        // The log isn't cleared between the cases, so the count grows with the position in the
        // array: 1 after the first case, 2 after the second.
        EXPECT_EQ(log().matching(QStringLiteral("ROLLBACK")).size(), &c - cases + 1) << c.name;
    }
    // The connection is usable again afterwards.
    await(cats->upsert(makeCat("c1")));
    EXPECT_EQ(await(countRows(*db, QStringLiteral("cats"))), 1);
}

TEST_F(Transactions, TheFailureOfAStatementReachesTheCallerWithSqliteCode)
{
    QFuture<void> job = db->transaction([](SqlSession& s) {
        s.execute(SqlStatement{QStringLiteral("INSERT INTO tasks (id, title, category, is_completed, created_at, updated_at) "
                                              "VALUES ('t', 'T', 'general', 3, 0, 0);"),
                               {},
                               std::nullopt});
    });
    try {
        await(job);
        // Reached only if the job succeeded, which would otherwise let the test pass without
        // checking anything.
        ADD_FAILURE() << "committed";
    } catch (const StorageError& e) {
        EXPECT_EQ(e.kind(), StorageError::Kind::sqlite);
        // SQLite puts the detail in the higher byte of an extended code: 275 is 19 for a
        // constraint plus 1 × 256 for the CHECK kind. The plain code 19 would not tell which
        // constraint was broken.
        EXPECT_EQ(e.extendedCode(), 275) << "SQLITE_CONSTRAINT_CHECK";
    }
}

TEST_F(Transactions, ReportedChangesAreWidenedLikeStatementChanges)
{
    Recorder<QList<Payment>> paymentList;
    paymentList.listen(payments->watchAll());
    barrier(*db);
    // No statement runs here; the job just reports a removal in litters. The payments list must be
    // delivered again all the same, so a reported change spreads to related tables.
    await(db->transaction([](SqlSession& s) { s.reportChange({QStringLiteral("litters"), TableChangeKind::remove}); }));
    barrier(*db);
    EXPECT_EQ(paymentList.deliveries(), 2);
}

TEST_F(Transactions, ReadsInsideAJobSeeItsOwnWrites)
{
    // Starts at -1, so that a job that never ran can't be taken for one that read an empty table.
    qsizetype seen = -1;
    await(db->transaction([&](SqlSession& s) {
        s.execute(cats->upsertStatement(makeCat("c1")));
        // Queried through the session, inside the open transaction, so the uncommitted row is
        // already visible.
        seen = SqlCatRepository::recordsOf(s.query(cats->selectAllStatement())).size();
    }));
    EXPECT_EQ(seen, 1);
}

// Closing drops the list reads still queued or running, but never a write.
TEST_F(Transactions, ClosingDropsPendingListReadsAndKeepsEveryWrite)
{
    const QString path = dirPath() + QStringLiteral("/closing.sqlite");
    // Both futures are declared outside the block because they are checked after the database has
    // been closed.
    QFuture<void> filled;
    QFuture<void> written;
    {
        auto own = open(path);
        auto ownCats = std::make_unique<SqlCatRepository>(own);
        // Makes sure the file is open and created, and gets this SELECT out of the way before the
        // log is cleared.
        await(countRows(*own, QStringLiteral("cats")));
        QList<SqlStatement> statements;
        // Enough statements to keep the database busy while the list read and the last write queue
        // up behind them.
        for (int i = 0; i < 3000; ++i)
            statements.append(ownCats->upsertStatement(makeCat(QStringLiteral("c%1").arg(i))));
        log().clear();
        // Queued behind the long write: a list read, then one more write.
        filled = own->transaction(statements);
        Recorder<QList<Cat>> list;
        list.listen(ownCats->watchAll());
        written = ownCats->upsert(makeCat(QStringLiteral("last")));
        // The repository goes first and the database handle last, while work is still expected to
        // be waiting.
        ownCats.reset();
        own.reset();
    }
    drainEvents(10);
    EXPECT_TRUE(filled.isFinished());
    EXPECT_TRUE(written.isFinished());
    // The write queued after the list read did finish, so a log without SELECT means that the read
    // was skipped, not that it was still to come.
    EXPECT_TRUE(log().matching(QStringLiteral("SELECT")).isEmpty()) << "the queued list read was dropped";
    // The 3000 cats of the long transaction plus the one queued behind it.
    EXPECT_EQ(sqliteShell(path, QStringLiteral("SELECT count(*) FROM cats;")), QStringLiteral("3001"));
    EXPECT_EQ(sqliteShell(path, QStringLiteral("SELECT count(*) FROM cats WHERE id = 'last';")), QStringLiteral("1"));
}
