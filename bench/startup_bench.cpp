// Time from process start to the first painted frame of the dashboard, with an empty
// database and with 10,000 cats, and of a first run with a new home folder, against a
// minimal Qt Widgets window (the floor, run first); each case reports to_floor, its mean
// time over the floor's. KESTOVA_BENCH_PROGRAM names another build of the program to time.
#include "kestova_start.h"
#include "services/database/app_database.h"
#include "services/database/sql_cat_repository.h"
#include "services/database/seed_breeds_if_empty.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>

namespace {

// The floor: this binary started with --floor shows one empty window and quits once painted.
int runFloor(int argc, char** argv)
{
    QApplication app(argc, argv);
    struct Window : QWidget {
        void paintEvent(QPaintEvent*) override
        {
            QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
    } window;
    window.resize(1280, 800);
    window.show();
    return app.exec();
}

QString selfPath;

template <class F>
void waitFor(QFuture<F> future)
{
    while (!future.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    future.waitForFinished();
}

// A home folder whose documents folder holds a database with `cats` cats, setup done.
void prepareHome(const QString& home, int cats)
{
    QDir().mkpath(home + u"/Documents"_qs);
    QSettings prefs(home + u"/.config/Kestova/Kestova.conf"_qs, QSettings::IniFormat);
    prefs.setValue(u"cattery_setup_prompted"_qs, true);
    prefs.setValue(u"app_locale_code"_qs, u"en"_qs);
    prefs.sync();
    auto services = buildKestovaServices({home + u"/Documents/kestova.sqlite"_qs, home + u"/unused.ini"_qs});
    waitFor(prepareKestovaData(*services));
    QList<SqlStatement> inserts;
    for (int i = 0; i < cats; ++i) {
        Cat cat;
        cat.id = u"cat-%1"_qs.arg(i);
        cat.registeredName = u"Cat number %1"_qs.arg(i);
        cat.createdAt = cat.updatedAt = QDateTime::currentDateTime();
        inserts.append(services->cats->upsertStatement(cat));
    }
    waitFor(services->database->transaction([inserts](SqlSession& session) {
        for (const auto& insert : inserts)
            session.execute(insert);
    }));
}

double floorSeconds = 0;

QString program()
{
    const QString other = qEnvironmentVariable("KESTOVA_BENCH_PROGRAM");
    return other.isEmpty() ? QStringLiteral(KESTOVA_BINARY) : other;
}

// prepare, when given, runs untimed before each start and gives the home folder.
void runToFirstFrame(benchmark::State& state, const QString& program, const QStringList& args,
                     std::function<QString()> prepare, bool isFloor = false)
{
    double total = 0;
    for (auto _ : state) {
        const QString home = prepare ? prepare() : QString();
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
        env.insert(u"KESTOVA_QUIT_AFTER_FIRST_FRAME"_qs, u"1"_qs);
        if (!home.isEmpty())
            env.insert(u"HOME"_qs, home);
        process.setProcessEnvironment(env);
        QElapsedTimer timer;
        timer.start();
        process.start(program, args);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("the program did not reach its first frame");
            return;
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        total += seconds;
        state.SetIterationTime(seconds);
    }
    const double mean = total / double(state.iterations());
    if (isFloor)
        floorSeconds = mean;
    else if (floorSeconds > 0)
        state.counters["to_floor"] = mean / floorSeconds;
}

void BM_FloorEmptyWindow(benchmark::State& state)
{
    runToFirstFrame(state, selfPath, {u"--floor"_qs}, {}, true);
}

void BM_KestovaDashboardEmptyDatabase(benchmark::State& state)
{
    static QTemporaryDir dir;
    static bool ready = (prepareHome(dir.path(), 0), true);
    (void)ready;
    runToFirstFrame(state, program(), {}, [] { return dir.path(); });
}

void BM_KestovaDashboard10000Cats(benchmark::State& state)
{
    static QTemporaryDir dir;
    static bool ready = (prepareHome(dir.path(), 10000), true);
    (void)ready;
    runToFirstFrame(state, program(), {}, [] { return dir.path(); });
}

// Each start with a home folder of its own that holds nothing yet.
void BM_KestovaFirstRun(benchmark::State& state)
{
    static QTemporaryDir dir;
    static int run = 0;
    runToFirstFrame(state, program(), {}, [] {
        const QString home = dir.filePath(QStringLiteral("home-%1").arg(++run));
        QDir().mkpath(home);
        return home;
    });
}

}  // namespace

BENCHMARK(BM_FloorEmptyWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_KestovaDashboardEmptyDatabase)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_KestovaDashboard10000Cats)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_KestovaFirstRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--floor") == 0)
        return runFloor(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    selfPath = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
