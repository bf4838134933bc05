// The compatibility screen's result for a planned pairing in a closed breed: 32 cats a
// generation over seven generations (the pair's own and six of complete ancestry, each
// kitten of a random sire and dam of the generation before), so the pair's pedigrees and
// the advanced COI's trees of every common ancestor come to about 3,300 cat lookups.
// Timed from the pick of the dam to the painted figures:
//   - against a database file (SqlCatRepository, SqlGeneticTestRepository);
//   - against in-memory repositories, beside it.
// Counters: `lookups` are the reads the domain functions ask for (without the screen's
// cache), `reads` those that reach the repository through the screen.
#include "screen_bench_support.h"

#include "core/data/app_context.h"
#include "domain/genetics/build_pedigree_tree.h"
#include "domain/genetics/calculate_advanced_coi_for_parents.h"
#include "presentation/genetics/breeding_compatibility_screen.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/parts/drop_down.h"
#include "repositories/cat_repository.h"
#include "repositories/genetic_test_repository.h"
#include "services/database/open_app_database.h"
#include "services/database/sql_cat_repository.h"
#include "services/database/sql_genetic_test_repository.h"

#include <QComboBox>
#include <QPromise>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>

namespace {

constexpr int kPerGeneration = 32;
constexpr int kGenerations = 13;  // the pair, six generations above it, and six more above those

QString idOf(int generation, int index)
{
    return QStringLiteral("g%1-%2").arg(generation).arg(index, 2, 10, QLatin1Char('0'));
}

// Even indexes are males, odd ones females.
QList<Cat> closedBreed()
{
    std::mt19937 random(2024);
    QList<Cat> cats;
    for (int g = 0; g < kGenerations; ++g) {
        for (int i = 0; i < kPerGeneration; ++i) {
            Cat cat;
            cat.id = idOf(g, i);
            cat.registeredName = QStringLiteral("Closed Line %1").arg(cat.id);
            cat.sex = i % 2 ? Sex::female : Sex::male;
            cat.breedId = QStringLiteral("maine-coon");
            cat.bloodType = i % 3 ? BloodType::a : BloodType::b;
            if (g > 0) {
                cat.sireId = idOf(g - 1, int(random() % (kPerGeneration / 2)) * 2);
                cat.damId = idOf(g - 1, int(random() % (kPerGeneration / 2)) * 2 + 1);
            }
            cat.createdAt = cat.updatedAt = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
            cats.append(cat);
        }
    }
    return cats;
}

QList<GeneticTest> pairTests()
{
    auto test = [](const char* id, const QString& cat, GeneticResultStatus result) {
        return GeneticTest{.id = QString::fromLatin1(id), .catId = cat, .geneName = QStringLiteral("MYBPC3"),
                           .diseaseOrTraitName = QStringLiteral("Hypertrophic cardiomyopathy"),
                           .inheritancePattern = GeneticInheritancePattern::autosomalDominant, .result = result};
    };
    return {test("t1", idOf(kGenerations - 1, 0), GeneticResultStatus::carrier),
            test("t2", idOf(kGenerations - 1, 1), GeneticResultStatus::clear),
            test("t3", idOf(kGenerations - 1, 3), GeneticResultStatus::clear)};
}

template <class T>
QFuture<T> ready(T value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

QFuture<void> done()
{
    QPromise<void> promise;
    promise.start();
    promise.finish();
    return promise.future();
}

class MemoryCats : public CatRepository {
public:
    explicit MemoryCats(const QList<Cat>& cats) : _all(ObservableValue<QList<Cat>>::create(cats))
    {
        for (const Cat& cat : cats)
            _byId.insert(cat.id, cat);
    }
    Observable<QList<Cat>> watchAll() override { return _all->observable(); }
    Observable<std::optional<Cat>> watchById(const QString&) override { return {}; }  // not used here
    QFuture<std::optional<Cat>> getById(const QString& id) override { return ready(find(id)); }
    QFuture<void> upsert(const Cat&) override { return done(); }
    QFuture<void> remove(const QString&) override { return done(); }
    QFuture<void> clearAll() override { return done(); }

private:
    std::optional<Cat> find(const QString& id) const
    {
        auto it = _byId.constFind(id);
        return it == _byId.constEnd() ? std::nullopt : std::optional<Cat>(*it);
    }
    std::shared_ptr<ObservableValue<QList<Cat>>> _all;
    QHash<QString, Cat> _byId;
};

class MemoryTests : public GeneticTestRepository {
public:
    explicit MemoryTests(QList<GeneticTest> tests) : _tests(std::move(tests)) {}
    Observable<QList<GeneticTest>> watchAll() override { return forCat({}); }
    Observable<QList<GeneticTest>> watchForCat(const QString& catId) override { return forCat(catId); }
    QFuture<void> upsert(const GeneticTest&) override { return done(); }
    QFuture<void> remove(const QString&) override { return done(); }
    QFuture<void> clearAll() override { return done(); }

private:
    // The query lives as long as the repository, as a database query does while listened to.
    Observable<QList<GeneticTest>> forCat(const QString& catId)
    {
        auto it = _queries.find(catId);
        if (it == _queries.end()) {
            QList<GeneticTest> mine;
            for (const GeneticTest& t : _tests)
                if (catId.isEmpty() || t.catId == catId)
                    mine.append(t);
            it = _queries.insert(catId, ObservableValue<QList<GeneticTest>>::create(mine));
        }
        return (*it)->observable();
    }
    QList<GeneticTest> _tests;
    QHash<QString, std::shared_ptr<ObservableValue<QList<GeneticTest>>>> _queries;
};

// Counts the reads by id that pass through.
class CountingCats : public CatRepository {
public:
    explicit CountingCats(CatRepository& source) : _source(source) {}
    int reads = 0;
    Observable<QList<Cat>> watchAll() override { return _source.watchAll(); }
    Observable<std::optional<Cat>> watchById(const QString& id) override { return _source.watchById(id); }
    QFuture<std::optional<Cat>> getById(const QString& id) override
    {
        ++reads;
        return _source.getById(id);
    }
    QFuture<void> upsert(const Cat& cat) override { return _source.upsert(cat); }
    QFuture<void> remove(const QString& id) override { return _source.remove(id); }
    QFuture<void> clearAll() override { return _source.clearAll(); }

private:
    CatRepository& _source;
};

template <class T>
T await(QFuture<T> future)
{
    while (!future.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    if constexpr (!std::is_void_v<T>)
        return future.result();
}

// The lookups of the domain functions for the pair, one read per lookup.
int domainLookups(CatRepository& cats)
{
    CountingCats counting(cats);
    const Cat sire = *await(counting.getById(idOf(kGenerations - 1, 0)));
    const Cat dam = *await(counting.getById(idOf(kGenerations - 1, 1)));
    const PedigreeTree sireTree = await(buildPedigreeTree(counting, sire, 6));
    const PedigreeTree damTree = await(buildPedigreeTree(counting, dam, 6));
    await(calculateAdvancedCoiForParents(counting, damTree.root(), sireTree.root()));
    return counting.reads;
}

void pick(CatPicker* picker, const std::optional<QString>& id)
{
    DropDown* dropDown = picker->dropDown();
    for (int i = 0; i < dropDown->items().size(); ++i)
        if (dropDown->items().at(i).id == id)
            emit dropDown->comboBox()->activated(i);
}

// Opens the screen with the sire chosen, then times each pick of a dam to the painted
// figures (two dams in turn, "Select cat" between them).
void runScreen(benchmark::State& state, CatRepository& cats, GeneticTestRepository& tests)
{
    CountingCats counting(cats);
    AppContext context;
    context.data.catRepository = &counting;
    context.data.geneticTestRepository = &tests;
    BreedingCompatibilityScreen screen(context, idOf(kGenerations - 1, 0), std::nullopt);
    screen.resize(1280, 800);
    screen.show();
    while (screen.damPicker()->dropDown()->items().size() < 2)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    const QString dams[] = {idOf(kGenerations - 1, 1), idOf(kGenerations - 1, 3)};
    int round = 0;
    double coi = 0;
    for (auto _ : state) {
        pick(screen.damPicker(), std::nullopt);
        QCoreApplication::processEvents();
        counting.reads = 0;
        const QString dam = dams[round++ % 2];
        const auto start = std::chrono::steady_clock::now();
        pick(screen.damPicker(), dam);
        while (!screen.shownData() || screen.shownData()->dam.id != dam)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        screen.repaint();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        coi = screen.shownData()->coi;
    }
    state.counters["reads"] = counting.reads;
    state.counters["lookups"] = domainLookups(cats);
    state.counters["coi%"] = coi * 100;
}

struct SqlStore {
    QTemporaryDir dir;
    std::shared_ptr<AppDatabase> db = openAppDatabase({.filePath = dir.filePath(QStringLiteral("kestova.sqlite"))});
    SqlCatRepository cats{db};
    SqlGeneticTestRepository tests{db};

    SqlStore()
    {
        for (const Cat& cat : closedBreed())
            await(cats.upsert(cat));
        for (const GeneticTest& test : pairTests())
            await(tests.upsert(test));
    }
};

void BM_CompatibilityResult_Sqlite(benchmark::State& state)
{
    static SqlStore store;
    runScreen(state, store.cats, store.tests);
}

void BM_CompatibilityResult_Memory(benchmark::State& state)
{
    MemoryCats cats(closedBreed());
    MemoryTests tests(pairTests());
    runScreen(state, cats, tests);
}

}  // namespace

BENCHMARK(BM_CompatibilityResult_Sqlite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CompatibilityResult_Memory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    return runScreenBenchmarks(argc, argv);
}
