// Backup files whose shape makes reading costly: time that must stay linear in the file,
// memory that must stay bounded by the file, text after the document, and restores that
// are killed half-way. The memory and kill cases restore in a child process (this test
// program run again for one test) into a database file in a temporary folder.

#include "services/backup/backup_document_reader.h"
#include "services/backup/backup_service.h"
#include "services/async/first_emission.h"
#include "services/backup/invalid_backup_file_exception.h"
#include "services/backup/sql_record_batch_store.h"
#include "services/database/open_app_database.h"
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
#include "services/photos/photo_storage_service.h"

#include "await_future.h"
#include "backup_files.h"
#include "fake_record_batch_store.h"
#include "memory_cattery_profile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>

namespace {

// arg() puts the number in place of %1, so the ids differ as long as the numbers do. The text has
// to end in the closing brace of the object, because catWith and the memory test cut off that last
// byte to add members.
const char* const kMinimalCat =
    R"({"id":"c%1","registeredName":"Cat","sex":"female","createdAt":"2024-01-01T00:00:00.000",)"
    R"("updatedAt":"2024-01-01T00:00:00.000"})";

QByteArray minimalCat(qint64 i)
{
    return QString::fromLatin1(kMinimalCat).arg(i).toUtf8();
}

// The parts of a backup document around its list of cats and its profile.
QByteArray documentHead(const QByteArray& createdAt = "\"2024-05-01T10:15:00.000\"")
{
    // createdAt is put in as raw JSON, its quotes included. The text stops inside the open cats
    // list, so what follows must be cats parted by commas, or nothing, and then documentTail.
    return R"({"formatVersion":1,"appVersion":"1.4.2","createdAt":)" + createdAt + R"(,"data":{"cats":[)";
}

QByteArray documentTail(const QByteArray& profile = "{}")
{
    // Closes the cats list and the document. Lists for buyers, payments, contracts and documents
    // are not given, and the tests expect such a document to be accepted.
    return R"(],"healthRecords":[],"geneticTests":[],"breedingRecords":[],"litters":[],"kittens":[],)"
           R"("expenses":[],"tasks":[]},"catteryProfile":)"
           + profile + "}";
}

// ,"k0":0,"k1":0,... with n keys.
QByteArray distinctKeys(int n)
{
    QByteArray out;
    // Twelve bytes hold an entry with a six-digit number, such as ,"k199999":0, so the text is
    // built without growing the buffer again.
    out.reserve(qsizetype(n) * 12);
    for (int i = 0; i < n; ++i)
        out += ",\"k" + QByteArray::number(i) + "\":0";
    return out;
}

// A minimal cat with more members before its closing brace.
QByteArray catWith(const QByteArray& members)
{
    // The members have to begin with a comma, as they follow the last field of the cat. A key the
    // cat has already, such as updatedAt, then stands in it twice. The id is c1 each time, so
    // another cat in the same document needs a different number.
    QByteArray cat = minimalCat(1);
    cat.chop(1);
    return cat + members + "}";
}

// Members are built in the order they are declared, and the store, the photos and the service are
// made from earlier ones. Moving one of those above what it is given would pass on an object not
// yet built.
struct ServiceOverFakes {
    FakeRepositories repositories;
    MemoryCatteryProfile profile;
    FakeRecordBatchStore store{repositories};
    QTemporaryDir folder;
    PhotoStorageService photos{repositories.cats, folder.filePath(QStringLiteral("photos"))};
    DataOperationLock lock;
    BackupService service{profile, store, photos, lock};
};

// The refusal of validate, then of restore; none when they pass.
std::pair<std::optional<QString>, std::optional<QString>> outcome(ServiceOverFakes& fakes, const QByteArray& bytes)
{
    // Turns a refusal into its message and a success into none. Another kind of failure, or the
    // time running out, passes through and fails the test. The wait is 120 s, as the large inputs
    // may need more than awaitFuture's default of 10 s.
    const auto refusal = [](auto future) -> std::optional<QString> {
        try {
            awaitFuture(future, 120000);
            return std::nullopt;
        } catch (const InvalidBackupFileException& e) {
            return e.message();
        }
    };
    // Items in braces are evaluated left to right, so validate has finished before restore starts.
    return {refusal(BackupService::validate(bytes)), refusal(fakes.service.restore(bytes))};
}

// The time of one run of work: the best of five rounds, each repeating it for at least
// 20 ms so that short runs are not lost in the clock's and the scheduler's noise.
double secondsFor(const std::function<void()>& work)
{
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        int runs = 0;
        double elapsed = 0;
        // The work runs at least once a round. Work of 3 ms is run seven times, until 21 ms have
        // passed, and counts as 21 / 7 = 3 ms; work of 50 ms is run once.
        do {
            work();
            ++runs;
            elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        } while (elapsed < 0.02);
        // The lowest value is kept and not the mean, because other load on the machine can only
        // make a round longer.
        best = std::min(best, elapsed / runs);
    }
    return best;
}

// --- the child process -------------------------------------------------------------------

const char* const kChildFile = "KESTOVA_RESTORE_CHILD_FILE";
// The paths travel in the environment, as the child's command line carries nothing but the test
// filter.
const char* const kChildDatabase = "KESTOVA_RESTORE_CHILD_DATABASE";
// What counts is whether this is set; its value is not looked at.
const char* const kChildBoundMemory = "KESTOVA_RESTORE_CHILD_BOUND_MEMORY";

// The size of the process's address space, from /proc.
qint64 addressSpaceBytes()
{
    // The line gives the size in units of 1024 bytes: "VmSize:    2048 kB" loses its first seven
    // characters, stoll skips the blanks and stops at the unit, and 2048 * 1024 gives 2097152.
    // Without such a line the result is 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmSize:", 0) == 0)
            return std::stoll(line.substr(7)) * 1024;
    return 0;
}

// A backup service over a real database file, with db declared first because the repositories and
// the store are built from it. The helpers below keep it in a local variable, so it is gone again
// before a child process works on the same file.
struct SqlWorld {
    explicit SqlWorld(const QString& path) : db(openAppDatabase({.filePath = path})) {}
    std::shared_ptr<AppDatabase> db;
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
    QTemporaryDir photosFolder;
    PhotoStorageService photos{cats, photosFolder.path()};
    DataOperationLock lock;
    BackupService service{profile, store, photos, lock};
};

struct ChildResult {
    // Stays -1 when the child did not start, crashed or was killed, so 0 means that it ran to its
    // end and its test passed.
    int exitCode = -1;
    bool killed = false;
    QString output;
};

// Runs the child test of this program on the file and database; kills it after killAfterMs
// when given.
ChildResult runChild(const QString& file, const QString& database, bool boundMemory, std::optional<int> killAfterMs = {})
{
    QProcess child;
    // Starts from the parent's environment, so the child keeps the settings the test program
    // itself runs under.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildFile), file);
    environment.insert(QString::fromLatin1(kChildDatabase), database);
    if (boundMemory)
        environment.insert(QString::fromLatin1(kChildBoundMemory), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // Puts test failures and the RESTORE line into one stream, which readAll() then gives whole.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The filter has to match the name of the child test below exactly. After a rename of one
    // alone no test would run, and no restore would take place.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=BackupRestoreChild.RestoresTheFileItIsGiven")});
    if (!child.waitForStarted(10000))
        return {};
    ChildResult result;
    if (killAfterMs) {
        // False when the time has run out, so a child that ends earlier is left with its own exit
        // code and is not marked as killed.
        if (!child.waitForFinished(*killAfterMs)) {
            child.kill();
            result.killed = true;
        }
    }
    // Needed after a kill as well: kill() does not wait, and the caller opens the database next,
    // which the child must no longer hold.
    child.waitForFinished(120000);
    // The exit code has a meaning only after a normal exit.
    result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    result.output = QString::fromUtf8(child.readAll());
    return result;
}

// Every row of the twelve record tables, as text, for comparing a store before and after.
QString storeDump(const QString& database)
{
    // Opening the file also lets SQLite settle what a killed process left in its journal, so the
    // dump shows the last committed state.
    SqlWorld world(database);
    QString out;
    for (const char* table : {"cats", "health_records", "genetic_tests", "breeding_records", "litters", "kittens",
                              "buyers", "payments", "expenses", "tasks", "contracts", "documents"}) {
        // Without ORDER BY the order of rows is not fixed, and two equal stores could give
        // different texts.
        const QString sql = QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(QLatin1String(table));
        out += awaitFuture(world.db->select<QString>(SqlStatement{sql, {}, std::nullopt}, [](const SqlResult& result) {
            QString rows;
            for (qsizetype r = 0; r < result.rowCount(); ++r) {
                for (int c = 0; c < result.columns().size(); ++c)
                    rows += sqlValueText(result.cell(r, c)) + QLatin1Char('|');
                rows += QLatin1Char('\n');
            }
            return rows;
        }));
    }
    return out;
}

qint64 catCount(const QString& database)
{
    SqlWorld world(database);
    // count(*) gives one row even for an empty table, so the cell at 0, 0 exists. std::get throws
    // if it holds something other than an integer.
    return awaitFuture(world.db->select<qint64>(SqlStatement{QStringLiteral("SELECT count(*) FROM cats"), {}, std::nullopt},
                                                [](const SqlResult& result) { return std::get<qint64>(result.cell(0, 0)); }));
}

// A database file holding two cats, made by a restore in this process.
void seedDatabase(const QString& database)
{
    // The ids 900001 and 900002 lie outside the 0 to 99999 of the file used for the killed
    // restores, so there the old store and the new one have no cat in common.
    SqlWorld world(database);
    awaitFuture(world.service.restore(documentHead() + minimalCat(900001) + "," + minimalCat(900002) + documentTail()));
}

class FileWriter {
public:
    explicit FileWriter(const QString& path) : _file(path) { _ok = _file.open(QIODevice::WriteOnly); }
    bool ok() const { return _ok; }
    // Once opening or a write has failed, && skips the writes that follow and _ok stays false, so
    // a single check of ok() after the last write covers them together.
    void write(const QByteArray& bytes) { _ok = _ok && _file.write(bytes) == bytes.size(); }
    qint64 size() const { return _file.size(); }

private:
    QFile _file;
    bool _ok = false;
};

} // namespace

TEST(BackupReadingLimits, OnlyBlanksMayFollowTheDocument)
{
    ServiceOverFakes fakes;
    const QByteArray document = bytesOf(emptyBackupDocument());
    const QString notJson = QStringLiteral("Not valid JSON.");
    struct Case {
        const char* what;
        QByteArray after;
        std::optional<QString> refusal;
    };
    // The length of 8 counts the NUL and the seven letters; made from the literal alone, the array
    // would end at the NUL and be empty.
    const QList<Case> cases = {
        {"a NUL byte and garbage", QByteArray("\0garbage", 8), notJson},
        {"a second document", "{}", notJson},
        {"a lone NUL byte", QByteArray(1, '\0'), notJson},
        {"blanks", " \n\t\r ", std::nullopt},
    };
    for (const Case& c : cases) {
        // Both ways in have to agree, so that a file accepted by validate is not turned down by
        // restore for what follows the document.
        const auto [validated, restored] = outcome(fakes, document + c.after);
        EXPECT_EQ(validated, c.refusal) << c.what;
        EXPECT_EQ(restored, c.refusal) << c.what;
    }
}

TEST(BackupReadingLimits, CostlyShapesTakeTimeLinearInTheFile)
{
    ServiceOverFakes fakes;
    const QString createdAtRefused = QStringLiteral("Missing or invalid createdAt.");
    struct Case {
        const char* what;
        int largeSize;
        std::function<QByteArray(int)> make;
        std::optional<QString> validateRefusal;
        std::optional<QString> restoreRefusal;
    };
    // The two refusals differ where the fault lies inside a record: validate passes the overlong
    // updatedAt and restore names the record. A faulty createdAt, or an integer too large for a
    // double, is refused by both. Unknown keys and long fractions or negative exponents are
    // accepted, so there the whole file is worked through.
    const QList<Case> cases = {
        {"distinct keys in a cat", 200'000,
         [](int n) { return documentHead() + catWith(distinctKeys(n)) + documentTail(); }, std::nullopt, std::nullopt},
        {"distinct keys in a temperament profile", 200'000,
         [](int n) { return documentHead() + catWith(",\"temperament\":{\"generalNotes\":null" + distinctKeys(n) + "}") + documentTail(); },
         std::nullopt, std::nullopt},
        {"distinct keys in the cattery profile", 200'000,
         [](int n) { return documentHead() + documentTail("{\"catteryName\":\"Nordlys\"" + distinctKeys(n) + "}"); },
         std::nullopt, std::nullopt},
        {"fraction digits in the document's date-time", 300'000,
         [](int n) { return documentHead("\"2024-05-01T10:15:00." + QByteArray(n, '5') + "\"") + documentTail(); },
         createdAtRefused, createdAtRefused},
        {"fraction digits in a record's date-time", 300'000,
         [](int n) { return documentHead() + catWith(",\"updatedAt\":\"2024-05-01T10:15:00." + QByteArray(n, '5') + "\"") + documentTail(); },
         std::nullopt, QStringLiteral("Record 1 of the \"cats\" list cannot be read: \"updatedAt\" must be a date-time.")},
        {"digits in a number", 1'000'000,
         [](int n) { return documentHead() + catWith(",\"heightCm\":2." + QByteArray(n, '7')) + documentTail(); },
         std::nullopt, std::nullopt},
        {"digits in an integer beyond a double", 1'000'000,
         [](int n) { return documentHead() + catWith(",\"k\":" + QByteArray(n, '9')) + documentTail(); },
         QStringLiteral("Not valid JSON."), QStringLiteral("Not valid JSON.")},
        {"digits in an exponent", 1'000'000,
         [](int n) { return documentHead() + catWith(",\"heightCm\":1e-" + QByteArray(n, '1')) + documentTail(); },
         std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const QByteArray small = c.make(c.largeSize / 4);
        const QByteArray large = c.make(c.largeSize);
        // The results are checked once before the timing, which throws them away. A case that was
        // refused early by mistake would otherwise look fast.
        const auto [validated, restored] = outcome(fakes, large);
        EXPECT_EQ(validated, c.validateRefusal) << c.what;
        EXPECT_EQ(restored, c.restoreRefusal) << c.what;
        // One timed run is a validate and a restore together, so a steep cost in either shows.
        const auto timeOf = [&fakes](const QByteArray& bytes) { return secondsFor([&] { outcome(fakes, bytes); }); };
        // Linear work takes about four times as long for the large input and quadratic work about
        // sixteen times, with the limit of eight between them. With 10 ms for the small one the
        // limit is 81 ms, where linear work needs about 40 and quadratic about 160.
        const double smallTime = timeOf(small);
        const double largeTime = timeOf(large);
        // Four times the file in less than eight times the time; a millisecond of slack
        // for the clock on tiny times.
        EXPECT_LT(largeTime, 8 * smallTime + 0.001) << c.what << ": " << smallTime << " s, then " << largeTime << " s";
    }
}

TEST(BackupReadingLimits, ARecordWithAListLongerThanAnyCatteryNeedsIsRefusedByName)
{
    ServiceOverFakes fakes;
    // Gives the member with n equal entries, led by the comma catWith needs. Within the list a
    // comma goes before each entry but the first.
    const auto entries = [](qsizetype n) {
        QByteArray out = ",\"weightHistory\":[";
        for (qsizetype i = 0; i < n; ++i)
            out += QByteArray(i > 0 ? "," : "") + R"({"date":"2024-01-01T00:00:00.000","weightKg":4.5})";
        return out + "]";
    };
    // Exactly the limit has to pass; the second half of the test goes one entry beyond it.
    const auto [atLimitValidated, atLimit] =
        outcome(fakes, documentHead() + catWith(entries(kMaxRecordListEntries)) + documentTail());
    EXPECT_EQ(atLimit, std::nullopt);
    // Ends the test on a mismatch, as the next line reads the first record.
    ASSERT_EQ(fakes.repositories.cats.records().size(), 1);
    EXPECT_EQ(fakes.repositories.cats.records()[0].weightHistory.size(), kMaxRecordListEntries);

    // The sound cat comes first, so the message has to count records from 1 and name the second.
    // That the first could be read does not save the restore: it is refused whole.
    const auto [overValidated, over] =
        outcome(fakes, documentHead() + minimalCat(0) + "," + catWith(entries(kMaxRecordListEntries + 1)) + documentTail());
    EXPECT_EQ(overValidated, std::nullopt) << "validate does not look inside the records";
    EXPECT_EQ(over, QStringLiteral("Record 2 of the \"cats\" list cannot be read: \"weightHistory\" holds more than 20000 entries."));
    EXPECT_EQ(fakes.repositories.cats.records().size(), 1) << "the store is as it was";
}

// Run only by the tests below, as a child process: restores the file named in the
// environment into the database named there, with the address space bounded when asked.
TEST(BackupRestoreChild, RestoresTheFileItIsGiven)
{
    // In an ordinary run of the test program the variable is not set, and the test skips itself.
    const QString file = qEnvironmentVariable(kChildFile);
    if (file.isEmpty())
        GTEST_SKIP() << "runs only as the child process of the restore tests";
    SqlWorld world(qEnvironmentVariable(kChildDatabase));
    // Every thread the restore uses is started, and has its heap, before the bound.
    awaitFuture(BackupService::validate(bytesOf(emptyBackupDocument())));
    awaitFuture(firstEmission(world.cats.watchAll()));
    if (qEnvironmentVariableIsSet(kChildBoundMemory)) {
        // Allows twice the file and 64 MiB on top of what is in use now; one file size of that
        // goes to the bytes read below. For the file of zeros, about 100 MB, this comes to some
        // 267 MB, while fifty million values kept in memory at a mere eight bytes each would need
        // 400 MB.
        const qint64 limit = addressSpaceBytes() + 2 * QFileInfo(file).size() + qint64(64) * 1024 * 1024;
        const struct rlimit bound = {static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        // The bound holds for the whole process from here on, hence the child: in the parent it
        // would weigh on the tests that follow.
        ASSERT_EQ(setrlimit(RLIMIT_AS, &bound), 0);
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    try {
        // Shorter than the 120 s the parent waits, so a restore that hangs is reported by the
        // child itself before the parent gives up.
        awaitFuture(world.service.restore(bytes), 110000);
        std::printf("RESTORE: restored\n");
    } catch (const InvalidBackupFileException& e) {
        // A refusal or failure is printed and fails nothing here, so the exit code is 0 in these
        // cases too. The parent has to look for the "restored" line to know the outcome.
        std::printf("RESTORE: refused: %s\n", qPrintable(e.message()));
    } catch (const std::exception& e) {
        std::printf("RESTORE: failed: %s\n", e.what());
    }
    // Standard output is a pipe here and so is buffered; flushing hands the line to the parent
    // even if the process were to die while it shuts down.
    std::fflush(stdout);
}

TEST(BackupReadingLimits, RestoresInMemoryBoundedByTheFileSize)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    // A million cats with only the fields a cat needs.
    const QString manyCats = folder.filePath(QStringLiteral("many-cats.json"));
    {
        FileWriter out(manyCats);
        out.write(documentHead());
        QByteArray chunk;
        for (int i = 0; i < 1'000'000; ++i) {
            if (i > 0)
                chunk += ',';
            chunk += minimalCat(i);
            // Written out whenever a little over a mebibyte has gathered, so the test does not
            // hold the whole file. What is left goes out with the tail.
            if (chunk.size() > (1 << 20)) {
                out.write(chunk);
                chunk.clear();
            }
        }
        out.write(chunk + documentTail());
        ASSERT_TRUE(out.ok());
    }
    // One cat with an ignored key holding fifty million zeros.
    const QString ignoredArray = folder.filePath(QStringLiteral("ignored-array.json"));
    {
        FileWriter out(ignoredArray);
        QByteArray cat = minimalCat(7);
        cat.chop(1);
        // The first zero stands without a comma, so the blocks of ",0" can follow it unchanged.
        out.write(documentHead() + cat + ",\"ignored\":[0");
        // One block of a million zeros, two million bytes, is built once and written fifty times.
        QByteArray zeros;
        for (int i = 0; i < 1'000'000; ++i)
            zeros += ",0";
        for (int i = 0; i < 50; ++i)
            out.write(zeros);
        // Closes the list and then the cat, whose own brace was cut off above.
        out.write("]}" + documentTail());
        ASSERT_TRUE(out.ok());
    }

    struct Case {
        const char* what;
        QString file;
        qint64 cats;
    };
    for (const Case& c : {Case{"a million minimal cats", manyCats, 1'000'000}, Case{"an ignored array", ignoredArray, 1}}) {
        // The number of cats names the database, which gives each case a file of its own,
        // 1000000.sqlite and 1.sqlite.
        const QString database = folder.filePath(QStringLiteral("%1.sqlite").arg(c.cats));
        seedDatabase(database);
        const ChildResult result = runChild(c.file, database, true);
        EXPECT_TRUE(result.output.contains(QStringLiteral("RESTORE: restored"))) << c.what << "\n" << result.output.toStdString();
        EXPECT_EQ(result.exitCode, 0) << c.what;
        // The database held two cats before, so a count equal to that of the file shows that the
        // restore replaced them and did not add to them.
        EXPECT_EQ(catCount(database), c.cats) << c.what;
    }
}

TEST(BackupReadingLimits, ARestoreKilledAtAnyPointLeavesTheStoreAsItWas)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("cats.json"));
    {
        FileWriter out(file);
        QByteArray text = documentHead();
        for (int i = 0; i < 100'000; ++i)
            text += (i > 0 ? "," : "") + minimalCat(i);
        out.write(text + documentTail());
        ASSERT_TRUE(out.ok());
    }
    const QString database = folder.filePath(QStringLiteral("kestova.sqlite"));
    seedDatabase(database);
    const QString before = storeDump(database);
    // An empty dump would make the comparisons below say nothing.
    ASSERT_FALSE(before.isEmpty());

    // How long a whole restore takes here, to kill the others within it.
    const QString timing = folder.filePath(QStringLiteral("timing.sqlite"));
    // Timed on a database of its own, so the one the kills are aimed at still holds its two cats.
    seedDatabase(timing);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(runChild(file, timing, false).exitCode, 0);
    // Includes the start of the child and its preparations, as the delay before a kill does too.
    const int wholeMs = int(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    ASSERT_EQ(catCount(timing), 100'000);

    // The one other state allowed below: the dump of a restore that ran to its end.
    const QString restored = storeDump(timing);

    // A kill before the commit leaves the old store, one after it the new one; nothing else
    // is allowed. Kills keep coming earlier until one has met a restore half-way.
    int killedHalfWay = 0;
    // bounded(n) gives 0 to n - 1 and needs a positive n; at least 2 leaves a choice between 0 and
    // 1 ms.
    int bound = std::max(wholeMs, 2);
    // Six runs at least, and up to sixteen as long as no kill has left the old store in place.
    for (int run = 0; run < 6 || (killedHalfWay == 0 && run < 16); ++run) {
        const int after = QRandomGenerator::global()->bounded(bound);
        const ChildResult result = runChild(file, database, false, after);
        const QString now = storeDump(database);
        // The old store came through the kill whole, so the next run can use the database as it
        // stands.
        if (result.killed && now == before) {
            ++killedHalfWay;
            continue;
        }
        // Reached when the child finished in time or the store has changed. The new content must
        // then be there in full, since part of it would match neither dump.
        EXPECT_EQ(now, restored) << (result.killed ? "killed after " : "finished, asked to stop after ") << after << " ms";
        // Halves the range after a restore that went through, say from 800 ms to 400 and then 200,
        // so that later kills fall earlier.
        bound = std::max(bound / 2, 2);
        QFile::remove(database);
        // The side files go with the database, since SQLite would otherwise find a log beside the
        // new file that belongs to the deleted one.
        QFile::remove(database + QStringLiteral("-wal"));
        QFile::remove(database + QStringLiteral("-shm"));
        seedDatabase(database);
    }
    // Had each restore gone through, the runs would have shown nothing about an interrupted one.
    EXPECT_GT(killedHalfWay, 0);
}
