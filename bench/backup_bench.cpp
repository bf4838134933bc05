// Backup of a large cattery: 10,000 cats, 50,000 health records and 2,000 records of each
// other kind, in a database file in a temporary folder.
//
//   WriteBackup       writeBackup (reads every list from the database), the text counted
//   Validate          validate on the bytes of that text
//   Restore           restore of those bytes (clear and write everything in one job)
//   DirectTransaction the same clearing and rows written by one transaction job of the
//                     database directly, from records already in memory
//
// Restore reports peak_to_file: the most heap memory it had in use at once (the bytes of
// the file included), sampled every millisecond, divided by the file's size.
//
// The same figures for two generated files of other shapes:
//   ...ManyKeys        one cat with 200,000 distinct keys the reader does not know
//   ...MinimalRecords  100,000 cats with only the fields a cat needs
// Every Validate and Restore reports ms_per_MiB, its time per MiB of the file.
//
// As commands, one process each, to be timed from outside (against cp of the database
// file) with the peak resident memory the process reports:
//   backup_bench --prepare CATS DATABASE   writes a new DATABASE with a cattery of CATS
//                                          cats and full records (bench/large_cattery.h)
//   backup_bench --create DATABASE BACKUP  creates the backup of DATABASE at BACKUP as the
//                                          data screen does: written to a staged file,
//                                          which then replaces BACKUP atomically; with
//                                          BACKUP_PHASES set it prints the time of the
//                                          opening, the writing and the placing
//   backup_bench --restore BACKUP DATABASE reads BACKUP as the open dialog does, checks it
//                                          and restores it into DATABASE

#include "large_cattery.h"

#include "core/utils/pin_local_time_zone.h"
#include "services/backup/backup_document_reader.h"
#include "services/backup/backup_service.h"
#include "services/backup/cattery_profile_access.h"
#include "services/backup/record_lists.h"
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
#include "services/platform/local_file_io.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPromise>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

// Runs the event loop until the future is finished; gives its result or rethrows.
template <class T>
T await(QFuture<T> future)
{
    // The watcher's signal is connected before setFuture, so a future that finishes at once cannot
    // announce its end before the loop listens.
    QEventLoop loop;
    QFutureWatcher<T> watcher;
    QObject::connect(&watcher, &QFutureWatcher<T>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    // A future that finishes between this check and exec still ends the loop, because the watcher
    // delivers finished as an event on this thread, which is handled only once the loop runs.
    if (!future.isFinished())
        loop.exec();
    // A void future has no result to fetch, but waitForFinished rethrows a stored exception just
    // as result does, so both branches report a failed job to the caller.
    if constexpr (std::is_void_v<T>)
        future.waitForFinished();
    else
        return future.result();
}

// Bytes of heap memory in use, in every arena of the allocator.
qint64 heapInUse()
{
    // uordblks counts the bytes handed out from the arenas and hblkhd the blocks that malloc maps
    // separately. Large buffers, such as the text of a whole backup, usually fall in the second
    // group, so leaving it out would hide them.
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// Samples the heap in use from a thread of its own and keeps the highest figure.
class HeapPeak {
public:
    // The peak starts at the figure of the constructing moment, so it is valid even if stop comes
    // before the thread has taken a sample.
    HeapPeak() : _peak(heapInUse()), _thread([this] {
        while (!_stop.load()) {
            const qint64 now = heapInUse();
            qint64 seen = _peak.load();
            // Raises the peak only when the new sample is higher. A failed exchange loads the
            // current peak into seen, so the condition is tested again with a fresh value; the
            // weak form may also fail without cause, which the loop absorbs.
            while (now > seen && !_peak.compare_exchange_weak(seen, now)) {
            }
            // A rise and fall that fits between two samples is missed, so the result is a lower
            // bound of the real peak.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    })
    {
    }
    ~HeapPeak() { stop(); }
    // Ends the sampling and gives the peak. It may be called more than once: after the first join
    // the thread is no longer joinable, and later calls, the destructor's included, just read the
    // value. Reading after the join includes the last sample.
    qint64 stop()
    {
        _stop = true;
        if (_thread.joinable())
            _thread.join();
        return _peak.load();
    }

private:
    // Members are initialised in the order of declaration. The thread uses the peak and the stop
    // flag as soon as it starts, so it must stay the last of the three.
    std::atomic<qint64> _peak;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

// Gives a local time a number of seconds from a fixed moment, negative numbers going back.
// Counting from a fixed moment instead of the present makes the same rows in each run.
QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(1'650'000'000 + seconds, Qt::LocalTime);
}

// Joins a prefix and a number, so text("REG", 7) gives "REG 7". The ids of most kinds are made
// this way, and a reference to such a record must use the same prefix and number.
QString text(const char* prefix, int i)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(i);
}

// Builds the records in memory from the loop index alone, so two calls give equal lists.
// References are formed by repeating the id pattern of the target or copying its id, so a changed
// pattern must be changed wherever it is used.
RecordLists largeCattery()
{
    RecordLists lists;
    for (int i = 0; i < 10'000; ++i) {
        Cat c;
        // The number is padded to six digits, so 42 gives "cat-000042". The records below that
        // name a cat pad in the same way; an unpadded number would name no cat.
        c.id = QStringLiteral("cat-%1").arg(i, 6, 10, QLatin1Char('0'));
        c.registeredName = text("Registered name of cat", i);
        c.callName = text("Call", i);
        c.breedId = QStringLiteral("maine-coon");
        c.sex = i % 2 ? Sex::female : Sex::male;
        // Each cat is born one day before the previous one, so cat 365 is 365 days older than cat
        // 0.
        c.dateOfBirth = at(-i * 86'400LL);
        c.color = QStringLiteral("black silver tabby");
        c.registrationOrganization = QStringLiteral("TICA");
        c.registrationNumber = text("REG", i);
        c.microchipNumber = QStringLiteral("9851120%1").arg(i, 8, 10, QLatin1Char('0'));
        c.breederName = QStringLiteral("Cattery Nordlys");
        c.photoPath = QStringLiteral("C:/Users/breeder/AppData/Roaming/Kestova/photos/%1.jpg").arg(i);
        c.heightCm = 26.5 + i % 7;
        // The remainder runs from 0 to 8, which gives scores from 1 to 9.
        c.bodyConditionScore = 1 + i % 9;
        c.bloodType = BloodType::a;
        c.weightHistory = {WeightEntry{at(i), 4.25, std::nullopt}, WeightEntry{at(i + 100), 4.5, QStringLiteral("after winter")}};
        c.temperament = c.temperament.withAxis(TemperamentAxis::people, {TemperamentRating::excellent, QStringLiteral("lap cat")});
        // The sire is the cat ten places earlier: cat 11 gets "cat-000001", while cats 0 to 10
        // have none. A sire therefore stands before its offspring in the list and is written first
        // when the list is written in order.
        c.sireId = i > 10 ? std::optional<QString>(QStringLiteral("cat-%1").arg(i - 10, 6, 10, QLatin1Char('0'))) : std::nullopt;
        c.notes = QStringLiteral("Calm, good with children, eats well.");
        c.createdAt = at(i);
        c.updatedAt = at(i + 1);
        lists.of<Cat>().append(c);
    }
    for (int i = 0; i < 50'000; ++i) {
        HealthRecord h;
        h.id = QStringLiteral("health-%1").arg(i);
        // The remainder spreads the records evenly, five to a cat: records 3, 10,003, 20,003,
        // 30,003 and 40,003 belong to "cat-000003".
        h.catId = QStringLiteral("cat-%1").arg(i % 10'000, 6, 10, QLatin1Char('0'));
        // Cycles through the first 13 types, so the enum must keep at least 13 members for the
        // index to stay in range.
        h.type = enumMembers<HealthRecordType>()[i % 13];
        h.date = at(i * 3'600LL);
        h.veterinarian = QStringLiteral("Dr. Smith");
        h.reason = QStringLiteral("Annual check-up and vaccination");
        h.treatment = QStringLiteral("Tricat booster");
        // Weights repeat in tens, from 4.1 up to 5.0.
        h.weightKg = 4.1 + (i % 10) / 10.0;
        h.notes = text("No findings", i);
        h.createdAt = at(i);
        h.updatedAt = at(i);
        lists.of<HealthRecord>().append(h);
    }
    // Each pass makes one connected group: the breeding record leads to a litter, the litter to a
    // kitten, and the kitten and its buyer to a payment and a contract.
    for (int i = 0; i < 2'000; ++i) {
        const QString cat = QStringLiteral("cat-%1").arg(i, 6, 10, QLatin1Char('0'));
        GeneticTest g;
        g.id = text("gene", i);
        g.catId = cat;
        g.geneName = QStringLiteral("MYBPC3");
        g.diseaseOrTraitName = QStringLiteral("Hypertrophic cardiomyopathy");
        g.testDate = at(i);
        g.result = GeneticResultStatus::clear;
        g.laboratory = QStringLiteral("Laboklin");
        g.createdAt = g.updatedAt = at(i);
        lists.of<GeneticTest>().append(g);

        BreedingRecord b;
        b.id = text("breeding", i);
        b.sireId = cat;
        // The dam is the next cat. In the last pass this is "cat-002000", which exists because
        // there are 10,000 cats.
        b.damId = QStringLiteral("cat-%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        b.matingDate = at(i);
        b.pregnancyConfirmed = true;
        b.estimatedDueDate = at(i + 65 * 86'400LL);
        b.liveBirths = 4;
        b.generalNotes = QStringLiteral("Second mating");
        b.createdAt = b.updatedAt = at(i);
        lists.of<BreedingRecord>().append(b);

        Litter l;
        l.id = text("litter", i);
        // The parents are copied from the breeding record, so the litter and its breeding record
        // name the same pair.
        l.damId = b.damId;
        l.sireId = b.sireId;
        l.breedingRecordId = b.id;
        l.kitteningDate = at(i + 65 * 86'400LL);
        l.notes = QStringLiteral("Four healthy kittens");
        l.createdAt = l.updatedAt = at(i);
        lists.of<Litter>().append(l);

        Kitten k;
        k.id = text("kitten", i);
        k.litterId = l.id;
        k.identifier = QStringLiteral("Blue collar");
        k.birthWeightKg = 0.11;
        k.weightHistory = {WeightEntry{at(i), 0.2, std::nullopt}};
        k.placementStatus = KittenPlacementStatus::reserved;
        // The buyer is made only after the kitten, so its id is written out in advance here. It
        // must match the id given to the buyer just below.
        k.buyerId = text("buyer", i);
        k.createdAt = k.updatedAt = at(i);
        lists.of<Kitten>().append(k);

        Buyer buyer;
        buyer.id = text("buyer", i);
        buyer.name = text("Buyer", i);
        buyer.email = QStringLiteral("buyer%1@example.org").arg(i);
        buyer.phone = QStringLiteral("+44 20 7946 0000");
        buyer.createdAt = buyer.updatedAt = at(i);
        lists.of<Buyer>().append(buyer);

        Payment p;
        p.id = text("payment", i);
        p.buyerId = buyer.id;
        p.kittenId = k.id;
        p.category = PaymentCategory::deposit;
        p.amount = 250.0;
        p.date = at(i);
        p.createdAt = p.updatedAt = at(i);
        lists.of<Payment>().append(p);

        Expense e;
        e.id = text("expense", i);
        e.category = ExpenseCategory::food;
        e.amount = 42.5;
        e.date = at(i);
        e.litterId = l.id;
        e.notes = QStringLiteral("Kitten food");
        e.createdAt = e.updatedAt = at(i);
        lists.of<Expense>().append(e);

        Task t;
        t.id = text("task", i);
        t.title = QStringLiteral("Deworm the litter");
        t.dueDate = at(i);
        t.litterId = l.id;
        t.createdAt = t.updatedAt = at(i);
        lists.of<Task>().append(t);

        Contract c;
        c.id = text("contract", i);
        c.type = ContractType::saleAgreement;
        c.date = at(i);
        c.buyerId = buyer.id;
        c.kittenId = k.id;
        c.purchasePrice = 1200.0;
        c.createdAt = c.updatedAt = at(i);
        lists.of<Contract>().append(c);

        CatDocument d;
        d.id = text("document", i);
        d.title = QStringLiteral("Pedigree certificate");
        d.category = CatDocumentCategory::pedigree;
        d.catId = cat;
        d.date = at(i);
        d.createdAt = d.updatedAt = at(i);
        lists.of<CatDocument>().append(d);
    }
    return lists;
}

// The whole text of a backup, in memory.
QByteArray backupText(BackupService& service)
{
    // The sink shares ownership of the buffer, so a copy of the sink that is still held when await
    // rethrows does not point to a destroyed text.
    auto text = std::make_shared<QByteArray>();
    await(service.writeBackup(QStringLiteral("1.0.0"), [text](const char* data, qsizetype size) { text->append(data, size); }));
    return *text;
}

// A profile that stays the same and a restore of it that does nothing, so the figures hold no cost
// of storing a profile.
class FixedProfile : public CatteryProfileAccess {
public:
    CatteryProfile currentProfile() const override { return CatteryProfile{.catteryName = QStringLiteral("Nordlys")}; }
    QFuture<void> restoreFromBackup(const std::optional<CatteryProfile>&) override
    {
        // The promise is finished before its future is returned, so whoever waits for it goes on
        // without delay.
        QPromise<void> p;
        p.start();
        p.finish();
        return p.future();
    }
};

// The backup service over the database file at path.
struct FileWorld {
    // The order of the members is their order of construction. The database comes first because
    // the repositories and the store are built from it, the cat repository and the folder precede
    // the photo service, and the backup service comes last because it takes the profile, the store
    // and the photos. Destruction runs the other way round.
    explicit FileWorld(const QString& path) : db(openAppDatabase({.filePath = path})) {}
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
    FixedProfile profile;
    QTemporaryDir photosFolder;
    PhotoStorageService photos{cats, photosFolder.filePath(QStringLiteral("photos"))};
    BackupService service{profile, store, photos};
};

// A struct of its own so that World can name it as its first base class. Bases are built in the
// order listed, so the folder exists when the path of the database is formed, and it is removed
// only after the members of FileWorld are destroyed.
struct TemporaryFolder {
    QTemporaryDir folder;
};

// The database and the service, made once for all benchmarks.
struct World : TemporaryFolder, FileWorld {
    std::shared_ptr<RecordWriteBatch> rows = std::make_shared<RecordWriteBatch>();
    QByteArray text;

    World() : FileWorld(folder.filePath(QStringLiteral("kestova.sqlite")))
    {
        const RecordLists lists = largeCattery();
        // Records that refer to others are cleared before the ones they refer to: contracts and
        // payments before kittens and buyers, kittens before litters, and cats last.
        // DirectTransaction clears in the same order.
        for (RecordKind kind : {RecordKind::contracts, RecordKind::payments, RecordKind::documents, RecordKind::kittens,
                                RecordKind::buyers, RecordKind::expenses, RecordKind::tasks, RecordKind::litters,
                                RecordKind::breedingRecords, RecordKind::healthRecords, RecordKind::geneticTests,
                                RecordKind::cats})
            rows->clearAll(kind);
        // The visitor calls the lambda with the record type that belongs to the kind, carried by
        // an empty type_identity, so one line fills the batch for each kind.
        for (RecordKind kind : kAllRecordKinds)
            visitRecordKind(kind, [&]<class T>(std::type_identity<T>) { rows->upsertAll(lists.of<T>()); });
        // The rows must be written before the backup is read, or the text would not hold them. It
        // is kept in memory, so Validate and Restore use the same bytes whatever later benchmarks
        // do to the database.
        await(store.apply(rows));
        text = backupText(service);
    }
};

World& world()
{
    // Built on the first call, so the commands and the benchmarks that do not need it never pay
    // for it. The callers fetch it before their timed loops, which keeps the filling out of the
    // results.
    static World w;
    return w;
}

void WriteBackup(benchmark::State& state)
{
    World& w = world();
    auto bytes = std::make_shared<qint64>(0);
    for (auto _ : state) {
        *bytes = 0;
        // The sink adds up the sizes and drops the data, so no time goes into collecting the text.
        // The count starts at zero in each pass, which makes file_MiB the size of one backup and
        // not the sum of all passes.
        await(w.service.writeBackup(QStringLiteral("1.0.0"), [bytes](const char*, qsizetype size) { *bytes += size; }));
    }
    state.counters["file_MiB"] = double(*bytes) / (1024 * 1024);
}

// A single arg call replaces both places marked %1: the number 7 gives the id "c7" and the name
// "Cat 7".
const char* kMinimalCat =
    R"({"id":"c%1","registeredName":"Cat %1","sex":"female","createdAt":"2024-01-01T00:00:00.000",)"
    R"("updatedAt":"2024-01-01T00:00:00.000"})";

// Wraps cats in the frame of a backup file. The argument holds the objects joined by commas,
// without the brackets of the array; an empty argument gives an empty list.
QByteArray backupWithCats(const QByteArray& cats)
{
    return R"({"formatVersion":1,"appVersion":"1.0.0","createdAt":"2024-05-01T10:00:00.000","data":{"cats":[)" + cats
           + R"(],"healthRecords":[],"geneticTests":[],"breedingRecords":[],"litters":[],"kittens":[],"expenses":[],)"
             R"("tasks":[]},"catteryProfile":{}})";
}

QByteArray manyKeysFile()
{
    QByteArray cat = QString::fromLatin1(kMinimalCat).arg(0).toUtf8();
    // Removes the closing brace so that the loop can add keys inside the object, the first being
    // "unknown0". The brace is put back when the text is wrapped below; without it the JSON would
    // be broken.
    cat.chop(1);
    for (int i = 0; i < 200'000; ++i)
        cat += ",\"unknown" + QByteArray::number(i) + "\":1";
    return backupWithCats(cat + "}");
}

QByteArray minimalRecordsFile()
{
    QByteArray cats;
    for (int i = 0; i < 100'000; ++i) {
        // The comma goes before each cat but the first, since JSON allows none after the last
        // element.
        if (i > 0)
            cats += ',';
        cats += QString::fromLatin1(kMinimalCat).arg(i).toUtf8();
    }
    return backupWithCats(cats);
}

double mebibytes(const QByteArray& bytes)
{
    return double(bytes.size()) / (1024 * 1024);
}

// Measures with a clock of its own next to the library's, because the counter needs the total
// seconds. With 5 passes taking 1.5 s together on a file of 30 MiB, ms_per_MiB is 1500 / 5 / 30 =
// 10.
void validateFile(benchmark::State& state, const QByteArray& file)
{
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // A failed validation is rethrown by await and caught nowhere in this program, so it ends
        // the run instead of giving a figure for a file that was not read.
        benchmark::DoNotOptimize(await(BackupService::validate(file)).recordCount);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["file_MiB"] = mebibytes(file);
    state.counters["ms_per_MiB"] = seconds * 1000 / double(state.iterations()) / mebibytes(file);
}

// Works in two parts: the timed passes, then one more restore for the memory figure. Keeping them
// apart means that the sampling thread, which queries the allocator about every millisecond, does
// not slow the timed passes.
void restoreFile(benchmark::State& state, const QByteArray& file)
{
    World& w = world();
    double seconds = 0;
    for (auto _ : state) {
        // Copying a QByteArray would only share its buffer, while building one from a pointer and
        // a size copies the bytes. Both clocks leave this copying out.
        state.PauseTiming();
        // A fresh copy of the file's bytes, as the open-file dialog hands them over.
        QByteArray bytes(file.constData(), file.size());
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        await(w.service.restore(bytes));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Once more, untimed, with the heap sampled.
    malloc_trim(0);
    // Taken before the bytes are copied, so the copy counts towards the peak while the rows and
    // texts already in memory do not. A restore that needs twice the file's size on top of the
    // bytes would give a ratio of about 3.
    const qint64 before = heapInUse();
    HeapPeak peak;
    {
        QByteArray bytes(file.constData(), file.size());
        await(w.service.restore(bytes));
    }
    state.counters["file_MiB"] = mebibytes(file);
    state.counters["ms_per_MiB"] = seconds * 1000 / double(state.iterations()) / mebibytes(file);
    // Stopping joins the sampling thread first, so the peak is final when the baseline is
    // subtracted.
    state.counters["peak_to_file"] = double(peak.stop() - before) / double(file.size());
}

void Validate(benchmark::State& state)
{
    validateFile(state, world().text);
}

void Restore(benchmark::State& state)
{
    restoreFile(state, world().text);
}

void ValidateManyKeys(benchmark::State& state)
{
    // Made on the first call, before the timed loop, and reused if the library runs the function
    // again, as it does for repetitions.
    static const QByteArray file = manyKeysFile();
    validateFile(state, file);
}

void RestoreManyKeys(benchmark::State& state)
{
    static const QByteArray file = manyKeysFile();
    restoreFile(state, file);
}

void ValidateMinimalRecords(benchmark::State& state)
{
    static const QByteArray file = minimalRecordsFile();
    validateFile(state, file);
}

void RestoreMinimalRecords(benchmark::State& state)
{
    static const QByteArray file = minimalRecordsFile();
    restoreFile(state, file);
}

void DirectTransaction(benchmark::State& state)
{
    World& w = world();
    const RecordLists lists = largeCattery();
    for (auto _ : state) {
        // The job captures the world and the lists by reference. That holds because await does not
        // return before the job has finished.
        await(w.db->transaction([&w, &lists](SqlSession& session) {
            for (const SqlStatement& clear :
                 {w.contracts.clearAllStatement(), w.payments.clearAllStatement(), w.documents.clearAllStatement(),
                  w.kittens.clearAllStatement(), w.buyers.clearAllStatement(), w.expenses.clearAllStatement(),
                  w.tasks.clearAllStatement(), w.litters.clearAllStatement(), w.breedingRecords.clearAllStatement(),
                  w.healthRecords.clearAllStatement(), w.geneticTests.clearAllStatement(), w.cats.clearAllStatement()})
                session.execute(clear);
            // Builds and runs one statement per record inside the job, so the making of the
            // statements is part of the measured time.
            const auto writeAll = [&session](const auto& repository, const auto& records) {
                for (const auto& record : records)
                    session.execute(repository.upsertStatement(record));
            };
            // The reverse idea of the clearing: a record is written after the ones it names, so
            // litters and buyers come before kittens, and kittens before payments and contracts.
            writeAll(w.cats, lists.of<Cat>());
            writeAll(w.breedingRecords, lists.of<BreedingRecord>());
            writeAll(w.litters, lists.of<Litter>());
            writeAll(w.buyers, lists.of<Buyer>());
            writeAll(w.kittens, lists.of<Kitten>());
            writeAll(w.payments, lists.of<Payment>());
            writeAll(w.healthRecords, lists.of<HealthRecord>());
            writeAll(w.geneticTests, lists.of<GeneticTest>());
            writeAll(w.expenses, lists.of<Expense>());
            writeAll(w.tasks, lists.of<Task>());
            writeAll(w.contracts, lists.of<Contract>());
            writeAll(w.documents, lists.of<CatDocument>());
        }));
    }
}

} // namespace

// Real time is reported because the calling thread mostly waits in await, so its processor time
// would miss work done on other threads. WriteBackup stands first because it reads whatever the
// shared database holds, and the restores of the generated files replace the large cattery.
BENCHMARK(WriteBackup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Validate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(Restore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(ValidateManyKeys)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(RestoreManyKeys)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(ValidateMinimalRecords)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(RestoreMinimalRecords)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
// In a full run the first pass clears the 100,000 minimal cats left by the benchmark before it;
// later passes clear the rows of the pass before.
BENCHMARK(DirectTransaction)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

namespace {

// On Linux ru_maxrss is in KiB and is the highest value since the process began. It never falls,
// so figures of two commands can be compared only when each runs in its own process.
long peakResidentKiB()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void report(const char* what, qint64 records, const QString& file)
{
    std::fprintf(stderr, "%s: %lld records, file %lld bytes, peak resident %ld KiB\n", what, (long long)records,
                 (long long)QFileInfo(file).size(), peakResidentKiB());
}

// The three phases are cut at t0 to t3: opening covers the database and all services over it,
// writing ends when the last data has reached the staged file, and placing is the replacement of
// the target.
int createBackup(const QString& database, const QString& target)
{
    const auto t0 = std::chrono::steady_clock::now();
    FileWorld world(database);
    const auto t1 = std::chrono::steady_clock::now();
    auto staged = std::make_shared<StagedFile>(QString(), kMaxBackupFileBytes);
    const qint64 records = await(world.service.writeBackup(
        QStringLiteral("1.0.0"), [staged](const char* data, qsizetype size) { staged->append(data, size); }));
    const auto t2 = std::chrono::steady_clock::now();
    // Reached only when the writing has succeeded. If await rethrows, the target has not been
    // touched and an earlier backup there stays as it was.
    writeFileAtomically(target, *staged);
    const auto t3 = std::chrono::steady_clock::now();
    auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
    // Only the presence of the variable matters, so an empty value also turns the line on.
    if (std::getenv("BACKUP_PHASES"))
        std::fprintf(stderr, "phases: open %.1f write %.1f place %.1f\n", ms(t0, t1), ms(t1, t2), ms(t2, t3));
    report("created", records, target);
    return 0;
}

int restoreBackup(const QString& backup, const QString& database)
{
    FileWorld world(database);
    const QByteArray bytes = await(readLocalFile(backup, kMaxBackupFileBytes));
    // Validation comes before the restore, so a file that fails it throws here, before any record
    // is cleared. It also supplies the number of records for the report.
    const BackupPreview preview = await(BackupService::validate(bytes));
    await(world.service.restore(bytes));
    report("restored", preview.recordCount, backup);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    pinLocalTimeZone();   // as the program does
    // Must exist before any await, whose event loop needs an application object.
    QCoreApplication application(argc, argv);
    if (argc > 3 && std::strcmp(argv[1], "--prepare") == 0) {
        // Starts from a new file, so old rows cannot mix with the new ones. If there is no such
        // file, remove just returns false.
        QFile::remove(QString::fromLocal8Bit(argv[3]));
        large_cattery::fill(openAppDatabase({.filePath = QString::fromLocal8Bit(argv[3])}), std::atoi(argv[2]));
        return 0;
    }
    if (argc > 3 && std::strcmp(argv[1], "--create") == 0)
        return createBackup(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    // The arguments are in the opposite order to --create: the backup comes first and the database
    // second. A command with fewer than two arguments is not recognised and falls through to the
    // benchmarks.
    if (argc > 3 && std::strcmp(argv[1], "--restore") == 0)
        return restoreBackup(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
