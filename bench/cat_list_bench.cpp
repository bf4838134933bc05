// The cat list with 10,000 cats: time from navigating to "/cats" to the first painted
// list (from memory, and from a real SQLite file with the query included), and the time
// from one typed or deleted character in the search field to the repainted list.
#include "screen_bench_support.h"

#include "core/app/bare_section_host.h"
#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/router_view.h"
#include "presentation/cats/cats_screen.h"
#include "presentation/cats/parts/cat_list_model.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/route_pages.h"
#include "repositories/cat_repository.h"
#include "services/database/open_app_database.h"
#include "services/database/sql_cat_repository.h"

#include <QLineEdit>
#include <QFile>
#include <QPromise>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kCats = 10000;

// Makes the cats from the index alone, apart from the dates, which count back from the present.
QList<Cat> manyCats()
{
    static const char* const names[] = {"Aria", "Bella", "Cleo", "Dusty", "Ebony", "Felix", "Ginger", "Hazel",
                                        "Iris", "Jasper", "Kiki", "Luna", "Milo", "Nala", "Oscar", "Pepper",
                                        "Quinn", "Rosie", "Simba", "Tigger"};
    static const char* const houses[] = {"of Kestova", "du Bois", "von Schnee", "Moonshadow",
                                         "Silverpaw", "Goldleaf", "Starlight", "Nightsong"};
    static const char* const calls[] = {"Mimi", "Smokey", "Nox", "Pip", "Bean", "Ozzy"};
    const QDateTime now = QDateTime::currentDateTime();
    QList<Cat> cats;
    cats.reserve(kCats);
    for (int i = 0; i < kCats; ++i) {
        Cat cat;
        cat.id = u"cat-%1"_qs.arg(i, 5, 10, QLatin1Char('0'));
        // The first name changes with each cat and the house after every 20, so the pairs repeat
        // after 160 cats; the number at the end keeps the names distinct. Cat 45 is "Felix von
        // Schnee 45".
        cat.registeredName = u"%1 %2 %3"_qs.arg(QString::fromLatin1(names[i % 20]),
                                                QString::fromLatin1(houses[(i / 20) % 8]))
                                 .arg(i);
        if (i % 3 == 0)
            cat.callName = QString::fromLatin1(calls[i % 6]);
        cat.sex = i % 2 ? Sex::female : Sex::male;
        if (i % 7 != 0)
            cat.dateOfBirth = now.addDays(-(i % 4000));
        cat.isRetired = i % 17 == 0;
        cat.isFavorite = i % 5 == 0;
        cat.createdAt = cat.updatedAt = now;
        cats.append(cat);
    }
    // Sorts by the UTF-8 bytes of the name, not by the rules of a language or by number, so "Aria
    // du Bois 180" comes before "Aria du Bois 20".
    std::sort(cats.begin(), cats.end(),
              [](const Cat& a, const Cat& b) { return a.registeredName.toUtf8() < b.registeredName.toUtf8(); });
    return cats;
}

QList<CatSummary> manySummaries()
{
    QList<CatSummary> summaries;
    for (const Cat& cat : manyCats())
        summaries.append(CatSummary::of(cat));
    return summaries;
}

// Returns a future that is finished already and holds the value, so the caller has nothing to wait
// for.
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

// The cats held in memory; the list is delivered as a queued event, as from the database.
class MemoryCatRepository : public CatRepository {
public:
    explicit MemoryCatRepository(QList<Cat> cats) : _all(ObservableValue<QList<Cat>>::create(std::move(cats))) {}
    Observable<QList<Cat>> watchAll() override { return _all->observable(); }
    Observable<std::optional<Cat>> watchById(const QString&) override { return {}; }
    QFuture<std::optional<Cat>> getById(const QString&) override { return ready<std::optional<Cat>>(std::nullopt); }
    // The changing methods report success and leave the list as it is, so each visit to the page
    // receives the same cats.
    QFuture<void> upsert(const Cat&) override { return done(); }
    QFuture<void> remove(const QString&) override { return done(); }
    QFuture<void> clearAll() override { return done(); }

private:
    std::shared_ptr<ObservableValue<QList<Cat>>> _all;
};

// Notes when a cat list viewport paints rows.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Installed on the application, this filter sees the events of all objects, so the cheap
        // test of the type comes first.
        if (event->type() == QEvent::Paint) {
            auto* viewport = qobject_cast<QWidget*>(watched);
            auto* list = viewport ? qobject_cast<CardListView*>(viewport->parentWidget()) : nullptr;
            // The parent's viewport is compared with the widget to leave out other children of the
            // list. The row count leaves out the painting of a still empty list, which would end
            // the measurement before the cats arrive.
            if (list && list->viewport() == viewport && list->model() && list->model()->rowCount() > 0)
                painted = true;
        }
        // Returning false lets the event go on to its receiver; true would suppress the painting.
        return false;
    }
};

void settle()
{
    // Deferred deletions are sent explicitly because processEvents alone does not carry them out
    // when no event loop is running. Handling one event may post others, hence several rounds.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// A window as the application shows pages: the router, its view and a bare section
// host. "/cats" is built by the application's route pages; other routes are blank.
class Window {
public:
    // The context and the view keep pointers to members of this window and to the repository, so
    // the repository must outlive the window.
    explicit Window(CatRepository* cats)
    {
        _context.data.catRepository = cats;
        _context.router = &_router;
        _view = std::make_unique<RouterView>(
            &_router,
            [this](const RouteMatch& match) -> QWidget* {
                if (match.id == RouteId::cats)
                    return createRoutePage(match, _context);
                return new QWidget;
            },
            [] { return new BareSectionHost; });
        // Starts on a blank route, so that the first openCats is a real change of page.
        _router.start(u"/dashboard"_qs);
        _view->resize(1280, 720);
        _view->show();
        qApp->installEventFilter(&_watch);
        settle();
    }
    ~Window() { qApp->removeEventFilter(&_watch); }

    // Goes to "/cats" and returns the seconds until the list has painted rows.
    double openCats()
    {
        // Cleared before the navigation, or the painting of an earlier visit would end the wait at
        // once.
        _watch.painted = false;
        QElapsedTimer timer;
        timer.start();
        _router.go(u"/cats"_qs);
        if (!spinUntil([&] { return _watch.painted; }))
            return -1;
        return timer.nsecsElapsed() / 1e9;
    }
    void leave()
    {
        // Goes to the blank route and lets pending deletions run, so the next visit does not pay
        // for clearing up this one.
        _router.go(u"/dashboard"_qs);
        settle();
    }

    // Looked up on each call because the page may be built anew on each visit. It gives null when
    // no cats page exists, so the search can be used only after openCats.
    CatsScreen* screen() const { return _view->findChild<CatsScreen*>(); }
    // Types or deletes to reach `text`; returns the seconds until the list shows the
    // result: repainted when the rows changed, at once when they stayed the same.
    double typeInSearch(const QString& text)
    {
        QLineEdit* search = screen()->searchField();
        CardListView* list = screen()->listView();
        // Tells the two outcomes apart. A reset during setText means new rows, so the repaint is
        // awaited; without one there is nothing to wait for. This relies on the model resetting
        // within the setText call.
        bool reset = false;
        bool repainted = false;
        struct Watch : QObject {
            QWidget* viewport = nullptr;
            bool* repainted = nullptr;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (watched == viewport && event->type() == QEvent::Paint)
                    *repainted = true;
                return false;
            }
        } watch;
        watch.viewport = list->viewport();
        watch.repainted = &repainted;
        list->viewport()->installEventFilter(&watch);
        const auto connection =
            QObject::connect(screen()->model(), &QAbstractItemModel::modelReset, [&] { reset = true; });
        QElapsedTimer timer;
        timer.start();
        search->setText(text);
        const bool ok = !reset || spinUntil([&] { return repainted; });
        // The time is taken before the disconnecting and settling, so the clearing up is not
        // counted.
        const double seconds = timer.nsecsElapsed() / 1e9;
        // The lambda refers to a local variable, so the connection must end before this method
        // returns.
        QObject::disconnect(connection);
        list->viewport()->removeEventFilter(&watch);
        settle();
        return ok ? seconds : -1;
    }

private:
    // Declared before the view that points to them, the router and the context are destroyed after
    // it.
    AppRouter _router{[] { return false; }};
    AppContext _context;
    std::unique_ptr<RouterView> _view;
    PaintWatch _watch;
};

// Shared by the memory and the SQLite benchmark, which differ only in the repository. The
// repository is ready before the window is made, so opening and filling a database are not part of
// the time.
void runOpenCats(benchmark::State& state, CatRepository& cats)
{
    Window window(&cats);
    for (auto _ : state) {
        const double seconds = window.openCats();
        if (seconds < 0) {
            state.SkipWithError("the list did not paint");
            return;
        }
        // Only the seconds handed over here count as the result. The check and the leaving below
        // do not enter it.
        state.SetIterationTime(seconds);
        state.PauseTiming();
        // A painted list could still be incomplete, so the total is compared as well; a time for
        // fewer cats would look too good.
        if (window.screen()->model()->totalCount() != kCats) {
            state.SkipWithError("not every cat arrived");
            return;
        }
        window.leave();
        state.ResumeTiming();
    }
}

void BM_OpenCatsToFirstPaint_Memory(benchmark::State& state)
{
    MemoryCatRepository cats(manyCats());
    runOpenCats(state, cats);
}

// Writes all cats in one transaction and returns the open database, or null if the wait for the
// writing ends too early. The folder must outlive the database that is returned.
std::shared_ptr<AppDatabase> databaseWithManyCats(const QTemporaryDir& dir)
{
    auto database = openAppDatabase({.filePath = dir.filePath(u"kestova.sqlite"_qs)});
    SqlCatRepository cats(database);
    QList<SqlStatement> inserts;
    for (const Cat& cat : manyCats())
        inserts.append(cats.upsertStatement(cat));
    // The statements are captured by value, so the job keeps its own hold on them even if this
    // function returns before it has finished.
    QFuture<void> filled = database->transaction([inserts](SqlSession& session) {
        for (const auto& insert : inserts)
            session.execute(insert);
    });
    if (!spinUntil([&] { return filled.isFinished(); }))
        return {};
    return database;
}

// The query alone: from listening to the delivered list.
void BM_WatchAll_Sqlite(benchmark::State& state)
{
    QTemporaryDir dir;
    auto database = databaseWithManyCats(dir);
    if (!database) {
        state.SkipWithError("the cats were not written");
        return;
    }
    SqlCatRepository cats(database);
    QObject context;
    for (auto _ : state) {
        // Minus one means that nothing has been delivered yet, so even an empty list would end the
        // wait.
        int delivered = -1;
        QElapsedTimer timer;
        timer.start();
        Subscription subscription = cats.watchAll().listen(&context, [&](const QList<Cat>& list) { delivered = int(list.size()); });
        spinUntil([&] { return delivered >= 0; });
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        // The callback refers to variables of this pass, so the subscription must end before they
        // go out of scope. The next pass subscribes again.
        subscription.cancel();
        settle();
    }
}

void BM_OpenCatsToFirstPaint_Sqlite(benchmark::State& state)
{
    QTemporaryDir dir;
    auto database = openAppDatabase({.filePath = dir.filePath(u"kestova.sqlite"_qs)});
    SqlCatRepository cats(database);
    QList<SqlStatement> inserts;
    for (const Cat& cat : manyCats())
        inserts.append(cats.upsertStatement(cat));
    // One transaction for all rows spares a commit for each cat.
    QFuture<void> filled = database->transaction([inserts](SqlSession& session) {
        for (const auto& insert : inserts)
            session.execute(insert);
    });
    if (!spinUntil([&] { return filled.isFinished(); })) {
        state.SkipWithError("the cats were not written");
        return;
    }
    runOpenCats(state, cats);
}

// Each step adds or deletes one character: "l", "lu", "lun", "luna", "lun", "lu", "l", "".
// Resident memory of this process, from /proc.
double residentMiB()
{
    const double kib = residentKiB();
    // A negative reading means that there is no figure; it is passed on as -1 and not divided into
    // a small fraction.
    return kib < 0 ? -1 : kib / 1024;
}

// The list of 10,000 cats from a real file in the window: resident memory once it has
// painted, and after leaving and opening it ten more times.
void BM_ResidentWithListOpen_Sqlite(benchmark::State& state)
{
    QTemporaryDir dir;
    auto database = databaseWithManyCats(dir);
    if (!database) {
        state.SkipWithError("the cats were not written");
        return;
    }
    SqlCatRepository cats(database);
    Window window(&cats);
    double first = 0;
    double afterCycles = 0;
    for (auto _ : state) {
        if (window.openCats() < 0) {
            state.SkipWithError("the list did not paint");
            return;
        }
        first = residentMiB();
        for (int cycle = 0; cycle < 10; ++cycle) {
            window.leave();
            if (window.openCats() < 0) {
                state.SkipWithError("the list did not paint");
                return;
            }
        }
        // The tenth cycle ends with the list open, so both figures are taken in the same state and
        // their difference shows what the repeated visits have kept.
        afterCycles = residentMiB();
        window.leave();
    }
    state.counters["rss_open_MiB"] = first;
    state.counters["rss_after_10_MiB"] = afterCycles;
}

void BM_RefilterOneCharacter_Screen(benchmark::State& state)
{
    MemoryCatRepository cats(manyCats());
    Window window(&cats);
    if (window.openCats() < 0) {
        state.SkipWithError("the list did not paint");
        return;
    }
    // Neighbouring steps differ by one character, and the last returns to the empty field, so the
    // sequence can start over without a jump.
    const QStringList steps = {u"l"_qs, u"lu"_qs, u"lun"_qs, u"luna"_qs, u"lun"_qs, u"lu"_qs, u"l"_qs, u""_qs};
    qsizetype step = 0;
    double slowest = 0;
    for (auto _ : state) {
        const double seconds = window.typeInSearch(steps[step]);
        step = (step + 1) % steps.size();
        if (seconds < 0) {
            state.SkipWithError("the list did not repaint");
            return;
        }
        // The library reports the mean, which can hide a single slow step, so the slowest is kept
        // as a counter.
        slowest = std::max(slowest, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["slowest_ms"] = slowest * 1000;
}

// The model alone: rescanning the precomputed keys and resetting the rows.
void BM_RefilterOneCharacter_Model(benchmark::State& state)
{
    CatListModel model;
    model.setCats(manySummaries());
    const QStringList steps = {u"l"_qs, u"lu"_qs, u"lun"_qs, u"luna"_qs, u"lun"_qs, u"lu"_qs, u"l"_qs, u""_qs};
    qsizetype step = 0;
    for (auto _ : state) {
        // Each filter text differs from the one before it, also when the sequence wraps round, so
        // no pass sets the same filter twice in a row.
        model.setFilter({steps[step], false});
        step = (step + 1) % steps.size();
        benchmark::DoNotOptimize(model.rowCount());
    }
}

// A new delivery of all 10,000 cats (a favourite toggled elsewhere, a saved form).
void BM_DeliverList_Model(benchmark::State& state)
{
    // The list is made once before the loop, so the time covers only the model's handling of it.
    // From the second pass on, the model already holds the same cats.
    const QList<CatSummary> cats = manySummaries();
    CatListModel model;
    for (auto _ : state) {
        model.setCats(cats);
        benchmark::DoNotOptimize(model.rowCount());
    }
}

}  // namespace

BENCHMARK(BM_OpenCatsToFirstPaint_Memory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_WatchAll_Sqlite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OpenCatsToFirstPaint_Sqlite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ResidentWithListOpen_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(1);
// 80 passes are ten rounds of the eight steps, so each step weighs the same in the mean.
// UseManualTime is needed wherever the function hands over its own seconds.
BENCHMARK(BM_RefilterOneCharacter_Screen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(80);
BENCHMARK(BM_RefilterOneCharacter_Model)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeliverList_Model)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runScreenBenchmarks(argc, argv);
}
