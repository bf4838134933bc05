// Time from process start to the first painted frame of the dashboard, with an empty
// database and with 10,000 cats, and of a first run with a new home folder, against a
// minimal Qt Widgets window (the floor), all taking turns; each case reports its time over
// the floor's. A window of text in the program's fonts and theme is timed for reference. KESTOVA_BENCH_PROGRAM names another build of the program to time.
#include "core/theme/app_fonts.h"
#include "core/theme/app_theme.h"
#include "core/theme/apply_app_theme.h"
#include "kestova_start.h"
#include "services/database/app_database.h"
#include "services/database/sql_cat_repository.h"
#include "services/database/seed_breeds_if_empty.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace {

// A window of the program's size that ends the event loop once it has painted.
struct QuitOnFirstPaint : QWidget {
    QuitOnFirstPaint() { resize(1280, 800); }
    void paintEvent(QPaintEvent*) override
    {
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
};

// The floor: this binary started with --floor shows one empty window and quits once painted.
int runFloor(int argc, char** argv)
{
    QApplication app(argc, argv);
    QuitOnFirstPaint window;
    window.show();
    return app.exec();
}

// For reference, what text alone costs: the floor's window with the program's fonts and
// theme and one line in each of the fifteen styles of the type scale (--text-floor).
int runTextFloor(int argc, char** argv)
{
    startReadingFontConfiguration();
    QApplication app(argc, argv);
    registerAppFonts();
    applyAppTheme(AppTheme::light());
    QuitOnFirstPaint window;
    auto* column = new QVBoxLayout(&window);
    const TextTheme& type = currentAppTheme().textTheme();
    for (const TextStyle* style : {&type.displayLarge, &type.displayMedium, &type.displaySmall, &type.headlineLarge,
                                   &type.headlineMedium, &type.headlineSmall, &type.titleLarge, &type.titleMedium,
                                   &type.titleSmall, &type.bodyLarge, &type.bodyMedium, &type.bodySmall,
                                   &type.labelLarge, &type.labelMedium, &type.labelSmall}) {
        auto* line = new QLabel(u"Good evening, 12 cats in the cattery"_qs);
        line->setFont(style->font);
        column->addWidget(line);
    }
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

QString program()
{
    const QString other = qEnvironmentVariable("KESTOVA_BENCH_PROGRAM");
    return other.isEmpty() ? QStringLiteral(KESTOVA_BINARY) : other;
}

// Seconds from starting the program to its end after the first painted frame.
double timeToFirstFrame(const QString& program, const QStringList& args, const QString& home)
{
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
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

double mean(const std::vector<double>& v)
{
    return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The floor and the three starts run in turn, 30 rounds, so that every case meets the
// machine in the same state; each case reports its mean and median time and their ratios
// to the floor's.
void BM_StartSideBySide(benchmark::State& state)
{
    static QTemporaryDir dir;
    const QString empty = dir.filePath(u"empty"_qs);
    const QString full = dir.filePath(u"cats"_qs);
    prepareHome(empty, 0);
    prepareHome(full, 10000);
    int firstRuns = 0;
    struct Case {
        const char* name;
        std::function<double()> run;
        std::vector<double> seconds;
    };
    std::vector<Case> cases = {
        {"floor", [] { return timeToFirstFrame(selfPath, {u"--floor"_qs}, {}); }, {}},
        {"text_floor", [] { return timeToFirstFrame(selfPath, {u"--text-floor"_qs}, {}); }, {}},
        {"empty_database", [&] { return timeToFirstFrame(program(), {}, empty); }, {}},
        {"cats_10000", [&] { return timeToFirstFrame(program(), {}, full); }, {}},
        {"first_run",
         [&] {
             const QString home = dir.filePath(QStringLiteral("first-%1").arg(++firstRuns));
             QDir().mkpath(home);
             return timeToFirstFrame(program(), {}, home);
         },
         {}},
    };
    for (auto _ : state) {
        for (Case& c : cases) {
            const double seconds = c.run();
            if (seconds < 0) {
                state.SkipWithError("the program did not reach its first frame");
                return;
            }
            c.seconds.push_back(seconds);
        }
    }
    const double floorMean = mean(cases[0].seconds);
    const double floorMedian = median(cases[0].seconds);
    for (const Case& c : cases) {
        const std::string name = c.name;
        state.counters[name + "_ms"] = mean(c.seconds) * 1000;
        if (&c == &cases[0])
            continue;
        state.counters[name + "_to_floor"] = mean(c.seconds) / floorMean;
        state.counters[name + "_median_to_floor"] = median(c.seconds) / floorMedian;
    }
    state.counters["floor_median_ms"] = floorMedian * 1000;
}

}  // namespace

BENCHMARK(BM_StartSideBySide)->Unit(benchmark::kMillisecond)->Iterations(30);

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--floor") == 0)
        return runFloor(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--text-floor") == 0)
        return runTextFloor(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    selfPath = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
