/*
 * Runs backup, restore, deletion of all data and deletion of a cat against a real SQLite file. A
 * typical test seeds the tables with write, turns them into backup text, changes or damages the
 * data or the text, runs the operation and compares stored() with the lists read before it.
 * Failures in the middle of a job come from triggers that refuse one row, or from a record that
 * cannot be read. DeliveryCounter shows how often an open list was told of a change; counts are
 * meaningful only after settle has let pending work arrive.
 */
#include "services/backup/backup_document_writer.h"
#include "services/backup/backup_record_codec.h"
#include "services/backup/backup_service.h"
#include "services/async/first_emission.h"
#include "services/backup/invalid_backup_file_exception.h"
#include "services/backup/sql_record_batch_store.h"
#include "services/cats/cat_deletion_service.h"
#include "services/database/open_app_database.h"
#include "services/database/seed_breeds_if_empty.h"
#include "services/database/sql_breed_repository.h"
#include "services/database/sql_breeding_record_repository.h"
#include "services/database/sql_buyer_repository.h"
#include "services/database/sql_cat_repository.h"
#include "services/database/sql_contract_repository.h"
#include "services/database/sql_document_repository.h"
#include "services/database/sql_expense_repository.h"
#include "services/database/sql_genetic_test_repository.h"
#include "services/database/sql_health_record_repository.h"
#include "services/database/sql_kitten_repository.h"
#include "services/database/sql_litter_repository.h"
#include "services/database/sql_payment_repository.h"
#include "services/database/sql_task_repository.h"
#include "services/database/storage_error.h"
#include "services/photos/photo_storage_service.h"

#include "await_future.h"
#include "memory_cattery_profile.h"
#include "record_differences.h"
#include "sample_records.h"
#include "whole_backup_document.h"
#include "written_backup.h"
#include "support/time_zone_guard.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using Json = nlohmann::ordered_json;

namespace {

// Counts what one listener of an observable list receives.
template <class T>
class DeliveryCounter {
public:
    // The callback holds a pointer to this object, so a counter has to stay where it was built for
    // as long as it listens; the QObject member already rules out copying.
    explicit DeliveryCounter(const Observable<QList<T>>& observable)
        : _subscription(observable.listen(&_context, [this](const QList<T>& value) {
              ++_deliveries;
              _last = value;
          }))
    {
    }
    int deliveries() const { return _deliveries; }
    const QList<T>& last() const { return _last; }

private:
    QObject _context;
    int _deliveries = 0;
    QList<T> _last;
    // Declared last, so it is built after the count and the list that the callback writes to, and
    // destroyed before them. Placed higher, a delivery during construction could be overwritten by
    // the members' own initialisation.
    Subscription _subscription;
};

// A restore, a deletion of all data and a cat deletion over a database file in a
// temporary folder.
struct SqlBackupTest : ::testing::Test {
    // The order of the members is the order in which they are built: the database needs the
    // folder, the repositories and the store need the database, and the service needs the store,
    // photos, profile and lock. They go in reverse, so the folder is removed last, after the
    // objects that use its files.
    QTemporaryDir folder;
    std::shared_ptr<AppDatabase> db = openAppDatabase({.filePath = folder.filePath(QStringLiteral("kestova.sqlite"))});
    SqlBreedRepository breeds{db};
    SqlCatRepository cats{db};
    SqlHealthRecordRepository healthRecords{db};
    SqlGeneticTestRepository geneticTests{db};
    SqlBreedingRecordRepository breedingRecords{db};
    SqlLitterRepository litters{db};
    SqlKittenRepository kittens{db};
    SqlBuyerRepository buyers{db};
    SqlPaymentRepository payments{db};
    SqlExpenseRepository expenses{db};
    SqlTaskRepository tasks{db};
    SqlContractRepository contracts{db};
    SqlDocumentRepository documents{db};
    SqlRecordBatchStore store{db};
    MemoryCatteryProfile profile;
    PhotoStorageService photos{cats, folder.filePath(QStringLiteral("photos"))};
    // Shared on purpose: the service holds it, and the cat deletion test hands the same lock to
    // CatDeletionService.
    DataOperationLock lock;
    BackupService service{profile, store, photos, lock};

    // A fatal failure in SetUp keeps the test body from running without a usable folder.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Puts the records of all kinds into one batch and returns once the store has applied it. The
    // visitor is called with a type tag for each kind, which picks the matching list. Rows with
    // other ids stay, so two calls add up.
    void write(const RecordLists& lists)
    {
        auto batch = std::make_shared<RecordWriteBatch>();
        for (RecordKind kind : kAllRecordKinds)
            visitRecordKind(kind, [&]<class T>(std::type_identity<T>) { batch->upsertAll(lists.of<T>()); });
        awaitFuture(store.apply(batch));
    }

    // Waits for the first list each repository sends, so the records come in the repositories' own
    // order and not in that of writing. These are twelve separate reads; call it when no job is
    // changing the tables.
    RecordLists stored()
    {
        RecordLists lists;
        lists.of<Cat>() = awaitFuture(firstEmission(cats.watchAll()));
        lists.of<HealthRecord>() = awaitFuture(firstEmission(healthRecords.watchAll()));
        lists.of<GeneticTest>() = awaitFuture(firstEmission(geneticTests.watchAll()));
        lists.of<BreedingRecord>() = awaitFuture(firstEmission(breedingRecords.watchAll()));
        lists.of<Litter>() = awaitFuture(firstEmission(litters.watchAll()));
        lists.of<Kitten>() = awaitFuture(firstEmission(kittens.watchAll()));
        lists.of<Buyer>() = awaitFuture(firstEmission(buyers.watchAll()));
        lists.of<Payment>() = awaitFuture(firstEmission(payments.watchAll()));
        lists.of<Expense>() = awaitFuture(firstEmission(expenses.watchAll()));
        lists.of<Task>() = awaitFuture(firstEmission(tasks.watchAll()));
        lists.of<Contract>() = awaitFuture(firstEmission(contracts.watchAll()));
        lists.of<CatDocument>() = awaitFuture(firstEmission(documents.watchAll()));
        return lists;
    }

    // Lets every statement submitted so far run and its results arrive.
    void settle()
    {
        // The value is of no interest: the statement queues behind the earlier ones, so its answer
        // means that they have run.
        awaitFuture(db->select<int>(SqlStatement{QStringLiteral("SELECT 1;"), {}, std::nullopt},
                                    [](const SqlResult&) { return 1; }));
        // Handling one event can post another, hence several passes. Each pass takes at most about
        // 10 ms and ends sooner when nothing is waiting.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Makes the store itself refuse one row, as a full disk would, in the middle of a job.
    void failInsertsInto(const char* table, const QString& id)
    {
        // SQLite does not allow bound parameters in a trigger, so table and id are put into the
        // text itself and must be plain names without quotation marks. ABORT undoes only the
        // failing statement and leaves the transaction open, so the rows written before it vanish
        // only if the job rolls back.
        awaitFuture(db->execute(SqlStatement{
            QStringLiteral("CREATE TRIGGER refuse_row BEFORE INSERT ON %1 WHEN NEW.id = '%2' "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END;")
                .arg(QLatin1String(table), id),
            {},
            std::nullopt}));
    }
    void failDeletesFrom(const char* table, const QString& id)
    {
        // A delete has no NEW row, so the condition looks at OLD. A test that wants to go on after
        // the failure has to drop this trigger by its name, refuse_delete.
        awaitFuture(db->execute(SqlStatement{
            QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON %1 WHEN OLD.id = '%2' "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END;")
                .arg(QLatin1String(table), id),
            {},
            std::nullopt}));
    }
};

// None of these ids occurs in the samples, so a record that wrongly outlives a restore stands out
// as an extra one.
RecordLists otherRecords()
{
    RecordLists lists;
    lists.of<Cat>() = {bareCat(QStringLiteral("other-cat"))};
    lists.of<Kitten>() = {bareKitten(QStringLiteral("other-kitten"))};
    lists.of<Task>() = {bareTask(QStringLiteral("other-task"))};
    return lists;
}

} // namespace

TEST_F(SqlBackupTest, BackupRestoredIntoTheDatabaseGivesBackEveryRecordOfEveryKind)
{
    RecordLists samples = sampleRecordLists();
    // Text the store must keep exactly: a NUL character and a character outside the BMP.
    samples.of<Cat>()[0].notes = QStringLiteral("before") + QChar(u'\0') + QStringLiteral("after 🐈");
    write(samples);
    // Taken from the store and not from samples, so that both sides of the later comparison have
    // the repositories' order.
    const RecordLists original = stored();
    // Without this count, two empty results would also compare as equal.
    ASSERT_EQ(original.totalSize(), 24);
    profile.profile.catteryName = QStringLiteral("Nordlys");
    const QByteArray text = awaitFuture(writtenBackup(service, QStringLiteral("1.4.2")));

    // The backup's records are deleted, others take their place and the profile is blanked, so
    // whatever matches at the end can only have come from the backup text.
    awaitFuture(service.deleteAllData());
    write(otherRecords());
    profile.profile = CatteryProfile{};
    awaitFuture(service.restore(text));

    EXPECT_EQ(listDifferences(stored(), original), QStringList{});
    EXPECT_EQ(profile.profile.catteryName, QStringLiteral("Nordlys"));
}

// The records of every kind, read page by page from the file, give the bytes of the
// document built whole from the lists the repositories give.
TEST_F(SqlBackupTest, TheDocumentWrittenPageByPageIsByteForByteTheDocumentOfTheWholeLists)
{
    // Stored against their lists' orders, so that the pages must be put in order.
    write(sampleRecordLists());
    const RecordLists inListOrder = stored();
    awaitFuture(service.deleteAllData());
    RecordLists reversed = inListOrder;
    for (RecordKind kind : kAllRecordKinds)
        visitRecordKind(kind, [&]<class T>(std::type_identity<T>) { std::reverse(reversed.of<T>().begin(), reversed.of<T>().end()); });
    write(reversed);
    // Shows that the lists do not depend on the order of writing. From here on a difference in the
    // document comes from the paging.
    ASSERT_EQ(listDifferences(stored(), inListOrder), QStringList{});

    CatteryProfile cattery;
    cattery.catteryName = QStringLiteral("Nørdlys ✓");
    const BackupDocumentHead head{QStringLiteral("1.4.2"), localTime(2024, 5, 1, 10, 15, 30, 250), cattery};
    const Json expectedDocument = wholeBackupDocument(inListOrder, head);
    const QByteArray expected = QByteArray::fromStdString(expectedDocument.dump());
    // Every kind has two records: a page size of 1 splits them over pages, 2 fills one page
    // exactly, and 256 leaves a page mostly empty.
    for (const qsizetype rowsPerPage : {1, 2, 256}) {
        SCOPED_TRACE(rowsPerPage);
        SqlRecordBatchStore paged(db, rowsPerPage);
        QByteArray text;
        qint64 count = 0;
        // The callbacks write to text and count through references, so both must outlive the read;
        // awaitFuture returns only when it is over.
        awaitFuture(paged.read([&](RecordPageReader& records) {
            count = writeBackupDocument(records, head, [&](const char* data, qsizetype size) { text.append(data, size); });
        }));
        EXPECT_EQ(count, 24);
        EXPECT_EQ(text, expected);
        // The bytes were compared above; this repeats the comparison for each kind, so that a
        // failure names the list at fault.
        const Json document = Json::parse(text.toStdString());
        for (RecordKind kind : kAllRecordKinds) {
            const char* key = recordKindKey(kind);
            EXPECT_EQ(document["data"][key].size(), 2u) << key;
            EXPECT_EQ(document["data"][key].dump(), expectedDocument["data"][key].dump()) << key;
        }
    }
}

// Pages are read beside the job on connections of their own, and their date-times are
// written out without the library's conversions where the offset is steady. Near a change
// of the offset, out of the years kept, and where the file cannot be read beside the job
// (write-ahead log), the document is still the one of the whole lists.
TEST_F(SqlBackupTest, PagesReadBesideTheJobWriteTheDocumentOfTheWholeListsInAnyZoneAndJournal)
{
    // Has to come before the sample records, since localTime uses the zone in force at the moment
    // of the call.
    const TimeZoneGuard zone(QByteArray("Europe/Berlin"));
    RecordLists lists = sampleRecordLists();
    const auto utc = [](int y, int mo, int d, int h, int mi) { return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC); };
    Cat& cat = lists.of<Cat>()[0];
    cat.dateOfBirth = localTime(1850, 6, 1, 12);
    cat.updatedAt = localTime(2500, 1, 1, 9);
    // On 31 March 2024 Berlin clocks go from 02:00 to 03:00, and on 27 October from 03:00 back to
    // 02:00, so 02:30 comes at 00:30 UTC and again at 01:30 UTC. The last entry crosses a year:
    // 23:30 UTC on 31 December 1899 is 00:30 on 1 January 1900 in Berlin.
    cat.weightHistory = {
        WeightEntry{localTime(2024, 3, 31, 3, 30), 4.0, std::nullopt},   // the hour after the gap
        WeightEntry{localTime(2024, 10, 27, 2, 30), 4.1, std::nullopt},  // twice on the clock
        WeightEntry{utc(2024, 10, 27, 1, 30), 4.2, std::nullopt},        // the second time, in UTC
        WeightEntry{localTime(2024, 7, 1, 23, 59, 59, 999), 4.3, std::nullopt},
        WeightEntry{utc(1899, 12, 31, 23, 30), 4.4, std::nullopt},
    };
    // The two health records are an hour apart, yet both read 02:30 on the Berlin clock, so the
    // local text alone cannot tell them apart.
    lists.of<HealthRecord>()[0].date = utc(2024, 10, 27, 0, 30);
    lists.of<HealthRecord>()[1].date = utc(2024, 10, 27, 1, 30);
    write(lists);

    CatteryProfile cattery;
    const BackupDocumentHead head{QStringLiteral("1.4.2"), localTime(2024, 5, 1, 10, 15, 30, 250), cattery};
    for (const char* journal : {"DELETE", "WAL"}) {
        SCOPED_TRACE(journal);
        awaitFuture(db->execute(SqlStatement{QStringLiteral("PRAGMA journal_mode = %1;").arg(QLatin1StringView(journal)), {}, std::nullopt}));
        // SQLite answers a refused change of the journal mode with the mode still in force and not
        // with an error, so the mode is read back. It is reported in lower case, hence toUpper.
        const QString mode = awaitFuture(db->select<QString>(SqlStatement{QStringLiteral("PRAGMA journal_mode;"), {}, std::nullopt},
                                                            [](const SqlResult& r) { return std::get<QString>(r.cell(0, 0)); }));
        ASSERT_EQ(mode.toUpper(), QLatin1StringView(journal));
        const QByteArray expected = QByteArray::fromStdString(wholeBackupDocument(stored(), head).dump());
        for (const qsizetype rowsPerPage : {1, 128}) {
            SCOPED_TRACE(rowsPerPage);
            SqlRecordBatchStore paged(db, rowsPerPage);
            QByteArray text;
            awaitFuture(paged.read([&](RecordPageReader& records) {
                writeBackupDocument(records, head, [&](const char* data, qsizetype size) { text.append(data, size); });
            }));
            EXPECT_EQ(text, expected);
        }
    }
    // Both documents compared above might share a mistake, so two dates are also checked against
    // fixed text. Entry 2 was given as 01:30 UTC and must appear as local 02:30.
    const Json document = Json::parse(wholeBackupDocument(stored(), head).dump());
    EXPECT_EQ(document["data"]["cats"][0]["weightHistory"][2]["date"], "2024-10-27T02:30:00.000");
    EXPECT_EQ(document["data"]["cats"][0]["dateOfBirth"], "1850-06-01T12:00:00.000");
}

TEST_F(SqlBackupTest, RestoreThatFailsMidwayLeavesTheOldRecordsAndSendsNoNotice)
{
    write(sampleRecordLists());
    const RecordLists original = stored();
    Json document = Json::parse(awaitFuture(writtenBackup(service, QStringLiteral("1"))).toStdString());
    // Added behind the two good kittens, so the trigger strikes when the job has already written
    // rows.
    document["data"]["kittens"].push_back(kittenToJson(bareKitten(QStringLiteral("refused-kitten"))));
    document["catteryProfile"]["catteryName"] = "From file";
    failInsertsInto("kittens", QStringLiteral("refused-kitten"));

    DeliveryCounter<Cat> catList(cats.watchAll());
    DeliveryCounter<Kitten> kittenList(kittens.watchAll());
    settle();
    // The one delivery is the list as it was on opening. It is the base for the counts after the
    // failed restore.
    ASSERT_EQ(catList.deliveries(), 1);

    bool storeFailed = false;
    try {
        awaitFuture(service.restore(QByteArray::fromStdString(document.dump())));
    } catch (const StorageError& e) {
        storeFailed = true;
        EXPECT_EQ(e.kind(), StorageError::Kind::sqlite);
    }
    EXPECT_TRUE(storeFailed) << "the store's failure reaches the caller";
    settle();
    EXPECT_EQ(listDifferences(stored(), original), QStringList{});
    EXPECT_EQ(catList.deliveries(), 1) << "open lists never saw the store empty";
    EXPECT_EQ(kittenList.deliveries(), 1);
    // The changed cattery name in the file must not get through either: the profile is not
    // restored when the records fail.
    EXPECT_TRUE(profile.restored.isEmpty());
}

// A record refused after whole batches were already written rolls them back too.
TEST_F(SqlBackupTest, ARecordRefusedAfterTheFirstBatchesLeavesTheOldRecords)
{
    write(sampleRecordLists());
    const RecordLists original = stored();
    Json document = Json::parse(awaitFuture(writtenBackup(service, QStringLiteral("1"))).toStdString());
    // With the two samples, 1202 readable cats come before the refused one, enough to fill whole
    // batches first.
    for (int i = 0; i < 1200; ++i)
        document["data"]["cats"].push_back(catToJson(bareCat(QStringLiteral("batch-cat-%1").arg(i))));
    Json refused = catToJson(bareCat(QStringLiteral("refused-cat")));
    // The sex is text in a backup, so a number makes the record unreadable. The refusal comes from
    // reading the file, hence InvalidBackupFileException and not StorageError as in the test
    // before.
    refused["sex"] = 5;
    document["data"]["cats"].push_back(refused);

    EXPECT_THROW(awaitFuture(service.restore(QByteArray::fromStdString(document.dump()))), InvalidBackupFileException);
    settle();
    EXPECT_EQ(listDifferences(stored(), original), QStringList{});
    EXPECT_TRUE(profile.restored.isEmpty());
}

TEST_F(SqlBackupTest, OpenListsRefreshOnceAfterTheRestoreIsKept)
{
    // One other cat, two samples and twenty extras make the 23 cats expected below.
    write(otherRecords());
    RecordLists samples = sampleRecordLists();
    for (int i = 0; i < 20; ++i)
        samples.of<Cat>().append(bareCat(QStringLiteral("extra-%1").arg(i)));
    write(samples);
    const QByteArray text = awaitFuture(writtenBackup(service, QStringLiteral("1")));
    awaitFuture(service.deleteAllData());

    DeliveryCounter<Cat> catList(cats.watchAll());
    DeliveryCounter<HealthRecord> healthList(healthRecords.watchAll());
    settle();
    awaitFuture(service.restore(text));
    settle();
    // One delivery for the empty list on opening and one for the finished restore. A notice for
    // each cat, or one for the emptying of the tables, would raise the count.
    EXPECT_EQ(catList.deliveries(), 2);
    EXPECT_EQ(catList.last().size(), 23);
    EXPECT_EQ(healthList.deliveries(), 2);
}

TEST_F(SqlBackupTest, DeleteAllDataEmptiesTheTwelveTablesInOneJobAndKeepsTheBreeds)
{
    awaitFuture(seedBreedsIfEmpty(breeds));
    const qsizetype breedCount = awaitFuture(firstEmission(breeds.watchAll())).size();
    // With no breeds to begin with, the check that they are kept would prove nothing.
    ASSERT_GT(breedCount, 0);
    write(sampleRecordLists());
    DeliveryCounter<Cat> catList(cats.watchAll());
    settle();

    awaitFuture(service.deleteAllData());
    settle();
    EXPECT_EQ(stored().totalSize(), 0);
    EXPECT_EQ(awaitFuture(firstEmission(breeds.watchAll())).size(), breedCount);
    EXPECT_EQ(catList.deliveries(), 2);
}

TEST_F(SqlBackupTest, CatDeletionIsOneJobThatLeavesEverythingWhenTheStoreFails)
{
    CatDeletionService deletion{cats, healthRecords, geneticTests, breedingRecords, litters, store, lock};
    // The cat to delete has a child that names it as sire, a health record and a genetic test, so
    // the deletion has to change one cat and remove three rows.
    Cat gone = bareCat(QStringLiteral("gone"));
    Cat kitten = bareCat(QStringLiteral("kitten"));
    kitten.sireId = QStringLiteral("gone");
    HealthRecord record = bareHealthRecord(QStringLiteral("h"));
    record.catId = QStringLiteral("gone");
    GeneticTest test = bareGeneticTest(QStringLiteral("g"));
    test.catId = QStringLiteral("gone");
    RecordLists lists;
    lists.of<Cat>() = {gone, kitten};
    lists.of<HealthRecord>() = {record};
    lists.of<GeneticTest>() = {test};
    write(lists);
    const RecordLists before = stored();

    // The refused row is the cat itself. Whatever the job had done to the child or the two records
    // by then must be undone as well.
    failDeletesFrom("cats", QStringLiteral("gone"));
    EXPECT_TRUE(failureOf(deletion.deleteCat(QStringLiteral("gone"))));
    EXPECT_EQ(listDifferences(stored(), before), QStringList{});

    // With the trigger gone, the same call goes through, which shows that the failed attempt does
    // not block a later one.
    awaitFuture(db->execute(SqlStatement{QStringLiteral("DROP TRIGGER refuse_delete;"), {}, std::nullopt}));
    DeliveryCounter<Cat> catList(cats.watchAll());
    settle();
    awaitFuture(deletion.deleteCat(QStringLiteral("gone")));
    settle();
    const RecordLists after = stored();
    ASSERT_EQ(after.of<Cat>().size(), 1);
    // The child stays, and its link to the deleted sire is cleared instead of pointing to a cat
    // that is gone.
    EXPECT_FALSE(after.of<Cat>()[0].sireId);
    EXPECT_TRUE(after.of<HealthRecord>().isEmpty());
    EXPECT_TRUE(after.of<GeneticTest>().isEmpty());
    // Two cats were touched, one removed and one changed, yet the open list hears of it once,
    // after its first delivery.
    EXPECT_EQ(catList.deliveries(), 2);
}
