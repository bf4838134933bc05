// The pedigree view of six generations for a cat in a database of 10,000 cats with full
// ancestry: time from opening the page to the painted chart (the cat read, 126 ancestor
// reads one after the other, the layout and the first paint). For comparison, the cat list
// of the same database file to its first painted rows.
#include "screen_bench_support.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "presentation/cats/cats_screen.h"
#include "presentation/cats/parts/cat_list_model.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/pedigree/parts/pedigree_chart.h"
#include "presentation/pedigree/pedigree_view_screen.h"
#include "services/database/open_app_database.h"
#include "services/database/sql_cat_repository.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kCats = 10000;
constexpr int kGenerations = 6;

// Cats in families: each cat of a later generation has two parents of the one before, so
// every cat from the seventh generation on has six full generations above it.
QList<Cat> catsWithAncestry()
{
    constexpr int founders = 128;
    const QDateTime now = QDateTime::currentDateTime();
    QList<Cat> cats;
    cats.reserve(kCats);
    for (int i = 0; i < kCats; ++i) {
        Cat cat;
        cat.id = u"cat-%1"_qs.arg(i, 5, 10, QLatin1Char('0'));
        cat.registeredName = u"Cattery Cat %1"_qs.arg(i);
        cat.sex = i % 2 ? Sex::female : Sex::male;
        cat.titles = i % 3 ? QString() : u"CH"_qs;
        cat.registrationNumber = u"REG %1"_qs.arg(i);
        if (i >= founders) {
            // Parents from the previous block of 128: a male (even) and a female (odd).
            const int block = i / founders - 1;
            const int sire = block * founders + (i * 7 % founders) / 2 * 2;
            const int dam = block * founders + (i * 13 % founders) / 2 * 2 + 1;
            cat.sireId = u"cat-%1"_qs.arg(sire, 5, 10, QLatin1Char('0'));
            cat.damId = u"cat-%1"_qs.arg(dam, 5, 10, QLatin1Char('0'));
        }
        cat.createdAt = cat.updatedAt = now;
        cats.append(cat);
    }
    return cats;
}

struct Database {
    QTemporaryDir dir;
    std::shared_ptr<AppDatabase> database;
    std::unique_ptr<SqlCatRepository> cats;

    bool fill()
    {
        database = openAppDatabase({.filePath = dir.filePath(u"kestova.sqlite"_qs)});
        cats = std::make_unique<SqlCatRepository>(database);
        QList<SqlStatement> inserts;
        for (const Cat& cat : catsWithAncestry())
            inserts.append(cats->upsertStatement(cat));
        QFuture<void> filled = database->transaction([inserts](SqlSession& session) {
            for (const auto& insert : inserts)
                session.execute(insert);
        });
        return spinUntil([&] { return filled.isFinished(); }) && filled.resultCount() == 0;
    }
};

Database& sharedDatabase()
{
    static Database db;
    static const bool filled = db.fill();
    Q_UNUSED(filled);
    return db;
}

// Notes a paint of the watched widget.
struct PaintWatch : QObject {
    QWidget* watched = nullptr;
    bool painted = false;
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == watched && event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void BM_OpenPedigreeSixGenerations_Sqlite(benchmark::State& state)
{
    Database& db = sharedDatabase();
    AppRouter router{[] { return false; }};
    AppContext context;
    context.data.catRepository = db.cats.get();
    context.router = &router;
    int n = 0;
    for (auto _ : state) {
        // A different cat of the last block each time, so no query result is reused.
        const QString id = u"cat-%1"_qs.arg(kCats - 1 - (n++ % 500), 5, 10, QLatin1Char('0'));
        QElapsedTimer timer;
        timer.start();
        auto screen = std::make_unique<PedigreeViewScreen>(context, id);
        screen->resize(1280, 800);
        PaintWatch watch;
        watch.watched = screen->chart();
        screen->chart()->installEventFilter(&watch);
        screen->show();
        screen->setGenerations(kGenerations);
        const bool ok = spinUntil([&] {
            return watch.painted && screen->tree() && screen->tree()->generations() == kGenerations;
        });
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (!ok || screen->tree()->isIncomplete()) {
            state.SkipWithError("the full six-generation chart did not paint");
            return;
        }
        state.SetIterationTime(seconds);
        state.PauseTiming();
        screen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_OpenCatListToFirstPaint_Sqlite(benchmark::State& state)
{
    Database& db = sharedDatabase();
    AppRouter router{[] { return false; }};
    AppContext context;
    context.data.catRepository = db.cats.get();
    context.router = &router;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto screen = std::make_unique<CatsScreen>(context);
        screen->resize(1280, 800);
        PaintWatch watch;
        watch.watched = screen->listView()->viewport();
        screen->listView()->viewport()->installEventFilter(&watch);
        screen->show();
        const bool ok = spinUntil([&] { return watch.painted && screen->model()->rowCount() == kCats; });
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (!ok) {
            state.SkipWithError("the list did not paint");
            return;
        }
        state.SetIterationTime(seconds);
        state.PauseTiming();
        screen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_OpenPedigreeSixGenerations_Sqlite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_OpenCatListToFirstPaint_Sqlite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    return runScreenBenchmarks(argc, argv);
}
