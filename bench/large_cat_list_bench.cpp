// The cat list and the breeding-compatibility screen over catteries of full records
// (bench/large_cattery.h) read from a file, in interleaved rounds:
//   - "/cats" from navigating to the first painted rows, against the sqlite3 shell
//     running the same SELECT on the same file (a process of its own, output thrown away);
//   - "/genetics/compatibility" from navigating to both pickers painted with their cats,
//     against the cat list's own opening;
//   - the resident memory with the cat list open, beyond that of the empty cattery's.
// Each opening runs in a fresh process (--open ROUTE FILE), which prints its figures.
//
//   large_cat_list_bench [--rounds N] FOLDER    makes FOLDER/cats-{0,10000,50000}.sqlite
//                                               when missing, then runs the rounds
// With KESTOVA_BENCH_BEFORE naming an earlier build of this bench, that build's openings
// take turns with this one's against the same shell runs, and its figures follow.
#include "large_cattery.h"
#include "screen_bench_support.h"

#include "core/app/bare_section_host.h"
#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/router_view.h"
#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "core/utils/pin_local_time_zone.h"
#include "l10n/app_localizations_en.h"
#include "presentation/cats/cats_screen.h"
#include "presentation/cats/parts/cat_list_model.h"
#include "presentation/genetics/breeding_compatibility_screen.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/empty_state.h"
#include "presentation/route_pages.h"
#include "services/database/open_app_database.h"
#include "services/database/sql_breed_repository.h"
#include "services/database/sql_cat_repository.h"
#include "services/database/sql_genetic_test_repository.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace {

// Ends the loop at the first paint, after the page is ready, of one of its parts that
// show it.
class ReadyPaint : public QObject {
public:
    std::function<bool(QWidget*)> shows;
    QEventLoop* loop = nullptr;
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!painted && event->type() == QEvent::Paint && watched->isWidgetType() && shows
            && shows(static_cast<QWidget*>(watched))) {
            painted = true;
            loop->quit();
        }
        return false;
    }
};

bool within(QWidget* part, QWidget* widget)
{
    return part && (part == widget || part->isAncestorOf(widget));
}

// One opening: the window stands at a blank page with the file open; then the route is
// opened and timed to its painted content. Prints "ms= rssBefore= rssOpen= sql=".
int openRoute(const QString& route, const QString& file)
{
    int argc = 1;
    char name[] = "large_cat_list_bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    registerAppFonts();
    applyAppTheme(AppTheme::light());
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());

    // The list's statement, seen on the database's thread.
    std::mutex seen;
    QString catsSelect;
    auto database = openAppDatabase({.filePath = file, .statementObserver = [&](const QString& sql) {
                                         std::lock_guard<std::mutex> lock(seen);
                                         if (catsSelect.isEmpty() && sql.startsWith(u"SELECT"_qs)
                                             && sql.contains(u"FROM \"cats\""_qs) && sql.contains(u"ORDER BY"_qs)) {
                                             catsSelect = sql;
                                         }
                                     }});
    SqlCatRepository cats(database);
    SqlGeneticTestRepository tests(database);
    SqlBreedRepository breeds(database);
    // The file is open and read once, as after the program's start.
    bool opened = false;
    breeds.getById(u"none"_qs).then(&app, [&](std::optional<Breed>) { opened = true; });
    if (!spinUntil([&] { return opened; }, 120000))
        return 1;

    AppRouter router([] { return false; });
    AppContext context;
    context.data.catRepository = &cats;
    context.data.geneticTestRepository = &tests;
    context.data.breedRepository = &breeds;
    context.router = &router;
    RouterView view(
        &router,
        [&](const RouteMatch& match) -> QWidget* {
            if (match.id == RouteId::cats || match.id == RouteId::geneticsCompatibility)
                return createRoutePage(match, context);
            return new QWidget;
        },
        [] { return new BareSectionHost; });
    router.start(u"/dashboard"_qs);
    view.resize(1280, 800);
    view.show();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    const double before = residentKiB();

    ReadyPaint probe;
    if (route == u"/cats") {
        probe.shows = [&](QWidget* w) {
            // Rows, or for an empty cattery the placeholder.
            auto* screen = view.findChild<CatsScreen*>();
            if (!screen || !screen->model()->hasCats())
                return false;
            return screen->model()->rowCount() > 0 ? w == screen->listView()->viewport()
                                                   : within(screen->emptyState(), w);
        };
    } else {
        probe.shows = [&](QWidget* w) {
            auto* screen = view.findChild<BreedingCompatibilityScreen*>();
            if (!screen)
                return false;
            const bool filled = screen->sirePicker()->dropDown()->items().size() > 1
                                && screen->damPicker()->dropDown()->items().size() > 1;
            return filled && (within(screen->sirePicker(), w) || within(screen->damPicker(), w));
        };
    }
    QEventLoop loop;
    probe.loop = &loop;
    app.installEventFilter(&probe);
    QTimer::singleShot(300000, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    router.go(route);
    loop.exec();
    if (!probe.painted)
        return 1;
    const double ms = timer.nsecsElapsed() / 1e6;
    app.removeEventFilter(&probe);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    std::lock_guard<std::mutex> lock(seen);
    QTextStream(stdout) << "ms=" << ms << " rssBefore=" << before << " rssOpen=" << residentKiB() << " sql=" << catsSelect
                        << Qt::endl;
    return 0;
}

struct Opening {
    double ms = -1;
    double rssBefore = 0;
    double rssOpen = 0;
    QString sql;
};

Opening runOpening(const QString& program, const QString& route, const QString& file)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    child.setProcessEnvironment(env);
    child.start(program, {u"--open"_qs, route, file});
    Opening out;
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        return out;
    const QString line = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    const qsizetype sql = line.indexOf(u" sql="_qs);
    for (const QString& part : line.left(sql).split(u' ')) {
        const QString key = part.section(u'=', 0, 0);
        const double value = part.section(u'=', 1).toDouble();
        if (key == u"ms")
            out.ms = value;
        else if (key == u"rssBefore")
            out.rssBefore = value;
        else if (key == u"rssOpen")
            out.rssOpen = value;
    }
    out.sql = line.mid(sql + 5);
    return out;
}

// The sqlite3 shell running the statement on the file, as a whole process.
double shellMs(const QString& file, const QString& sql)
{
    QProcess shell;
    shell.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    shell.start(u"sqlite3"_qs, {file, sql});
    if (!shell.waitForFinished(300000) || shell.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The figures of one build: per size, its openings and their ratios.
struct Figures {
    std::map<int, std::vector<double>> list, compat, ratioList, ratioCompat, rss;
};

void printFigures(QTextStream& out, Figures& f, std::map<int, std::vector<double>>& shell, const std::vector<int>& sizes)
{
    out << "cats   list_ms  shell_ms  list/shell  compat_ms  compat/list  rss_open_MiB  KiB_a_cat_beyond_empty\n";
    const double emptyRss = median(f.rss[0]);
    for (int cats : sizes) {
        const double perCat = cats ? (median(f.rss[cats]) - emptyRss) / cats : 0;
        out << QString::asprintf("%-6d %8.1f %9.1f %11.2f %10.1f %12.2f %13.1f %23.2f\n", cats, median(f.list[cats]),
                                 median(shell[cats]), median(f.ratioList[cats]), median(f.compat[cats]),
                                 median(f.ratioCompat[cats]), median(f.rss[cats]) / 1024, perCat);
    }
}

// One build's openings of a file, its ratios to the round's shell run.
bool openWith(const QString& program, const QString& file, int cats, double floor, Figures& f)
{
    const Opening opened = runOpening(program, u"/cats"_qs, file);
    if (opened.ms < 0)
        return false;
    f.rss[cats].push_back(opened.rssOpen);
    if (cats == 0)
        return true;
    const Opening picked = runOpening(program, u"/genetics/compatibility"_qs, file);
    if (picked.ms < 0)
        return false;
    f.list[cats].push_back(opened.ms);
    f.compat[cats].push_back(picked.ms);
    f.ratioList[cats].push_back(opened.ms / floor);
    f.ratioCompat[cats].push_back(picked.ms / opened.ms);
    return true;
}

// KESTOVA_BENCH_BEFORE names an earlier build of this bench, whose openings take turns
// with this one's against the same shell runs.
int runRounds(const QString& folder, int rounds)
{
    const std::vector<int> sizes = {0, 10000, 50000};
    std::map<int, QString> files;
    for (int cats : sizes) {
        const QString file = QDir(folder).filePath(u"cats-%1.sqlite"_qs.arg(cats));
        if (!QFileInfo::exists(file)) {
            auto database = openAppDatabase({.filePath = file});
            large_cattery::fill(database, cats);
        }
        files[cats] = file;
    }
    const QString before = qEnvironmentVariable("KESTOVA_BENCH_BEFORE");
    std::map<int, std::vector<double>> shell;
    Figures now, earlier;
    // The list's statement, as this build runs it, for the shell.
    const QString sql = runOpening(QCoreApplication::applicationFilePath(), u"/cats"_qs, files[0]).sql;
    if (sql.isEmpty()) {
        std::fprintf(stderr, "the cat list did not open\n");
        return 1;
    }
    for (int round = 0; round < rounds; ++round) {
        for (int cats : sizes) {
            const double floor = cats ? shellMs(files[cats], sql) : 1;
            if (floor < 0) {
                std::fprintf(stderr, "the shell failed (%d cats)\n", cats);
                return 1;
            }
            if (cats)
                shell[cats].push_back(floor);
            // Which build goes first alternates from round to round.
            for (int turn = 0; turn < 2; ++turn) {
                const bool ours = (turn == 0) == (round % 2 == 0);
                if (!ours && before.isEmpty())
                    continue;
                const QString program = ours ? QCoreApplication::applicationFilePath() : before;
                if (!openWith(program, files[cats], cats, floor, ours ? now : earlier)) {
                    std::fprintf(stderr, "an opening failed (%d cats)\n", cats);
                    return 1;
                }
            }
        }
    }
    QTextStream out(stdout);
    out << "the list's SELECT: " << sql << "\n";
    out << "medians of " << rounds << " rounds\n";
    printFigures(out, now, shell, sizes);
    if (!before.isEmpty()) {
        out << "the build in KESTOVA_BENCH_BEFORE, in the same rounds:\n";
        printFigures(out, earlier, shell, sizes);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    pinLocalTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 3 && std::strcmp(argv[1], "--open") == 0)
        return openRoute(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    int rounds = 5;
    int first = 1;
    if (argc > 3 && std::strcmp(argv[1], "--rounds") == 0) {
        rounds = std::max(1, std::atoi(argv[2]));
        first = 3;
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: %s [--rounds N] FOLDER\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    return runRounds(QString::fromLocal8Bit(argv[first]), rounds);
}
