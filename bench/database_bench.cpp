// Timings of the record database on a temporary file with 10,000 cats (weight histories,
// temperament and welfare values; bench/large_cattery.h) and 50,000 health records:
//   - the 60,000 records written as one transaction job, and the sqlite3 shell inserting
//     the same rows in one transaction;
//   - the first result of CatRepository::watchAll and HealthRecordRepository::watchAll,
//     each beside its floor: the sqlite3 shell running the same SELECT (the same ORDER BY)
//     on the same file into /dev/null; and HealthRecordRepository::watchForCat;
//   - one upsert from the user-interface thread to the worker and back.
#include "large_cattery.h"

#include "core/utils/pin_local_time_zone.h"
#include "services/database/open_app_database.h"
#include "services/database/sql_cat_repository.h"
#include "services/database/sql_health_record_repository.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <random>

namespace {

// Sets the amount of data that the benchmarks share: 10,000 × (1 + 5) = 60,000 rows. The generated
// lists turn into upsert statements, which go either into a new file for each write timing or once
// into the file that the read timings share. The read benchmarks compare the number of rows
// delivered with these constants, so they follow a change here, but the 60000 in two benchmark
// names does not.
constexpr int kCats = 10'000;
constexpr int kRecordsPerCat = 5;

Cat benchCat(int i)
{
    return large_cattery::cat(i, kCats, QStringLiteral("/home/user/Kestova/photos"));
}

HealthRecord benchRecord(int cat, int n)
{
    return large_cattery::healthRecord(cat, n);
}

// Keeps the event loop of the calling thread turning instead of blocking, so that work posted back
// to this thread can still run while it waits. `processEvents` returns as soon as nothing is
// pending, so the loop spins and adds no sleep to a measured time. It needs a living
// `QCoreApplication`.
template <class T>
void waitFor(QFuture<T> future)
{
    while (!future.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    // The future is finished by now, so this call does not block; it rethrows an exception that
    // the job stored, which would otherwise pass unnoticed.
    if (future.isValid())
        future.waitForFinished();
}

double secondsSince(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A fresh database file with its 13 tables, and the repositories on it.
struct Store {
    explicit Store(const QString& path)
        : db(openAppDatabase({.filePath = path})), cats(db), healthRecords(db)
    {
        // Waits for one read, whose answer does not matter, so that the database has been opened
        // and has replied before the constructor returns. Timings that start afterwards leave the
        // opening out.
        waitFor(cats.getById(QStringLiteral("none")));
    }
    // Must stay the first member: members are initialised in the order of declaration, and both
    // repositories are built from `db`.
    std::shared_ptr<AppDatabase> db;
    SqlCatRepository cats;
    SqlHealthRecordRepository healthRecords;
};

// Built at the first call and then shared by reference, so a change made through the reference
// would reach every later benchmark. Code that edits a cat works on a copy.
QList<Cat>& allCats()
{
    static QList<Cat> cats = [] {
        QList<Cat> out;
        for (int i = 0; i < kCats; ++i)
            out.append(benchCat(i));
        return out;
    }();
    return cats;
}

QList<HealthRecord>& allRecords()
{
    // Records lie grouped by cat: record n of cat i is at index i × 5 + n, so record 3 of cat 2 is
    // at 13.
    static QList<HealthRecord> records = [] {
        QList<HealthRecord> out;
        for (int i = 0; i < kCats; ++i) {
            for (int n = 0; n < kRecordsPerCat; ++n)
                out.append(benchRecord(i, n));
        }
        return out;
    }();
    return records;
}

// Builds the 60,000 statements and runs them as one job.
QFuture<void> writeEverything(Store& store)
{
    QList<SqlStatement> statements;
    statements.reserve(kCats * (1 + kRecordsPerCat));
    for (const Cat& c : allCats())
        statements.append(store.cats.upsertStatement(c));
    for (const HealthRecord& r : allRecords())
        statements.append(store.healthRecords.upsertStatement(r));
    // The list moves into the job, which then owns its statements and does not depend on this
    // function's locals after the return. The caller has to wait for the future before it counts
    // the rows as written.
    return store.db->transaction([statements = std::move(statements)](SqlSession& session) {
        for (const SqlStatement& s : statements)
            session.execute(s);
    });
}

// The populated database the read benchmarks share.
// The file of populated(), in a folder that lives as long as the process.
QString populatedPath()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("read.sqlite"));
}

Store& populated()
{
    // The path argument creates the temporary folder before this store is complete. Statics are
    // destroyed in reverse order, so the store goes before its folder is deleted.
    static Store store(populatedPath());
    // A second static makes the fill happen once, at the first call, however many benchmarks ask
    // for the store.
    static const bool written = [] {
        waitFor(writeEverything(store));
        return true;
    }();
    Q_UNUSED(written);
    return store;
}

QString sqlLiteral(const SqlValue& v)
{
    if (const auto* i = std::get_if<qint64>(&v))
        return QString::number(*i);
    // Seventeen significant digits are enough to read back the same double.
    if (const auto* d = std::get_if<double>(&v))
        return QString::number(*d, 'g', 17);
    // Quotes inside a text are doubled, so O'Hara becomes 'O''Hara'. The replacement works on a
    // copy because `replace` changes the string in place.
    if (const auto* s = std::get_if<QString>(&v))
        return QLatin1Char('\'') + QString(*s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    return QStringLiteral("NULL");
}

// The same rows as plain INSERT statements between BEGIN and COMMIT.
QByteArray shellScript()
{
    static const QByteArray script = [] {
        QTemporaryDir dir;
        // This store only supplies the repositories that make the statements; no record is written
        // to its file.
        Store store(dir.filePath(QStringLiteral("script.sqlite")));
        QString text = QStringLiteral("BEGIN;\n");
        auto append = [&](const SqlStatement& s, const char* table) {
            // Takes the column list out of the upsert's own SQL and drops everything from VALUES
            // on. From `("a", "b") VALUES (?, ?)` the cut keeps `("a", "b"`, and the format below
            // puts the closing bracket back. This relies on the first bracket opening the column
            // list and on the arguments following the column order.
            const int columnsEnd = s.sql.indexOf(QStringLiteral(") VALUES"));
            const int columnsStart = s.sql.indexOf(QLatin1Char('('));
            QStringList values;
            for (const SqlValue& v : s.arguments)
                values.append(sqlLiteral(v));
            // The three texts are filled in by one `arg` call, so a "%3" inside a record's text is
            // not taken for a placeholder, as it could be with chained calls.
            text += QStringLiteral("INSERT INTO \"%1\" %2) VALUES (%3);\n")
                        .arg(QLatin1String(table), s.sql.mid(columnsStart, columnsEnd - columnsStart), values.join(QLatin1Char(',')));
        };
        for (const Cat& c : allCats())
            append(store.cats.upsertStatement(c), "cats");
        for (const HealthRecord& r : allRecords())
            append(store.healthRecords.upsertStatement(r), "health_records");
        text += QStringLiteral("COMMIT;\n");
        return text.toUtf8();
    }();
    return script;
}

void BM_TransactionJob60000Records(benchmark::State& state)
{
    // Both lists are generated before the loop, so that the first iteration does not pay for them.
    allCats();
    allRecords();
    for (auto _ : state) {
        // Each iteration writes to empty tables in a new file. The store is declared after the
        // folder and so is destroyed before it.
        QTemporaryDir dir;
        Store store(dir.filePath(QStringLiteral("write.sqlite")));
        const auto start = std::chrono::steady_clock::now();
        // The measured time includes building the 60,000 statements on this thread as well as
        // running them.
        QFuture<void> job = writeEverything(store);
        waitFor(job);
        state.SetIterationTime(secondsSince(start));
    }
}

void BM_SqliteShell60000Records(benchmark::State& state)
{
    const QByteArray script = shellScript();
    for (auto _ : state) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shell.sqlite"));
        {
            // The inner block destroys the store before the shell opens the same file.
            Store store(path); // the same 13 empty tables
        }
        QFile scriptFile(dir.filePath(QStringLiteral("insert.sql")));
        scriptFile.open(QIODevice::WriteOnly);
        scriptFile.write(script);
        scriptFile.close();
        QProcess shell;
        shell.setStandardInputFile(scriptFile.fileName());
        // The time covers starting the process and parsing the script, but not writing the script
        // file.
        const auto start = std::chrono::steady_clock::now();
        shell.start(QStringLiteral("sqlite3"), {path});
        shell.waitForFinished(-1);
        state.SetIterationTime(secondsSince(start));
        if (shell.exitCode() != 0)
            state.SkipWithError("sqlite3 failed");
    }
}

void BM_WatchAllCatsFirstResult(benchmark::State& state)
{
    // The first call may have to fill the database, so it stays outside the timed part.
    Store& store = populated();
    for (auto _ : state) {
        QObject context;
        bool delivered = false;
        qsizetype count = 0;
        const auto start = std::chrono::steady_clock::now();
        Subscription s = store.cats.watchAll().listen(&context, [&](const QList<Cat>& cats) {
            delivered = true;
            count = cats.size();
        });
        // The callback sets the flag, and only that ends the wait; there is no timeout.
        while (!delivered)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        state.SetIterationTime(secondsSince(start));
        // A short or empty result would look like a fast one, so the count is checked.
        if (count != kCats)
            state.SkipWithError("wrong number of cats");
        s.cancel();
        QCoreApplication::processEvents(); // the query closes, so the next listen runs again
    }
}

// Where the time of the cat list read goes, measured on the worker: the query into a
// result, the table's row reader, and the records.
void BM_CatListReadStages(benchmark::State& state)
{
    Store& store = populated();
    double query = 0, rows = 0, records = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Shared ownership keeps the array alive for the callback. It is read only after the
        // future has finished, when the callback has written all three values.
        auto stages = std::make_shared<std::array<double, 3>>();
        QFuture<int> done = store.db->select<int>(store.cats.selectAllStatement(), [stages](const SqlResult& result) {
            const auto t0 = std::chrono::steady_clock::now();
            const QList<CatRow> read = CatsTable::mapAll(result);
            const auto t1 = std::chrono::steady_clock::now();
            // Starts again from the raw result and not from `read`, so this stage is a full pass
            // of its own and not what remains after the row reader.
            const QList<Cat> cats = SqlCatRepository::recordsOf(result);
            const auto t2 = std::chrono::steady_clock::now();
            (*stages)[1] = std::chrono::duration<double>(t1 - t0).count();
            (*stages)[2] = std::chrono::duration<double>(t2 - t1).count();
            (*stages)[0] = std::chrono::duration<double>(t0.time_since_epoch()).count();
            return int(read.size() + cats.size());
        });
        waitFor(done);
        state.SetIterationTime(secondsSince(start));
        // Slot 0 holds a point in time, the start of the callback, and not a duration. With a
        // start at 100.00 s and a callback at 100.18 s the query stage is 0.18 s, including the
        // way to the worker.
        query += (*stages)[0] - std::chrono::duration<double>(start.time_since_epoch()).count();
        rows += (*stages)[1];
        records += (*stages)[2];
    }
    const double n = double(state.iterations());
    // Sums of seconds become a mean in milliseconds: 0.9 s over 5 iterations gives 180.
    state.counters["query_ms"] = query / n * 1000;
    state.counters["rows_ms"] = rows / n * 1000;
    state.counters["records_ms"] = records / n * 1000;
}

// The row reader alone on the rows of every cat, on this thread: the decoding of the
// columns (texts, dates, the JSON of weights, temperament and welfare).
void BM_CatRowsFromResult(benchmark::State& state)
{
    Store& store = populated();
    // The callback hands the whole result back, so the loop below can decode it repeatedly without
    // touching the database.
    QFuture<SqlResult> read =
        store.db->select<SqlResult>(store.cats.selectAllStatement(), [](const SqlResult& result) { return result; });
    waitFor(read);
    const SqlResult result = read.result();
    for (auto _ : state) {
        QList<CatRow> rows = CatsTable::mapAll(result);
        // Keeps the compiler from dropping the decoding as unused work.
        benchmark::DoNotOptimize(rows);
    }
}

// The sqlite3 shell running a statement without arguments on the file, output dropped.
void shellSelect(benchmark::State& state, const QString& sql)
{
    // Called for its effect: the file must be filled before the shell reads it.
    Store& store = populated();
    Q_UNUSED(store);
    const QString path = populatedPath();
    for (auto _ : state) {
        QProcess shell;
        shell.setStandardOutputFile(QStringLiteral("/dev/null"));
        // Process start is part of the floor.
        const auto start = std::chrono::steady_clock::now();
        shell.start(QStringLiteral("sqlite3"), {path, sql});
        shell.waitForFinished(-1);
        state.SetIterationTime(secondsSince(start));
        if (shell.exitCode() != 0)
            state.SkipWithError("sqlite3 failed");
    }
}

void BM_FloorSqliteShellSelectAllCats(benchmark::State& state)
{
    shellSelect(state, populated().cats.selectAllStatement().sql);
}

void BM_FloorSqliteShellSelectAllHealthRecords(benchmark::State& state)
{
    shellSelect(state, populated().healthRecords.selectAllStatement().sql);
}

void BM_WatchAllHealthRecordsFirstResult(benchmark::State& state)
{
    Store& store = populated();
    for (auto _ : state) {
        QObject context;
        bool delivered = false;
        qsizetype count = 0;
        const auto start = std::chrono::steady_clock::now();
        Subscription s = store.healthRecords.watchAll().listen(&context, [&](const QList<HealthRecord>& records) {
            delivered = true;
            count = records.size();
        });
        while (!delivered)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        state.SetIterationTime(secondsSince(start));
        if (count != kCats * kRecordsPerCat)
            state.SkipWithError("wrong number of health records");
        s.cancel();
        QCoreApplication::processEvents();
    }
}

void BM_WatchForCatFirstResult(benchmark::State& state)
{
    Store& store = populated();
    // The fixed seed gives the same sequence of cats in every run. The remainder lies between 0
    // and 9,999, so the cat exists and has its five records.
    std::mt19937 random(7);
    for (auto _ : state) {
        const QString catId = large_cattery::catId(int(random() % kCats));
        QObject context;
        bool delivered = false;
        qsizetype count = 0;
        const auto start = std::chrono::steady_clock::now();
        Subscription s = store.healthRecords.watchForCat(catId).listen(&context, [&](const QList<HealthRecord>& records) {
            delivered = true;
            count = records.size();
        });
        while (!delivered)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        state.SetIterationTime(secondsSince(start));
        if (count != kRecordsPerCat)
            state.SkipWithError("wrong number of health records");
        s.cancel();
        QCoreApplication::processEvents();
    }
}

void BM_UpsertRoundTrip(benchmark::State& state)
{
    Store& store = populated();
    // A copy, so the edits below leave the shared list as it was.
    Cat cat = allCats().at(42);
    int n = 0;
    for (auto _ : state) {
        // The number grows with each iteration, so every upsert carries a text different from the
        // one before.
        cat.notes = QStringLiteral("edit %1").arg(++n);
        const auto start = std::chrono::steady_clock::now();
        QFuture<void> done = store.cats.upsert(cat);
        waitFor(done);
        state.SetIterationTime(secondsSince(start));
    }
}

} // namespace

// Manual time makes the library use the values given to `SetIterationTime`, which leaves each
// iteration's preparation out. The iteration counts are fixed because that preparation is costly.
BENCHMARK(BM_TransactionJob60000Records)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SqliteShell60000Records)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FloorSqliteShellSelectAllCats)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
// Has no manual time, since its loop holds nothing but the work to be measured.
BENCHMARK(BM_CatRowsFromResult)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CatListReadStages)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WatchAllCatsFirstResult)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FloorSqliteShellSelectAllHealthRecords)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_WatchAllHealthRecordsFirstResult)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_WatchForCatFirstResult)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
// Registered last because it edits a cat in the database that the read benchmarks share.
BENCHMARK(BM_UpsertRoundTrip)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    pinLocalTimeZone();   // as the program does
    // Must exist before the benchmarks run, as their waits turn its event loop.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
