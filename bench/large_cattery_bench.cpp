// What belongs to one cat, litter or buyer, read from catteries of 1,000 and 50,000 cats
// (bench/large_cattery.h), in turn: one small read, then the same read in the large
// cattery. Each benchmark reports the medians of both and their ratio.
//   large_cattery_bench --generate CATS FILE   writes such a cattery into FILE
#include "large_cattery.h"

#include "core/utils/pin_local_time_zone.h"
#include "services/database/open_app_database.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

// Construction fills the whole cattery, so building one is slow and belongs outside a timed read.
// db is declared before cats and both are set before the body runs, as fill needs them.
struct Cattery {
    Cattery(const QString& path, int cats) : db(openAppDatabase({.filePath = path})), cats(cats)
    {
        large_cattery::fill(db, cats);
    }
    std::shared_ptr<AppDatabase> db;
    int cats;
};

// The catteries call this while they are being constructed, so the folder is complete before they
// are and, as statics end in reverse order, is removed only after they are destroyed.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

Cattery& small()
{
    static Cattery c(folder().filePath(QStringLiteral("small.sqlite")), 1000);
    return c;
}

Cattery& large()
{
    static Cattery c(folder().filePath(QStringLiteral("large.sqlite")), 50000);
    return c;
}

// Seconds from listening to the first result of the observable the read gives.
template <class T>
double firstResult(const std::function<Observable<T>()>& read)
{
    QObject context;
    bool delivered = false;
    // The clock starts before read() is called, so creating the repository and the observable
    // counts towards the time as well as the query.
    const auto start = std::chrono::steady_clock::now();
    Subscription s = read().listen(&context, [&](const T&) { delivered = true; });
    while (!delivered)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    // Taken before the cancel, so that ending the subscription is not timed.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The callback writes to a local variable, so the subscription has to end before this function
    // returns.
    s.cancel();
    // Events still queued are handled here instead of inside the next measurement.
    QCoreApplication::processEvents();
    return seconds;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    // With an even count this is the upper of the two middle values: for 200 times, index 100. An
    // empty list gives 0.
    return v.empty() ? 0 : v[v.size() / 2];
}

// Runs the read of a random record's own list in both catteries in turn.
template <class T>
void inTurn(benchmark::State& state, const std::function<Observable<T>(Cattery&, int)>& read, int perCats)
{
    // Both catteries are built here, before the loop, so no iteration pays for filling them.
    Cattery& a = small();
    Cattery& b = large();
    // A fixed seed gives every benchmark and every run the same sequence of picks.
    std::mt19937 random(11);
    std::vector<double> smallTimes, largeTimes;
    for (auto _ : state) {
        // perCats is the number of cats for each owner of a list. With 10 the index runs over 1000
        // / 10 = 100 litters here and 50000 / 10 = 5000 in the large cattery.
        const int sa = int(random() % (a.cats / perCats));
        const int sb = int(random() % (b.cats / perCats));
        smallTimes.push_back(firstResult<T>([&] { return read(a, sa); }));
        const double t = firstResult<T>([&] { return read(b, sb); });
        largeTimes.push_back(t);
        // Only the large read becomes the benchmark's own time; the small one shows up in the
        // counters alone.
        state.SetIterationTime(t);
    }
    const double ms = median(smallTimes), ml = median(largeTimes);
    state.counters["small_ms"] = ms * 1000;
    state.counters["large_ms"] = ml * 1000;
    // A ratio near 1 means the read costs the same whatever the size of the cattery; 0 stands for
    // no usable small time.
    state.counters["large_to_small"] = ms > 0 ? ml / ms : 0;
}

void BM_HealthRecordsOfOneCat(benchmark::State& state)
{
    inTurn<QList<HealthRecord>>(state, [](Cattery& c, int i) {
        // The repository is a temporary that is gone before anyone listens, so the observable has
        // to work without it.
        return SqlHealthRecordRepository(c.db).watchForCat(large_cattery::catId(i));
    }, 1);
}

void BM_GeneticTestsOfOneCat(benchmark::State& state)
{
    inTurn<QList<GeneticTest>>(state, [](Cattery& c, int i) {
        return SqlGeneticTestRepository(c.db).watchForCat(large_cattery::catId(i));
    }, 1);
}

void BM_OneCatById(benchmark::State& state)
{
    inTurn<std::optional<Cat>>(state, [](Cattery& c, int i) {
        return SqlCatRepository(c.db).watchById(large_cattery::catId(i));
    }, 1);
}

void BM_KittensOfOneLitter(benchmark::State& state)
{
    inTurn<QList<Kitten>>(state, [](Cattery& c, int i) {
        return SqlKittenRepository(c.db).watchForLitter(large_cattery::litterId(i));
    }, 10);
}

void BM_ExpensesOfOneLitter(benchmark::State& state)
{
    inTurn<QList<Expense>>(state, [](Cattery& c, int i) {
        return SqlExpenseRepository(c.db).watchForLitter(large_cattery::litterId(i));
    }, 10);
}

void BM_PaymentsOfOneBuyer(benchmark::State& state)
{
    inTurn<QList<Payment>>(state, [](Cattery& c, int i) {
        return SqlPaymentRepository(c.db).watchForBuyer(large_cattery::buyerId(i));
    }, 20);
}

} // namespace

// Manual time makes the library use the seconds set in inTurn; 200 iterations give each median 200
// samples.
BENCHMARK(BM_OneCatById)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_HealthRecordsOfOneCat)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_GeneticTestsOfOneCat)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_KittensOfOneLitter)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_ExpensesOfOneLitter)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_PaymentsOfOneBuyer)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

int main(int argc, char** argv)
{
    pinLocalTimeZone();
    QCoreApplication application(argc, argv);
    // Both CATS and FILE must be present, otherwise the benchmarks run.
    if (argc > 3 && std::strcmp(argv[1], "--generate") == 0) {
        auto db = openAppDatabase({.filePath = QString::fromLocal8Bit(argv[3])});
        large_cattery::fill(db, std::atoi(argv[2]));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
