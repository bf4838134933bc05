/*
 * Checks how a database file is found, created, refused and closed, by driving the database on a
 * file in the test's folder and then looking at that file from outside. Most tests prepare the
 * file with sqliteShell, call open and send a first statement through countRows, since that
 * statement is what makes the opening happen. The result is then read from the statement log, from
 * the table list and user_version, or from a digest of the file's bytes. Tests that compare
 * digests drop the database handle first, so that closing is part of what they measure.
 */
#include "database_test_support.h"

#include "services/database/sql_cat_repository.h"
#include "services/database/sql_expense_repository.h"
#include "services/database/sql_genetic_test_repository.h"
#include "services/database/sql_health_record_repository.h"
#include "services/database/sql_kitten_repository.h"
#include "services/database/sql_payment_repository.h"
#include "services/database/statement_builder.h"
#include "services/database/storage_error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// Listed in creation order: tablesInFile returns the tables in that order too, so comparing with
// this list checks the order as well as the names.
const QStringList kTables = {"breeds",   "cats",     "health_records", "genetic_tests", "breeding_records",
                             "litters",  "buyers",   "kittens",        "payments",      "expenses",
                             "tasks",    "contracts", "documents"};

// An opening failure arrives through the returned future, like a failure of the query itself. A
// table name cannot be bound as a parameter, so it is put into the text in quotes. The log is
// compared with this exact text, so changing it here means changing the expected statements as
// well.
QFuture<qsizetype> countRows(AppDatabase& db, const QString& table)
{
    return db.select<qsizetype>(SqlStatement{QStringLiteral("SELECT * FROM \"%1\";").arg(table), {}, std::nullopt},
                                [](const SqlResult& r) { return r.rowCount(); });
}

// A file that cannot be opened gives an empty array, whereas a file of no bytes still gives a full
// 32-byte hash.
QByteArray fileDigest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Rows of sqlite_master are added as objects are created, so ordering by rowid gives the creation
// order. The type filter leaves indexes out, and skipping empty parts makes a file without tables
// an empty list instead of a list with one empty name.
QStringList tablesInFile(const QString& path)
{
    return sqliteShell(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid;"))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Turns an expected failure into a value, so that a test can look at its kind, code and message.
// An exception of another type is not caught here and fails the test by itself.
StorageError failureOf(QFuture<qsizetype> future)
{
    try {
        await(future);
    } catch (const StorageError& e) {
        return e;
    }
    ADD_FAILURE() << "the statement did not fail";
    // Reached only when the statement succeeded; the failure is already recorded, and this value
    // just lets the caller go on.
    return StorageError(StorageError::Kind::sqlite, {});
}

} // namespace

using Opening = DatabaseFixture;

TEST_F(Opening, ReturnsAtOnceAndOpensNothingBeforeTheFirstStatement)
{
    auto db = open();
    // Lets events that open may have queued run, so that a file created a little later would be
    // noticed too.
    drainEvents(10);
    EXPECT_FALSE(QFileInfo::exists(filePath()));
    EXPECT_TRUE(log().statements().isEmpty());
}

TEST_F(Opening, FirstStartCreatesFolderFileAndTheThirteenTablesInOrder)
{
    // The test creates neither of these two folder levels, so the opening has to make both before
    // SQLite can create the file.
    const QString path = dirPath() + QStringLiteral("/Documents/deeper/kestova.sqlite");
    auto db = open(path);
    EXPECT_EQ(await(countRows(*db, QStringLiteral("cats"))), 0);

    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(tablesInFile(path), kTables);
    // Read by a separate shell while the database is still open, which shows that the version is
    // committed and not just visible to the connection that wrote it.
    EXPECT_EQ(sqliteShell(path, QStringLiteral("PRAGMA user_version;")), QStringLiteral("1"));
    // The tables and the version are written in one transaction.
    QStringList expected = {QStringLiteral("PRAGMA user_version;"), QStringLiteral("BEGIN;")};
    expected += AppDatabase::migration().createSteps;
    expected += {QStringLiteral("PRAGMA user_version = 1;"), QStringLiteral("COMMIT;"), QStringLiteral("BEGIN;")};
    // The indexes have a transaction of their own after the commit of the tables, so an index that
    // cannot be made does not undo the tables or the version.
    expected += AppDatabase::migration().indexSteps;
    expected += {QStringLiteral("COMMIT;"), QStringLiteral("SELECT * FROM \"cats\";")};
    EXPECT_EQ(log().statements(), expected);
    // Columns in the order of their descriptions.
    QStringList catColumns;
    for (const ColumnInfo& c : db->cats().columns())
        catColumns.append(c.name);
    // The cid of a column is its position in the table, so this compares the order of the columns
    // and not just their names.
    EXPECT_EQ(sqliteShell(path, QStringLiteral("SELECT name FROM pragma_table_info('cats') ORDER BY cid;")),
              catColumns.join(QLatin1Char('\n')));
    // Foreign keys are declared, not enforced.
    EXPECT_EQ(await(db->select<qint64>(SqlStatement{QStringLiteral("PRAGMA foreign_keys;"), {}, std::nullopt},
                                       [](const SqlResult& r) { return std::get<qint64>(r.cell(0, 0)); })),
              0);
}

TEST_F(Opening, AFileAtVersionOneRunsNoCreateAndWritesNoVersion)
{
    // One table with a single column is far from the real schema, so a creation step run by
    // mistake would add tables and show in the list below.
    sqliteShell(filePath(), QStringLiteral("CREATE TABLE cats (id TEXT); PRAGMA user_version = 1;"));
    const QByteArray before = fileDigest(filePath());
    auto db = open();
    EXPECT_EQ(await(countRows(*db, QStringLiteral("cats"))), 0);
    // Closes the database before the file is looked at, so that the digest covers whatever closing
    // might write.
    db.reset();
    EXPECT_TRUE(log().matching(QStringLiteral("CREATE TABLE")).isEmpty());
    EXPECT_TRUE(log().matching(QStringLiteral("PRAGMA user_version =")).isEmpty());
    EXPECT_EQ(tablesInFile(filePath()), QStringList{QStringLiteral("cats")});
    // The indexes cannot be made on this file's tables: it is used as it is.
    EXPECT_EQ(fileDigest(filePath()), before);
}

TEST_F(Opening, AHalfCreatedVersionZeroFileIsCompleted)
{
    const QStringList steps = AppDatabase::migration().createSteps;
    // Runs just the first three creation steps and adds a cat, as if creation had stopped partway.
    // The row is there to show that completing the file keeps its data.
    sqliteShell(filePath(), steps.mid(0, 3).join(QLatin1Char(' '))
                                + QStringLiteral(" INSERT INTO cats (id, registered_name, sex, created_at, updated_at) "
                                                 "VALUES ('c1', 'Anna', 'female', 0, 0);"));
    // Nothing above sets the version, so it must still be the 0 of a new file; with 1 the creation
    // would be skipped and the test would prove nothing.
    ASSERT_EQ(sqliteShell(filePath(), QStringLiteral("PRAGMA user_version;")), QStringLiteral("0"));
    auto db = open();
    EXPECT_EQ(await(countRows(*db, QStringLiteral("cats"))), 1);
    // All thirteen steps run again, the three already done included. IF NOT EXISTS lets those pass
    // without touching their tables, which is why the cat is still counted above.
    EXPECT_EQ(log().matching(QStringLiteral("CREATE TABLE IF NOT EXISTS")).size(), 13);
    EXPECT_EQ(tablesInFile(filePath()), kTables);
    EXPECT_EQ(sqliteShell(filePath(), QStringLiteral("PRAGMA user_version;")), QStringLiteral("1"));
}

TEST_F(Opening, AFileFromANewerVersionIsRefusedAndLeftUntouched)
{
    // Version 2 is one above the version that creation writes, the smallest step that must be
    // refused.
    sqliteShell(filePath(), QStringLiteral("CREATE TABLE cats (id TEXT, future_column TEXT); PRAGMA user_version = 2;"));
    const QByteArray before = fileDigest(filePath());
    auto db = open();
    const StorageError first = failureOf(countRows(*db, QStringLiteral("cats")));
    EXPECT_EQ(first.kind(), StorageError::Kind::newerVersion);
    EXPECT_TRUE(first.message().contains(QLatin1String("newer version"))) << first.message().toStdString();
    // Every later statement fails the same way and nothing reaches the file.
    SqlStatement write{QStringLiteral("INSERT INTO cats (id) VALUES ('x');"), {}, std::nullopt};
    EXPECT_THROW(await(db->execute(write)), StorageError);
    EXPECT_EQ(failureOf(countRows(*db, QStringLiteral("cats"))).kind(), StorageError::Kind::newerVersion);
    db.reset();
    // Three statements were sent, yet the log holds just the version query: the refusal is
    // remembered, and neither the reads nor the insert got as far as SQLite.
    EXPECT_EQ(log().statements(), QStringList{QStringLiteral("PRAGMA user_version;")});
    EXPECT_EQ(fileDigest(filePath()), before);
    EXPECT_EQ(sqliteShell(filePath(), QStringLiteral("PRAGMA user_version;")), QStringLiteral("2"));
}

TEST_F(Opening, AFileThatCannotBeOpenedFailsThatStatementAndTheNextOneTriesAgain)
{
    {
        // The inner block closes the file before the database looks at it, so the bytes are really
        // written by then.
        QFile garbage(filePath());
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        // These bytes do not start with the header of an SQLite file, so the first access reports
        // that the file is not a database.
        garbage.write(QByteArray(4096, 'x'));
    }
    auto db = open();
    const StorageError error = failureOf(countRows(*db, QStringLiteral("cats")));
    EXPECT_EQ(error.kind(), StorageError::Kind::sqlite);
    EXPECT_EQ(error.extendedCode(), 26) << "SQLITE_NOTADB";
    // With the bad file out of the way, the same database object must open again and create
    // everything. A failure to open is therefore not kept, unlike a refused version or a failed
    // creation step.
    ASSERT_TRUE(QFile::remove(filePath()));
    EXPECT_EQ(await(countRows(*db, QStringLiteral("cats"))), 0);
    EXPECT_EQ(tablesInFile(filePath()), kTables);
}

TEST_F(Opening, AFailedCreateStepFailsEveryStatementUntilTheNextStart)
{
    // An index named "cats" makes the creation of the table "cats" fail.
    sqliteShell(filePath(), QStringLiteral("CREATE TABLE z (a); CREATE INDEX cats ON z (a);"));
    auto db = open();
    // Asks for breeds although cats is the table that cannot be made, so the error must come from
    // the opening and not from the query.
    const StorageError error = failureOf(countRows(*db, QStringLiteral("breeds")));
    EXPECT_EQ(error.kind(), StorageError::Kind::sqlite);
    EXPECT_TRUE(error.message().contains(QLatin1String("cats")));
    // The same message comes back because the failed creation is remembered and reported again for
    // the next statement.
    EXPECT_EQ(failureOf(countRows(*db, QStringLiteral("breeds"))).message(), error.message());
    db.reset();
    EXPECT_EQ(sqliteShell(filePath(), QStringLiteral("PRAGMA user_version;")), QStringLiteral("0"));
    // Nothing of the failed creation stays: the table created before it is rolled back.
    EXPECT_EQ(tablesInFile(filePath()), (QStringList{"z"}));

    sqliteShell(filePath(), QStringLiteral("DROP INDEX cats;"));
    // The cause is gone, but it takes a new database object to try the creation again; the table z
    // does not get in its way.
    auto again = open();
    EXPECT_EQ(await(countRows(*again, QStringLiteral("breeds"))), 0);
    EXPECT_EQ(sqliteShell(filePath(), QStringLiteral("PRAGMA user_version;")), QStringLiteral("1"));
}

TEST_F(Opening, WithoutAPathTheFileLivesInTheDocumentsFolder)
{
    // Both variables are process-wide and would affect later tests, so their values are kept and
    // put back below.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", dirPath().toUtf8());
    qputenv("XDG_CONFIG_HOME", (dirPath() + QStringLiteral("/config")).toUtf8());
    // Asked for while the variables point into the test's folder; after they are put back the same
    // call could give another folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    {
        // Opened without options, so the path is the default one. The block closes the database
        // before the environment is put back, so the whole life of the file falls under the
        // changed variables.
        auto db = openAppDatabase();
        EXPECT_EQ(await(countRows(*db, QStringLiteral("tasks"))), 0);
    }
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    // Shows that the redirection worked and that the file checked next is not one in the user's
    // own documents folder.
    EXPECT_TRUE(documents.startsWith(dirPath()));
    EXPECT_TRUE(QFileInfo::exists(QDir(documents).filePath(QStringLiteral("kestova.sqlite"))));
}

TEST_F(Opening, WithoutAFolderForTheFileEveryStatementFails)
{
    // Here a path is given but is null, unlike the test above, which gives no options and gets the
    // default folder.
    auto db = openAppDatabase({.filePath = QString()});
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(failureOf(countRows(*db, QStringLiteral("cats"))).kind(), StorageError::Kind::unavailable);
    // A folder that cannot be made fails the statement as well.
    QFile blocker(dirPath() + QStringLiteral("/file"));
    // An ordinary file now stands where the path below needs a folder, so that folder cannot be
    // made.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto blocked = open(dirPath() + QStringLiteral("/file/kestova.sqlite"));
    EXPECT_EQ(failureOf(countRows(*blocked, QStringLiteral("cats"))).kind(), StorageError::Kind::unavailable);
}

TEST_F(Opening, ClosingRunsEveryQueuedWriteFirst)
{
    auto db = open();
    for (int i = 0; i < 12; ++i) {
        // The futures are dropped on purpose: nothing waits for these writes, so most of them may
        // still be queued when the loop ends.
        db->execute(SqlStatement{QStringLiteral("INSERT INTO buyers (id, name, created_at, updated_at) VALUES (?, ?, 0, 0);"),
                                 {QStringLiteral("b%1").arg(i), QStringLiteral("Buyer")},
                                 std::nullopt});
    }
    // Destroying the database has to wait until the queue is empty. If it dropped queued work, the
    // count below would be less than 12.
    db.reset();
    EXPECT_EQ(sqliteShell(filePath(), QStringLiteral("SELECT count(*) FROM buyers;")), QStringLiteral("12"));
}

TEST_F(Opening, TheListsOfOneCatLitterOrBuyerAndTheCatCountsReadThroughIndexesMadeAtOpening)
{
    // A file of an earlier build: every table, version 1, no index.
    sqliteShell(filePath(), AppDatabase::migration().createSteps.join(QLatin1Char(' ')) + QStringLiteral(" PRAGMA user_version = 1;"));
    // Version 1 skips the creation of tables but not the index steps, so an older file gains its
    // indexes at this opening.
    auto db = open();
    SqlHealthRecordRepository healthRecords(db);
    SqlGeneticTestRepository geneticTests(db);
    SqlKittenRepository kittens(db);
    SqlExpenseRepository expenses(db);
    SqlPaymentRepository payments(db);
    SqlCatRepository cats(db);
    QObject context;
    const auto ignore = [](const auto&) {};
    // Each case pairs an index with the watch that should read through it. The watches are started
    // inside the loop, one at a time, so that each one's statement can be found in the log.
    const struct {
        const char* index;
        std::function<Subscription()> listen;
    } cases[] = {
        {"health_records_cat_id", [&] { return healthRecords.watchForCat(QStringLiteral("c1")).listen(&context, ignore); }},
        {"genetic_tests_cat_id", [&] { return geneticTests.watchForCat(QStringLiteral("c1")).listen(&context, ignore); }},
        {"kittens_litter_id", [&] { return kittens.watchForLitter(QStringLiteral("l1")).listen(&context, ignore); }},
        {"expenses_litter_id", [&] { return expenses.watchForLitter(QStringLiteral("l1")).listen(&context, ignore); }},
        {"payments_buyer_id", [&] { return payments.watchForBuyer(QStringLiteral("b1")).listen(&context, ignore); }},
        // Counted from the index alone, without reading a cat's row.
        {"cats_is_favorite", [&] { return cats.watchCounts().listen(&context, ignore); }},
    };
    for (const auto& c : cases) {
        // Leaves only the statements of this case in the log, which makes the first SELECT found
        // below the one sent by the watch.
        log().clear();
        Subscription subscription = c.listen();
        barrier(*db);
        const QStringList selects = log().matching(QStringLiteral("SELECT"));
        ASSERT_EQ(selects.size(), 2) << c.index;
        // EXPLAIN QUERY PLAN reports how SQLite would run the statement without running it, so the
        // shell can ask about the logged text on the same file.
        const QString plan = sqliteShell(filePath(), QStringLiteral("EXPLAIN QUERY PLAN ") + selects.first());
        // The word boundary keeps a longer index name with the same beginning from passing.
        // COVERING is optional because a list of whole records must still visit the table.
        EXPECT_TRUE(plan.contains(QRegularExpression(QStringLiteral("USING (COVERING )?INDEX %1\\b").arg(QLatin1String(c.index)))))
            << c.index << ": " << plan.toStdString();
    }
    // A backup reads the order of the longest lists from their index alone.
    const struct {
        const char* index;
        SqlStatement keys;
    } orders[] = {
        {"cats_registered_name", StatementBuilder::selectRowIds(db->cats(), {QStringLiteral("registered_name")})},
        {"health_records_date", StatementBuilder::selectRowIds(db->healthRecords(), {QStringLiteral("date")})},
    };
    for (const auto& o : orders) {
        // An SQLite index holds the rowid next to its key, so rowids in key order need nothing
        // from the table; here COVERING is required.
        const QString plan = sqliteShell(filePath(), QStringLiteral("EXPLAIN QUERY PLAN ") + o.keys.sql);
        EXPECT_TRUE(plan.contains(QRegularExpression(QStringLiteral("USING COVERING INDEX %1\\b").arg(QLatin1String(o.index)))))
            << o.index << ": " << plan.toStdString();
    }
    db.reset();

    // The tables and the version stay as they were; opening the file again writes nothing.
    EXPECT_EQ(tablesInFile(filePath()), kTables);
    EXPECT_EQ(sqliteShell(filePath(), QStringLiteral("PRAGMA user_version;")), QStringLiteral("1"));
    // Taken after the opening that added the indexes, so the next opening finds nothing left to
    // make and the bytes must stay equal.
    const QByteArray before = fileDigest(filePath());
    auto again = open();
    EXPECT_EQ(await(countRows(*again, QStringLiteral("cats"))), 0);
    again.reset();
    EXPECT_EQ(fileDigest(filePath()), before);
}
