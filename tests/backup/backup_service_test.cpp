/*
 * Exercises writing a backup, restoring one and deleting the data, with fakes for the records and
 * the profile and a real temporary folder for the photos. Tests fill the repositories directly,
 * run operations through the service and wait for their futures, then compare the repositories,
 * the profile and the store's counters with what they expect. The fake store can fail at a chosen
 * step or hold back a result, which makes rollback and overlapping operations repeatable. Records
 * change first and the profile or the photo files follow, so a failed store job must leave both
 * untouched.
 */
#include "services/backup/backup_date_time.h"
#include "services/backup/backup_encoding_error.h"
#include "services/backup/backup_record_codec.h"
#include "services/backup/backup_service.h"
#include "services/backup/cattery_profile_not_restored_error.h"
#include "services/backup/data_operation_busy_error.h"
#include "services/backup/invalid_backup_file_exception.h"
#include "services/photos/photo_storage_service.h"

#include "await_future.h"
#include "backup_files.h"
#include "fake_record_batch_store.h"
#include "memory_cattery_profile.h"
#include "record_differences.h"
#include "sample_records.h"
#include "written_backup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Json = nlohmann::ordered_json;

namespace {

CatteryProfile sampleProfile()
{
    CatteryProfile p;
    p.catteryName = QStringLiteral("Nordlys");
    p.ownerName = QStringLiteral("Ida");
    p.primaryBreedId = QStringLiteral("norwegian-forest-cat");
    return p;
}

// A failed ASSERT_TRUE returns from this helper alone, so the calling test goes on without the
// file. The file is closed when f goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes = "x")
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Members are built in this order and destroyed in reverse, so what a later one is constructed
// from has to stand above it: store needs repositories, photos needs folder, and service needs the
// four before it. GoogleTest makes a new fixture for each test, so records and counters start
// afresh.
struct BackupServiceTest : ::testing::Test {
    FakeRepositories repositories;
    MemoryCatteryProfile profile;
    FakeRecordBatchStore store{repositories};
    QTemporaryDir folder;
    PhotoStorageService photos{repositories.cats, folder.filePath(QStringLiteral("photos"))};
    DataOperationLock lock;
    BackupService service{profile, store, photos, lock};

    QByteArray backupText() { return awaitFuture(writtenBackup(service, QStringLiteral("1.4.2"))); }

    // Gives nothing when the restore goes through and the message when the bytes are refused.
    // Other exceptions pass through and fail the test, so a wrong error type is not taken for a
    // refusal.
    std::optional<QString> restoreRefusal(const QByteArray& bytes)
    {
        try {
            awaitFuture(service.restore(bytes));
            return std::nullopt;
        } catch (const InvalidBackupFileException& e) {
            return e.message();
        }
    }
};

// Joins the keys in their stored order, so {"b":1,"a":2} gives "b a". This works as an order check
// because ordered_json keeps the order of insertion, where plain nlohmann::json sorts its keys.
std::string keysOf(const Json& object)
{
    std::string out;
    for (const auto& [key, value] : object.items())
        out += (out.empty() ? "" : " ") + key;
    return out;
}

} // namespace

TEST_F(BackupServiceTest, DocumentHoldsEveryListInRepositoryOrderTheCountAndTheProfile)
{
    profile.profile = sampleProfile();
    storeRecords(repositories, sampleRecordLists());
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    const Json document = Json::parse(awaitFuture(writtenBackup(service, QStringLiteral("1.4.2"))).toStdString());

    EXPECT_EQ(keysOf(document), "formatVersion appVersion createdAt recordCount data catteryProfile");
    EXPECT_EQ(keysOf(document["data"]),
              "cats healthRecords geneticTests breedingRecords litters kittens buyers payments expenses tasks "
              "contracts documents");
    EXPECT_EQ(document["formatVersion"], 1);
    EXPECT_EQ(document["appVersion"], "1.4.2");
    // 24 is the size of the sample lists taken together, the same total the failed deletion below
    // expects to find still stored.
    EXPECT_EQ(document["recordCount"], 24);
    EXPECT_EQ(document["catteryProfile"], sampleProfile().toJson());
    const auto createdAt = parseBackupDateTime(document["createdAt"].get<std::string>());
    ASSERT_TRUE(createdAt);
    EXPECT_GE(*createdAt, before);
    EXPECT_LE(*createdAt, QDateTime::currentDateTime());
    // The fake keeps the repositories' orders: cats by registered name.
    EXPECT_EQ(document["data"]["cats"][0]["id"], "cat-1");
    EXPECT_EQ(document["data"]["cats"][1]["id"], "cat-bare");
    EXPECT_EQ(document["data"]["cats"][0], catToJson(repositories.cats.records()[0]));
}

TEST_F(BackupServiceTest, AnEmptyStoreGivesEmptyListsAndRestoresToAnEmptyStore)
{
    const QByteArray text = backupText();
    const Json document = Json::parse(text.toStdString());
    EXPECT_EQ(document["recordCount"], 0);
    // Lists without records are written as [] rather than left out, since validate refuses a file
    // that lacks one of the required lists.
    for (const auto& [key, list] : document["data"].items())
        EXPECT_EQ(list, Json::array()) << key;
    EXPECT_EQ(awaitFuture(BackupService::validate(text)).recordCount, 0);

    // Filled after the backup was taken, so the zero below can come only from the restore clearing
    // the store.
    storeRecords(repositories, sampleRecordLists());
    awaitFuture(service.restore(text));
    EXPECT_EQ(storedRecords(repositories).totalSize(), 0);
}

TEST_F(BackupServiceTest, TextIsCompactAndFailsOnANumberJsonCannotHold)
{
    storeRecords(repositories, sampleRecordLists());
    const QByteArray text = backupText();
    // The raw string ends with the quote that opens the createdAt value, because the date itself
    // changes from run to run.
    EXPECT_TRUE(text.startsWith(R"({"formatVersion":1,"appVersion":"1.4.2","createdAt":")"));
    EXPECT_FALSE(text.contains("\n"));
    EXPECT_FALSE(text.contains("\": "));
    EXPECT_TRUE(text.contains("Nørrebro ✓")) << "non-ASCII text is written as it is";

    Expense broken = fullExpense();
    // JSON has no NaN or infinity, and nlohmann's dump writes such a number as null without an
    // error. The service has to fail instead, or the amount would be lost unnoticed.
    broken.amount = std::numeric_limits<double>::quiet_NaN();
    repositories.expenses.setRecords({broken});
    EXPECT_TRUE(failsWith<BackupEncodingError>(writtenBackup(service, QStringLiteral("1.4.2"))));
    Cat heavy = bareCat();
    heavy.weightHistory = {WeightEntry{localTime(2024, 1, 1), std::numeric_limits<double>::infinity(), std::nullopt}};
    // Removes the broken expense, so the second failure can come only from the infinite weight,
    // which sits in a list inside the cat.
    repositories.expenses.setRecords({});
    repositories.cats.setRecords({heavy});
    EXPECT_TRUE(failsWith<BackupEncodingError>(writtenBackup(service, QStringLiteral("1.4.2"))));
}

TEST_F(BackupServiceTest, BackupWrittenAndRestoredGivesBackEveryRecordAndTheProfile)
{
    profile.profile = sampleProfile();
    storeRecords(repositories, sampleRecordLists());
    // Read back from the repositories rather than taken from the samples, so both sides of the
    // later comparison have the order the repositories give.
    const RecordLists original = storedRecords(repositories);
    const QByteArray text = backupText();

    // Different records and profile in the meantime.
    RecordLists other;
    other.of<Cat>() = {bareCat(QStringLiteral("someone-else"))};
    other.of<Task>() = {bareTask(QStringLiteral("later-task"))};
    storeRecords(repositories, other);
    profile.profile = CatteryProfile{};

    awaitFuture(service.restore(text));
    EXPECT_EQ(listDifferences(storedRecords(repositories), original), QStringList{});
    EXPECT_EQ(profile.profile, sampleProfile());
    EXPECT_EQ(store.jobCount, 1) << "the clearing and every write run as one job";
}

TEST_F(BackupServiceTest, RestoreClearsInDependencyOrderThenWritesListByListInFileOrder)
{
    Json document = emptyBackupDocument();
    // With b before a, sorting by id on the way to the store would show in the last check.
    document["data"]["cats"] = {catToJson(bareCat(QStringLiteral("b"))), catToJson(bareCat(QStringLiteral("a")))};
    document["data"]["tasks"] = {taskToJson(bareTask())};
    document["data"]["buyers"] = {buyerToJson(bareBuyer())};
    awaitFuture(service.restore(bytesOf(document)));

    QStringList steps;
    for (const auto& batch : store.lastJobBatches)
        for (const RecordWriteBatch::Step& step : batch->steps()) {
            const QString kind = QLatin1String(recordKindKey(step.kind));
            steps << (step.action == RecordWriteBatch::Action::clearAll ? QStringLiteral("clear ") + kind
                                                                        : QStringLiteral("write %1 %2").arg(kind).arg(step.count));
        }
    // Twelve clears come first although just three lists hold records, since old records of the
    // other kinds must go too. Cats are cleared last and written first. A list without records
    // adds no write step, so three writes follow: 2 cats, 1 buyer and 1 task.
    EXPECT_EQ(steps, QStringList({"clear contracts", "clear payments", "clear documents", "clear kittens", "clear buyers",
                                  "clear expenses", "clear tasks", "clear litters", "clear breedingRecords",
                                  "clear healthRecords", "clear geneticTests", "clear cats", "write cats 2",
                                  "write buyers 1", "write tasks 1"}));
    EXPECT_EQ(store.lastJobBatches.front()->records<Cat>()[0].id, QStringLiteral("b"));
}

TEST_F(BackupServiceTest, RecordsWithTheSameIdLeaveTheLaterOne)
{
    Json document = emptyBackupDocument();
    Cat first = bareCat(QStringLiteral("same"));
    Cat second = first;
    second.registeredName = QStringLiteral("Second");
    document["data"]["cats"] = {catToJson(first), catToJson(second)};
    awaitFuture(service.restore(bytesOf(document)));
    ASSERT_EQ(repositories.cats.records().size(), 1);
    EXPECT_EQ(repositories.cats.records()[0].registeredName, QStringLiteral("Second"));
}

TEST_F(BackupServiceTest, RestoreWhoseStoreFailsMidwayLeavesEveryOldRecordAndTheProfile)
{
    profile.profile = sampleProfile();
    storeRecords(repositories, sampleRecordLists());
    const RecordLists original = storedRecords(repositories);
    Json document = emptyBackupDocument();
    document["data"]["cats"] = {catToJson(bareCat(QStringLiteral("new-1"))), catToJson(bareCat(QStringLiteral("new-2")))};
    document["data"]["tasks"] = {taskToJson(bareTask(QStringLiteral("new-task")))};
    CatteryProfile fromFile;
    fromFile.catteryName = QStringLiteral("From file");
    document["catteryProfile"] = fromFile.toJson();

    // The twelve clears take positions 0 to 11 and the writes follow. So 5 fails with five clears
    // done, 12 fails with the old records cleared and nothing written, and 13 fails with something
    // new already in place; the rollback has to undo each of these.
    for (int failAt : {0, 5, 12, 13}) {   // a clear, after some clears, the first write, after a write
        store.failAtWrite = failAt;
        const std::exception_ptr error = failureOf(service.restore(bytesOf(document)));
        ASSERT_TRUE(error) << failAt;
        try {
            std::rethrow_exception(error);
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "disk I/O error") << "the store's failure reaches the caller";
        } catch (...) {
            ADD_FAILURE() << "unexpected failure";
        }
        EXPECT_EQ(listDifferences(storedRecords(repositories), original), QStringList{}) << failAt;
        EXPECT_TRUE(profile.restored.isEmpty()) << "the profile waits for the records";
        EXPECT_EQ(profile.profile, sampleProfile());
    }
    // The same service and document now succeed, which shows that the failures before did not
    // leave the lock held.
    store.failAtWrite.reset();
    awaitFuture(service.restore(bytesOf(document)));
    EXPECT_EQ(repositories.cats.records().size(), 2);
}

TEST_F(BackupServiceTest, ProfileIsRestoredAfterTheRecordsAreKeptAndMissingProfileKeepsTheCurrentOne)
{
    profile.profile = sampleProfile();
    Json document = emptyBackupDocument();
    document["data"]["cats"] = {catToJson(bareCat())};
    CatteryProfile fromFile;
    fromFile.catteryName = QStringLiteral("From file");
    document["catteryProfile"] = fromFile.toJson();
    // No list has this size, so a callback that never runs cannot pass for an empty store.
    qsizetype catsWhenProfileArrived = -1;
    profile.onRestore = [&] { catsWhenProfileArrived = repositories.cats.records().size(); };
    awaitFuture(service.restore(bytesOf(document)));
    EXPECT_EQ(catsWhenProfileArrived, 1);
    EXPECT_EQ(profile.profile, fromFile);

    // Three ways of having no usable profile: no key, null, and a text. The discarded value is
    // just a marker for erasing the key and is never put into the document. A text counts as no
    // profile, while an object holding a number or an array is refused in the test of hostile
    // files.
    for (const Json& absent : {Json(Json::value_t::discarded), Json(nullptr), Json("Nordlys")}) {
        profile.profile = sampleProfile();
        if (absent.is_discarded())
            document.erase("catteryProfile");
        else
            document["catteryProfile"] = absent;
        awaitFuture(service.restore(bytesOf(document)));
        EXPECT_EQ(profile.restored.last(), std::nullopt);
        EXPECT_EQ(profile.profile, sampleProfile());
    }

    // A profile that cannot be stored after the records were kept: the failure says so,
    // and the restored records stay.
    profile.failRestore = true;
    profile.profile = sampleProfile();
    document["catteryProfile"] = fromFile.toJson();
    repositories.cats.setRecords({});
    EXPECT_TRUE(failsWith<CatteryProfileNotRestoredError>(service.restore(bytesOf(document))));
    EXPECT_EQ(repositories.cats.records().size(), 1);
    EXPECT_EQ(profile.profile, sampleProfile());
    EXPECT_FALSE(lock.isHeld());
}

TEST_F(BackupServiceTest, FileWithoutTheOptionalListsRestoresWithoutThoseRecords)
{
    storeRecords(repositories, sampleRecordLists());
    Json document = emptyBackupDocument();
    for (const char* key : {"buyers", "payments", "contracts", "documents"})
        document["data"].erase(key);
    // Puts payments back as null, which counts as missing for an optional list; a required list
    // such as cats is refused when null.
    document["data"]["payments"] = nullptr;
    document["data"]["cats"] = {catToJson(fullCat())};
    awaitFuture(service.restore(bytesOf(document)));
    EXPECT_EQ(repositories.cats.records().size(), 1);
    EXPECT_TRUE(repositories.buyers.records().isEmpty());
    EXPECT_TRUE(repositories.payments.records().isEmpty());
    EXPECT_TRUE(repositories.contracts.records().isEmpty());
    EXPECT_TRUE(repositories.documents.records().isEmpty());
}

TEST_F(BackupServiceTest, RefusesUnreadableAndHostileFilesBeforeAnythingChanges)
{
    profile.profile = sampleProfile();
    storeRecords(repositories, sampleRecordLists());
    const RecordLists original = storedRecords(repositories);
    const std::string valid = emptyBackupDocument().dump();
    // Changes a full cat and puts it after a bare one that can be read. Messages count records
    // from 1, so a fault made here is reported for record 2.
    const auto withCat = [](std::function<void(Json&)> change) {
        Json document = emptyBackupDocument();
        Json cat = catToJson(fullCat());
        change(cat);
        document["data"]["cats"] = {catToJson(bareCat()), cat};
        return bytesOf(document);
    };
    // Edits the text because a Json value could not carry inputs such as 1e999 or malformed UTF-8
    // through a dump. For kittens and [3] it turns "kittens":[] into "kittens":[3]. The empty list
    // must be there in compact form, or find returns npos and replace throws out_of_range.
    const auto withRaw = [&](const char* list, const std::string& raw) {
        std::string text = valid;
        const std::string empty = std::string("\"") + list + "\":[]";
        text.replace(text.find(empty), empty.size(), std::string("\"") + list + "\":" + raw);
        return bytesOf(text);
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        QString message;
    };
    // Offset 17 is the digit after {"formatVersion": and 19 is the length of "catteryProfile":{},
    // so these replacements depend on the compact dump, and the first also on formatVersion being
    // the first key. 4294967296 is 2^32, which would become 0 if cut to 32 bits, so the range has
    // to be checked before narrowing. Nesting of 70 is past the limit of 64 levels that the
    // validate tests pin down.
    const Case cases[] = {
        {"not JSON", "{\"formatVersion\":1,", QStringLiteral("Not valid JSON.")},
        {"newer file", bytesOf(emptyBackupDocument().dump().replace(17, 1, "7")),
         QStringLiteral("This backup was created by a newer version of Kestova.")},
        {"sex no member", withCat([](Json& c) { c["sex"] = "tom"; }),
         QStringLiteral("Record 2 of the \"cats\" list cannot be read: \"sex\" must be a member name.")},
        {"element not an object", withRaw("kittens", "[3]"),
         QStringLiteral("Record 1 of the \"kittens\" list cannot be read: not an object.")},
        {"optional list of another type", withRaw("buyers", "{}"), QStringLiteral("Missing or invalid \"buyers\" list.")},
        {"whole number out of range", withCat([](Json& c) { c["bodyConditionScore"] = 4294967296LL; }),
         QStringLiteral("Record 2 of the \"cats\" list cannot be read: \"bodyConditionScore\" must be a whole number in range or null.")},
        {"number beyond a double", withRaw("expenses", R"([{"id":"e","amount":1e999}])"), QStringLiteral("Not valid JSON.")},
        {"date no backup could write back", withCat([](Json& c) { c["updatedAt"] = "+012024-01-01T00:00:00"; }),
         QStringLiteral("Record 2 of the \"cats\" list cannot be read: \"updatedAt\" must be a date-time.")},
        {"deep nesting in a record", withRaw("tasks", "[{\"notes\":" + nestedArrays(70) + "}]"), QStringLiteral("Not valid JSON.")},
        {"malformed UTF-8 in a record", withRaw("tasks", "[{\"title\":\"\xC3\x28\"}]"), QStringLiteral("Not valid JSON.")},
        {"profile with a number", bytesOf(emptyBackupDocument().dump().replace(emptyBackupDocument().dump().find("\"catteryProfile\":{}"), 19,
                                                                                   "\"catteryProfile\":{\"catteryName\":7}")),
         QStringLiteral("Invalid catteryProfile.")},
        {"profile with a nested value", bytesOf(emptyBackupDocument().dump().replace(emptyBackupDocument().dump().find("\"catteryProfile\":{}"), 19,
                                                                                         "\"catteryProfile\":{\"notes\":[\"a\"]}")),
         QStringLiteral("Invalid catteryProfile.")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(restoreRefusal(c.bytes), c.message) << c.what;
        EXPECT_EQ(store.committedJobCount, 0) << c.what;
        EXPECT_TRUE(profile.restored.isEmpty()) << c.what;
    }
    EXPECT_EQ(listDifferences(storedRecords(repositories), original), QStringList{});
    EXPECT_EQ(profile.profile, sampleProfile());
}

TEST_F(BackupServiceTest, RecordErrorsAreReportedInTheListOrderOfTheRestore)
{
    Json document = emptyBackupDocument();
    // Both lists hold an object without an id. healthRecords stands before litters in a written
    // backup, yet litters is reported, so the order of reading is that of the restore and not that
    // of the keys.
    document["data"]["healthRecords"] = {Json::object()};
    document["data"]["litters"] = {Json::object()};
    EXPECT_EQ(restoreRefusal(bytesOf(document)),
              QStringLiteral("Record 1 of the \"litters\" list cannot be read: \"id\" must be text."));
}

TEST_F(BackupServiceTest, DeleteAllDataClearsTheRecordsAndThePhotoCopiesOnly)
{
    profile.profile = sampleProfile();
    storeRecords(repositories, sampleRecordLists());
    // Breeds are not among the lists of a backup, so no restore could bring this one back if the
    // deletion took it.
    repositories.breeds.setRecords({Breed{QStringLiteral("maine-coon")}});
    const QString photosFolder = photos.photosDirectory();
    ASSERT_TRUE(QDir().mkpath(photosFolder + QStringLiteral("/nested")));
    writeFile(photosFolder + QStringLiteral("/0b7e-copy.jpg"));
    // QDir listings leave out dot files unless asked for hidden ones, so a listing with the
    // default filters would miss this copy.
    writeFile(photosFolder + QStringLiteral("/.hidden-copy"));
    writeFile(photosFolder + QStringLiteral("/nested/kept.jpg"));
    writeFile(folder.filePath(QStringLiteral("beside-photos.jpg")));
    // Deletion takes regular files directly in the folder; the link and the file it points to
    // outside must both remain.
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("beside-photos.jpg")), photosFolder + QStringLiteral("/link.jpg")));

    awaitFuture(service.deleteAllData());
    EXPECT_EQ(storedRecords(repositories).totalSize(), 0);
    EXPECT_EQ(store.jobCount, 1);
    EXPECT_EQ(repositories.breeds.records().size(), 1);
    EXPECT_EQ(profile.profile, sampleProfile());
    EXPECT_TRUE(profile.restored.isEmpty());
    EXPECT_FALSE(QFile::exists(photosFolder + QStringLiteral("/0b7e-copy.jpg")));
    EXPECT_FALSE(QFile::exists(photosFolder + QStringLiteral("/.hidden-copy")));
    EXPECT_TRUE(QFile::exists(photosFolder + QStringLiteral("/nested/kept.jpg")));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("beside-photos.jpg"))));
    EXPECT_TRUE(QFileInfo(photosFolder + QStringLiteral("/link.jpg")).isSymLink());
}

TEST_F(BackupServiceTest, DeleteAllDataWhoseStoreFailsKeepsRecordsAndPhotos)
{
    storeRecords(repositories, sampleRecordLists());
    ASSERT_TRUE(QDir().mkpath(photos.photosDirectory()));
    writeFile(photos.photosDirectory() + QStringLiteral("/copy.png"));
    // Steps count from 0, so seven clears have run when the job fails. The records can be rolled
    // back but a deleted file cannot, so the photos may go only after the store job has succeeded.
    store.failAtWrite = 7;
    EXPECT_TRUE(failureOf(service.deleteAllData()));
    EXPECT_EQ(storedRecords(repositories).totalSize(), 24);
    EXPECT_TRUE(QFile::exists(photos.photosDirectory() + QStringLiteral("/copy.png")));
}

TEST_F(BackupServiceTest, RefusesASecondOperationWhileOneRuns)
{
    const QByteArray text = backupText();
    // The job starts but its result is held back, so the restore stays unfinished for as long as
    // the test needs.
    store.holdResults = true;
    QFuture<void> running = service.restore(text);
    ASSERT_TRUE(waitUntil([&] { return store.jobCount == 1; }));

    // A different service object with the same lock: exclusion depends on the shared lock, not on
    // the service instance.
    BackupService otherScreensService{profile, store, photos, lock};
    EXPECT_TRUE(failsWith<DataOperationBusyError>(otherScreensService.restore(text)));
    EXPECT_TRUE(failsWith<DataOperationBusyError>(service.deleteAllData()));
    EXPECT_TRUE(failsWith<DataOperationBusyError>(writtenBackup(service, QStringLiteral("1"))));
    EXPECT_EQ(store.jobCount, 1);
    EXPECT_FALSE(running.isFinished());

    // Switched off before the release, so that the deletion at the end is not held back as well.
    store.holdResults = false;
    store.releaseHeldResult();
    awaitFuture(running);
    EXPECT_FALSE(lock.isHeld());
    awaitFuture(service.deleteAllData());

    // A refused or failed operation lets go of the lock as well.
    EXPECT_TRUE(failsWith<InvalidBackupFileException>(service.restore("nonsense")));
    EXPECT_FALSE(lock.isHeld());
}
