// Every page of the router, in a filled cattery, at a table of window sizes, in every
// language and both themes: it comes to rest, fits its window, cuts no text without "…"
// and leaves every control within reach.

#include "support/screen_checks.h"
#include "sweep_data.h"

#include "core/app/kestova_app.h"
#include "core/navigation/nav_section.h"
#include "core/parts/app_shell.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "core/routing/route_table.h"
#include "core/settings/app_settings_controller.h"
#include "core/settings/locale_controller.h"
#include "core/theme/apply_app_theme.h"
#include "kestova_start.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/route_pages.h"
#include "support/settle_watch.h"
#include "support/wait_until.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace {

using namespace SweepIds;

// The route a location is expected to resolve to, paired with that location. The sweep itself
// navigates by location alone; SweepsEveryRoute compares the two.
struct SweptPage {
    RouteId route;
    QString location;
};

// Every route once, on the filled cattery's records; grouped so that the groups run side by side.
const QList<std::pair<const char*, QList<SweptPage>>>& sweptGroups()
{
    // Built once on first use and then kept for the whole process, so references into a group stay
    // valid. A group's position in this list is the test parameter, and its name becomes part of
    // the test name, so each name has to be unique and made of letters, digits or underscores.
    static const QList<std::pair<const char*, QList<SweptPage>>> groups = [] {
        QList<SweptPage> sections;
        // Takes the position of a section as its RouteId, so the first route ids must stand in the
        // same order as NavSection::all(). If the two orders drift apart, SweepsEveryRoute fails,
        // because the location then resolves to another id.
        for (int i = 0; i < NavSection::all().size(); ++i)
            sections.append({static_cast<RouteId>(i), NavSection::all()[i].route});
        return QList<std::pair<const char*, QList<SweptPage>>>{
            {"Sections", sections},
            {"CatPages",
             {{RouteId::catNew, QStringLiteral("/cats/new")},
              {RouteId::catDetail, AppRoutes::catDetail(longNameCat)},
              {RouteId::catEdit, AppRoutes::catEdit(longNameCat)},
              {RouteId::catHealthNew, AppRoutes::catHealthNew(longNameCat)},
              {RouteId::catHealthEdit, AppRoutes::catHealthEdit(longNameCat, healthRecord)},
              {RouteId::catGeneticsNew, AppRoutes::catGeneticsNew(longNameCat)},
              {RouteId::catGeneticsEdit, AppRoutes::catGeneticsEdit(longNameCat, geneticTest)},
              {RouteId::catPedigree, AppRoutes::catPedigree(longNameCat)},
              {RouteId::geneticsCalculator, QStringLiteral("/genetics/calculator")},
              {RouteId::breedRecommendedTests, AppRoutes::breedRecommendedTests(QStringLiteral("maine-coon"))},
              {RouteId::geneticsCompatibility, AppRoutes::breedingCompatibility(sire, dam)}}},
            {"BreedingAndLitters",
             {{RouteId::breedingNew, QStringLiteral("/breeding/new")},
              {RouteId::breedingDetail, AppRoutes::breedingDetail(breeding)},
              {RouteId::breedingEdit, AppRoutes::breedingEdit(breeding)},
              {RouteId::litterNew, QStringLiteral("/litters/new")},
              {RouteId::litterDetail, AppRoutes::litterDetail(litter)},
              {RouteId::litterEdit, AppRoutes::litterEdit(litter)},
              {RouteId::litterKittenNew, AppRoutes::litterKittenNew(litter)},
              {RouteId::litterKittenEdit, AppRoutes::litterKittenEdit(litter, longNameKitten)},
              {RouteId::litterExpenseNew, AppRoutes::litterExpenseNew(litter)},
              {RouteId::litterExpenseEdit, AppRoutes::litterExpenseEdit(litter, expense)}}},
            {"PeopleAndPapers",
             {{RouteId::buyerNew, QStringLiteral("/buyers/new")},
              {RouteId::buyerEdit, AppRoutes::buyerEdit(buyer)},
              {RouteId::contractNew, QStringLiteral("/contracts/new")},
              {RouteId::contractEdit, AppRoutes::contractEdit(contract)},
              {RouteId::documentNew, QStringLiteral("/documents/new")},
              {RouteId::documentEdit, AppRoutes::documentEdit(document)},
              {RouteId::taskNew, QStringLiteral("/tasks/new")},
              {RouteId::taskEdit, AppRoutes::taskEdit(task)},
              {RouteId::notFound, QStringLiteral("/no/such/page")}}},
            {"SettingsAndReports",
             {{RouteId::settingsCatteryProfile, QStringLiteral("/settings/cattery-profile")},
              {RouteId::settingsData, QStringLiteral("/settings/data")},
              {RouteId::about, QStringLiteral("/about")},
              {RouteId::aboutLicenses, QStringLiteral("/about/licenses")},
              {RouteId::legal, QStringLiteral("/legal")},
              {RouteId::legalDocument, AppRoutes::legalDocument(QStringLiteral("welfareDisclaimer"))},
              {RouteId::education, QStringLiteral("/education")},
              {RouteId::reportCat, QStringLiteral("/reports/cat")},
              {RouteId::reportHealth, QStringLiteral("/reports/health")},
              {RouteId::reportLitter, QStringLiteral("/reports/litter")},
              {RouteId::reportExpense, QStringLiteral("/reports/expense")},
              {RouteId::reportFinancial, QStringLiteral("/reports/financial")}}},
            // The one page of a first start, before the cattery has a profile.
            {"FirstStart", {{RouteId::setup, QStringLiteral("/setup")}}},
        };
    }();
    return groups;
}

const QList<QSize>& sweptSizes()
{
    // With the six groups this makes 36 tests. Widths 400 and 1280 come with two heights each,
    // which matters for the known faults, as they name a width only.
    static const QList<QSize> sizes = {{400, 700}, {400, 800}, {800, 600}, {1280, 720}, {1280, 800}, {1600, 1000}};
    return sizes;
}

// The codes are compared with the start of the active locale's name, and each page runs through
// them forwards and then backwards.
const QStringList kLanguages = {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"),
                                QStringLiteral("fr"), QStringLiteral("it")};

// Faults of pages being mended elsewhere, reported but not failed: location, window width,
// language ("*" for all), the check's name. The sweep says when one of them no longer shows,
// so that the list only ever shrinks.
struct KnownFault {
    // Compared as a whole string with SweptPage::location, record ids included.
    QString location;
    // The height is not part of the match: an entry for 400 covers both 400 x 700 and 400 x 800.
    int width;
    QString language;
    // One of "settles", "fits", "cuts" or "reaches", the names the sweep gives its findings.
    QString check;
};
// While the list is empty, isKnown() matches nothing and each finding fails its test.
const QList<KnownFault> kKnownFaults = {
};

// One complaint about one look of a page. The check is the key matched against KnownFault::check,
// and the text is only for the reader, so rewording it does not unsettle the list.
struct Finding {
    QString check;
    QString text;
};

// Runs once per pair of window size and group index. The filled cattery is costly to write, so the
// tests of one process share it, and with it the theme and language the previous test left behind;
// each test has to set both before it builds its window.
class ScreenSweep : public ::testing::TestWithParam<std::tuple<QSize, int>> {
protected:
    static void SetUpTestSuite()
    {
        QApplication::setCursorFlashTime(0);  // a blinking caret would repaint for ever
        // The folder comes first because the database, the preferences and the photos of the
        // services live in it.
        folder = std::make_unique<QTemporaryDir>();
        services = startFilledCattery(*folder);
    }
    static void TearDownTestSuite()
    {
        // The reverse of the set-up: the services go first, then whatever they handed to
        // deleteLater(), which no running event loop would deliver here, and only then the folder
        // with the files they worked on.
        services.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        folder.reset();
    }

    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline std::unique_ptr<KestovaServices> services;
};

// Tells whether a finding is on the list and notes the index of the entry in used, from which the
// sweep later works out which entries no longer show. The search stops at the first match, so of
// two entries covering the same fault, such as "*" followed by "de", only the first is noted.
bool isKnown(const QString& location, int width, const QString& language, const QString& check, QSet<int>& used)
{
    for (int i = 0; i < kKnownFaults.size(); ++i) {
        const KnownFault& known = kKnownFaults[i];
        if (known.location == location && known.width == width && known.check == check &&
            (known.language == QStringLiteral("*") || known.language == language)) {
            used.insert(i);
            return true;
        }
    }
    return false;
}

// Looks at visible indicators only: one that sits on a hidden page or in a hidden parent still
// exists as a child of the window but does not hold the sweep up.
bool busy(const QWidget& window)
{
    const auto spinners = window.findChildren<BusyIndicator*>();
    return std::any_of(spinners.begin(), spinners.end(), [](const BusyIndicator* b) { return b->isVisible(); });
}

}  // namespace

// Guards the table in both directions: each location must lead to the route written beside it, and
// each route id must occur in some group. A new route without a swept page fails here.
TEST(ScreenSweepTable, SweepsEveryRoute)
{
    QSet<int> swept;
    for (const auto& [name, pages] : sweptGroups())
        for (const SweptPage& page : pages) {
            EXPECT_EQ(matchLocation(page.location).id, page.route) << page.location.toStdString();
            swept.insert(static_cast<int>(page.route));
        }
    // Counts from 0 to notFound, so notFound has to stay the last route id; one placed after it
    // would not be asked for.
    for (int id = 0; id <= static_cast<int>(RouteId::notFound); ++id)
        EXPECT_TRUE(swept.contains(id)) << "route " << id << " is not swept";
}

TEST_P(ScreenSweep, EveryPageSettlesFitsAndCutsNothing)
{
    // Failures inside are non-fatal, so one run reports the faults of every page and look in the
    // group and does not stop at the first.
    const auto [size, group] = GetParam();
    const QList<SweptPage>& pages = sweptGroups()[group].second;
    // Declared before the services and the window because locals are destroyed in reverse: the
    // window goes first, then the services, then their folder.
    QTemporaryDir firstStartFolder;
    std::unique_ptr<KestovaServices> firstStart;
    KestovaServices* services = ScreenSweep::services.get();
    // The setup page needs a cattery without a profile, and the shared one has completed its
    // setup, so this group gets services of its own. The names are compared as text, not as
    // pointers.
    if (QLatin1String(sweptGroups()[group].first) == QLatin1String("FirstStart")) {
        firstStart = startFirstTime(firstStartFolder);
        services = firstStart.get();
    }
    // Brings the services to light and English, the state that the variables dark and language
    // below start from. Without this, switchTo() could take a look left over from an earlier test
    // for the one it wants and skip the change.
    services->settings->setThemeMode(AppThemeMode::light);
    services->locale->setLocale(QStringLiteral("en"));
    AppContext context = services->context();
    KestovaApp window(context, &createRoutePage, [](AppContext& c) -> SectionHost* { return new AppShell(c); });
    window.resize(size);
    window.show();
    SettleWatch watch(&window);
    QSet<int> knownSeen;
    QString language = QStringLiteral("en");
    bool dark = false;
    // Changes only what differs from the current look, then waits until the application reports
    // the new theme or language, so that the checks do not judge the old one. The locale name may
    // be longer than the code, as "de_DE" is for "de", hence the comparison of its start.
    const auto switchTo = [&](const QString& code, bool darkTheme) {
        if (darkTheme != dark) {
            dark = darkTheme;
            services->settings->setThemeMode(dark ? AppThemeMode::dark : AppThemeMode::light);
            EXPECT_TRUE(waitUntil([&] { return currentAppTheme().isDark() == dark; }));
        }
        if (code != language) {
            language = code;
            services->locale->setLocale(code);
            EXPECT_TRUE(waitUntil([&] { return AppLocalizations::current()->localeName().startsWith(code); }));
        }
    };
    for (const SweptPage& page : pages) {
        SCOPED_TRACE(page.location.toStdString());
        window.router().go(page.location);
        // Had the router led elsewhere, the findings below would be about another page than the
        // one they name.
        EXPECT_EQ(window.router().currentLocation(), page.location);
        // Loading gets ten seconds, more than the default of waitUntil(). If it runs out, the page
        // is still checked, so its other faults show up too.
        const bool ready = waitUntil([&] { return !busy(window); }, 10000);
        EXPECT_TRUE(ready) << page.location.toStdString() << " still shows its progress indicator";
        // Light in every language, then dark back the other way: two theme changes per page.
        QList<std::pair<QString, bool>> looks;
        // Starts in the theme the previous page ended with, so the theme changes once within a
        // page and not between pages. The first page runs de to it in light, then it to de in
        // dark; the second runs de to it in dark, then back in light. The language at each turn
        // stays the same as well.
        for (const QString& code : kLanguages)
            looks.append({code, dark});
        for (auto it = kLanguages.crbegin(); it != kLanguages.crend(); ++it)
            looks.append({*it, !dark});
        for (const auto& [code, darkTheme] : looks) {
            switchTo(code, darkTheme);
            const QString where = QStringLiteral("%1 at %2x%3, %4, %5")
                                      .arg(page.location)
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(code, dark ? QStringLiteral("dark") : QStringLiteral("light"));
            QList<Finding> findings;
            // Must come before the other checks, which read positions and sizes that a pending
            // layout could still change. It asks for 60 ms of quiet and gives up after four
            // seconds.
            if (!watch.waitQuiet(60, 4000))
                findings.append({QStringLiteral("settles"), QStringLiteral("keeps laying out or painting: ") + watch.busiest()});
            // A top-level window grows when its layout needs a larger minimum size than it was
            // given, so a page that is too wide can show here without any widget sticking out.
            if (window.size() != size)
                findings.append({QStringLiteral("fits"), QStringLiteral("the window grew to %1 x %2")
                                                             .arg(window.width())
                                                             .arg(window.height())});
            for (const QString& f : overflowingWidgets(window))
                findings.append({QStringLiteral("fits"), f});
            for (const QString& f : cutTexts(window))
                findings.append({QStringLiteral("cuts"), f});
            for (const QString& f : unreachableControls(window))
                findings.append({QStringLiteral("reaches"), f});
            for (const Finding& finding : findings) {
                if (isKnown(page.location, size.width(), code, finding.check, knownSeen))
                    std::cout << "known fault, " << where.toStdString() << ": " << finding.text.toStdString() << "\n";
                else
                    ADD_FAILURE() << where.toStdString() << " [" << finding.check.toStdString()
                                  << "]: " << finding.text.toStdString();
            }
            // Makes the location fit for a file name: the leading slash goes and each run of other
            // characters becomes one dash, so "/cats/new" gives "cats-new".
            QString name = page.location.mid(1);
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
            writePictureIfAsked(window, QStringLiteral("sweep-%1-%2x%3-%4-%5")
                                            .arg(name)
                                            .arg(size.width())
                                            .arg(size.height())
                                            .arg(code, dark ? QStringLiteral("dark") : QStringLiteral("light")));
        }
    }
    for (int i = 0; i < kKnownFaults.size(); ++i) {
        const KnownFault& known = kKnownFaults[i];
        // An entry can be judged only by a test that visits its page at its width. Its language
        // needs no test, since each page is shown in all of them.
        const bool inThisRun = known.width == size.width() &&
                               std::any_of(pages.begin(), pages.end(),
                                           [&](const SweptPage& p) { return p.location == known.location; });
        if (inThisRun && !knownSeen.contains(i))
            std::cout << "the known fault " << known.location.toStdString() << " at " << known.width << " px ("
                      << known.language.toStdString() << ", " << known.check.toStdString()
                      << ") no longer shows: take it off the list\n";
    }
}

// The generator crosses each size with each group index, and the function names the pair, for
// example 400x700_Sections, so that a single combination can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(
    , ScreenSweep, ::testing::Combine(::testing::ValuesIn(sweptSizes()), ::testing::Range(0, int(sweptGroups().size()))),
    [](const ::testing::TestParamInfo<std::tuple<QSize, int>>& info) {
        const QSize size = std::get<0>(info.param);
        return QStringLiteral("%1x%2_%3")
            .arg(size.width())
            .arg(size.height())
            .arg(QString::fromLatin1(sweptGroups()[std::get<1>(info.param)].first))
            .toStdString();
    });
