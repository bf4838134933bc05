// Time from process start to the dashboard's first painted content (the figures and the
// upcoming tasks, or the welcome panel), with an empty database and with 10,000 cats,
// 2,000 litters and 5,000 tasks; and, in turn, an empty cattery and catteries of 10,000
// and 50,000 cats with full records (bench/large_cattery.h), with the medians and their
// ratios to the empty one. Compare with the empty-database start of startup_bench.
#include "large_cattery.h"

#include "kestova_main.h"
#include "kestova_start.h"
#include "presentation/dashboard/dashboard_screen.h"
#include "services/database/app_database.h"
#include "services/database/sql_cat_repository.h"
#include "services/database/sql_litter_repository.h"
#include "services/database/sql_task_repository.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

QString selfPath;

template <class F>
void waitFor(QFuture<F> future)
{
    while (!future.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    future.waitForFinished();
}

// Quits at the first paint of a part of the dashboard's content (the figures and the
// upcoming tasks, or the welcome panel), whenever it comes. Watching the whole program
// rather than the content found by polling: a paint that comes before the watch would
// otherwise be missed, and a content that is already painted may never paint again.
class QuitAfterContent : public QObject {
public:
    explicit QuitAfterContent(QWidget* window) : QObject(window), _window(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || _done || !watched->isWidgetType())
            return false;
        auto* dashboard = _window->findChild<DashboardScreen*>();
        QWidget* content = dashboard ? dashboard->shownContent() : nullptr;
        auto* widget = static_cast<QWidget*>(watched);
        if (content && content != dashboard->progress() && (widget == content || content->isAncestorOf(widget))) {
            _done = true;
            QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* _window;
    bool _done = false;
};

// The program's own start (its entry point, as the program runs it), ending at the
// dashboard's first content.
int runDashboard(int argc, char** argv)
{
    KestovaHost host;
    host.openWindow = [](QWidget& window) {
        qApp->installEventFilter(new QuitAfterContent(&window));
        window.resize(1280, 800);
        window.show();
        return true;
    };
    return kestovaMain(argc, argv, host);
}

void prepareHome(const QString& home, int cats, int litters, int tasks)
{
    QDir().mkpath(home + u"/Documents"_qs);
    QSettings prefs(home + u"/.config/Kestova/Kestova.conf"_qs, QSettings::IniFormat);
    prefs.setValue(u"cattery_setup_prompted"_qs, true);
    prefs.setValue(u"app_locale_code"_qs, u"en"_qs);
    prefs.sync();
    auto services = buildKestovaServices({home + u"/Documents/kestova.sqlite"_qs, home + u"/unused.ini"_qs});
    waitFor(prepareKestovaData(*services));
    const QDateTime now = QDateTime::currentDateTime();
    QList<SqlStatement> inserts;
    for (int i = 0; i < cats; ++i) {
        Cat cat;
        cat.id = u"cat-%1"_qs.arg(i);
        cat.registeredName = u"Cat number %1"_qs.arg(i);
        cat.isFavorite = i % 7 == 0;
        cat.createdAt = cat.updatedAt = now;
        inserts.append(services->cats->upsertStatement(cat));
    }
    for (int i = 0; i < litters; ++i) {
        Litter litter;
        litter.id = u"litter-%1"_qs.arg(i);
        litter.damId = u"cat-%1"_qs.arg((2 * i) % qMax(1, cats));
        litter.sireId = u"cat-%1"_qs.arg((2 * i + 1) % qMax(1, cats));
        litter.kitteningDate = now.addDays(-i);
        litter.createdAt = litter.updatedAt = now;
        inserts.append(services->litters->upsertStatement(litter));
    }
    for (int i = 0; i < tasks; ++i) {
        Task task;
        task.id = u"task-%1"_qs.arg(i);
        task.title = u"Task number %1"_qs.arg(i);
        task.category = static_cast<TaskCategory>(i % 6);
        if (i % 5 != 0)
            task.dueDate = now.addDays(i % 400 - 200);
        task.isCompleted = i % 3 == 0;
        task.catId = u"cat-%1"_qs.arg(i % qMax(1, cats));
        task.createdAt = task.updatedAt = now;
        inserts.append(services->tasks->upsertStatement(task));
    }
    waitFor(services->database->transaction([inserts](SqlSession& session) {
        for (const auto& insert : inserts)
            session.execute(insert);
    }));
}

// A home whose database holds a cattery of full records.
void prepareLargeHome(const QString& home, int cats)
{
    prepareHome(home, 0, 0, 0);
    auto services = buildKestovaServices({home + u"/Documents/kestova.sqlite"_qs, home + u"/unused.ini"_qs});
    large_cattery::fill(services->database, cats);
}

// Seconds from starting the program in the home to the dashboard's content, or a
// negative number when it did not get there.
double startToContent(const QString& home)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    env.insert(u"HOME"_qs, home);
    env.remove(u"XDG_CONFIG_HOME"_qs);
    env.remove(u"XDG_DATA_HOME"_qs);
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(selfPath, {u"--dashboard"_qs});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return timer.nsecsElapsed() / 1e9;
}

void runToContent(benchmark::State& state, const QString& home)
{
    for (auto _ : state) {
        const double seconds = startToContent(home);
        if (seconds < 0) {
            state.SkipWithError("the dashboard did not show its content");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_DashboardContentEmptyDatabase(benchmark::State& state)
{
    static QTemporaryDir dir;
    static bool ready = (prepareHome(dir.path(), 0, 0, 0), true);
    (void)ready;
    runToContent(state, dir.path());
}

void BM_DashboardContentFilledDatabase(benchmark::State& state)
{
    static QTemporaryDir dir;
    static bool ready = (prepareHome(dir.path(), 10000, 2000, 5000), true);
    (void)ready;
    runToContent(state, dir.path());
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The empty cattery, 10,000 and 50,000 cats, one start of each in turn.
void BM_DashboardContentInTurn(benchmark::State& state)
{
    static QTemporaryDir empty, ten, fifty;
    static bool ready = (prepareHome(empty.path(), 0, 0, 0), prepareLargeHome(ten.path(), 10000),
                         prepareLargeHome(fifty.path(), 50000), true);
    (void)ready;
    std::vector<double> e, t, f;
    for (auto _ : state) {
        const double a = startToContent(empty.path());
        const double b = startToContent(ten.path());
        const double c = startToContent(fifty.path());
        if (a < 0 || b < 0 || c < 0) {
            state.SkipWithError("the dashboard did not show its content");
            return;
        }
        e.push_back(a);
        t.push_back(b);
        f.push_back(c);
        state.SetIterationTime(c);
    }
    state.counters["empty_ms"] = median(e) * 1000;
    state.counters["cats10k_ms"] = median(t) * 1000;
    state.counters["cats50k_ms"] = median(f) * 1000;
    state.counters["cats10k_to_empty"] = median(t) / median(e);
    state.counters["cats50k_to_empty"] = median(f) / median(e);
}

}  // namespace

BENCHMARK(BM_DashboardContentInTurn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_DashboardContentEmptyDatabase)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_DashboardContentFilledDatabase)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--dashboard") == 0)
        return runDashboard(argc, argv);
    // --prepare HOME: leaves a filled home behind, to run "--dashboard" in it by hand.
    if (argc > 2 && std::strcmp(argv[1], "--prepare") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        prepareHome(QString::fromLocal8Bit(argv[2]), 10000, 2000, 5000);
        return 0;
    }
    // --prepare-large HOME CATS: the same with a cattery of full records.
    if (argc > 3 && std::strcmp(argv[1], "--prepare-large") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        prepareLargeHome(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    selfPath = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
