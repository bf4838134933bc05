/*
 * Checks the figures of the financial report and the navigation and translation of the reports
 * hub. Payments and expenses are put into the fake repositories, and the screen's formatted totals
 * and colours are read back, both after the first load and after a later change. The hub's tiles
 * are clicked one by one while the router is asked where each click led. The last test switches
 * the texts to German and sends the change event to pages that already exist.
 */
#include "reports_test_support.h"

#include "core/routing/app_routes.h"
#include "core/settings/app_settings_controller.h"
#include "core/settings/display_settings_change_event.h"
#include "l10n/app_localizations_de.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/glyph_button.h"
#include "presentation/parts/list_tile.h"
#include "presentation/reports/cat_report_screen.h"
#include "presentation/reports/financial_report_screen.h"
#include "presentation/reports/reports_screen.h"

#include <QCoreApplication>

namespace {

class FinancialReport : public ReportsTest {};
class ReportsHub : public ReportsTest {};

// Compared with QColor::rgba(), which includes the alpha byte, hence the leading FF for an opaque
// colour.
constexpr QRgb kGreen = 0xFF4CAF50;
constexpr QRgb kRed = 0xFFFF5252;

}  // namespace

TEST_F(FinancialReport, TotalsAndTheColourOfTheNet)
{
    // The net is payments less expenses: 300 + 150.5 - 100 gives $350.50, and 100 - 150.25 gives
    // -$50.25 with the sign before the currency. Its colour turns red only below zero, so both the
    // empty and the even case stay green.
    const struct {
        const char* name;
        QList<double> payments;
        QList<double> expenses;
        QStringList figures;
        QRgb net;
    } cases[] = {
        {"nothing yet", {}, {}, {"$0.00", "$0.00", "$0.00"}, kGreen},
        {"profit", {300, 150.5}, {100}, {"$450.50", "$100.00", "$350.50"}, kGreen},
        {"even", {100}, {100}, {"$100.00", "$100.00", "$0.00"}, kGreen},
        {"loss", {100}, {80, 70.25}, {"$100.00", "$150.25", "-$50.25"}, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<Payment> payments;
        for (double amount : c.payments)
            payments.append(Payment{.id = QString::number(payments.size()), .amount = amount});
        QList<Expense> expenses;
        for (double amount : c.expenses)
            expenses.append(Expense{.id = QString::number(expenses.size()), .amount = amount});
        // The repositories live through all rounds, so both lists are set each time, even when a
        // case has no entries.
        repos.payments.setRecords(payments);
        repos.expenses.setRecords(expenses);
        FinancialReportScreen screen(context);
        screen.show();
        ASSERT_TRUE(waitUntil([&] { return screen.isLoaded(); }));
        EXPECT_EQ(screen.figures(), c.figures);
        const QList<QColor> colors = screen.figureColors();
        ASSERT_EQ(colors.size(), 3);
        // The first two colours are fixed whatever the amounts are; only the third depends on the
        // result.
        EXPECT_EQ(colors.at(0).rgba(), kGreen);
        EXPECT_EQ(colors.at(1).rgba(), kRed);
        EXPECT_EQ(colors.at(2).rgba(), c.net);
    }
}

TEST_F(FinancialReport, FollowsTheListsAndTheCurrency)
{
    repos.payments.setRecords({Payment{.id = u"p"_qs, .amount = 1234.5}});
    repos.expenses.setRecords({});
    FinancialReportScreen screen(context);
    screen.show();
    ASSERT_TRUE(waitUntil([&] { return screen.isLoaded(); }));
    // The expense arrives after the first load, so the screen has to follow the repository by
    // itself: 1234.5 - 34.5 gives $1,200.00.
    repos.expenses.setRecords({Expense{.id = u"e"_qs, .amount = 34.5}});
    ASSERT_TRUE(waitUntil([&] { return screen.figures().last() == u"$1,200.00"_qs; }));
    // A new currency redraws the same amounts, unconverted.
    fake.settings.setCurrencyCode(u"EUR"_qs);
    // Sent straight to the screen and handled before sendEvent returns, so the figures are
    // compared without a wait.
    DisplaySettingsChangeEvent change;
    QCoreApplication::sendEvent(&screen, &change);
    EXPECT_EQ(screen.figures(), QStringList({"€1,234.50", "€34.50", "€1,200.00"}));
}

TEST_F(ReportsHub, EachEntryOpensItsPageOverTheHub)
{
    ReportsScreen hub(context);
    hub.show();
    QStringList routes;
    QStringList titles;
    for (ListTile* tile : hub.tiles()) {
        QTest::mouseClick(tile, Qt::LeftButton);
        // Read before the pop, which takes the location away again. Landing on the hub afterwards
        // shows that the tile pushed its page and did not replace the hub.
        routes.append(router.currentLocation());
        titles.append(tile->title());
        router.pop();
        EXPECT_EQ(router.currentLocation(), u"/reports"_qs);
    }
    EXPECT_EQ(routes, QStringList({"/reports/cat", "/reports/health", AppRoutes::breedingCompatibility(),
                                   "/reports/litter", "/reports/expense", "/reports/financial"}));
    EXPECT_EQ(AppRoutes::breedingCompatibility(), u"/genetics/compatibility"_qs);
    EXPECT_EQ(titles, QStringList({"Cat report", "Health report", "Breeding Compatibility Analysis", "Litter report",
                                   "Expense report", "Financial report"}));
}

TEST_F(ReportsHub, PagesRetranslateInPlace)
{
    ReportsScreen hub(context);
    FinancialReportScreen financial(context);
    CatReportScreen cat(context);
    // With a cat chosen the page offers its export button, whose text is among those compared at
    // the end.
    cat.select(u"any"_qs);
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsDe>());
    const AppLocalizationsDe de;
    QEvent change(QEvent::LanguageChange);
    for (QWidget* page : {static_cast<QWidget*>(&hub), static_cast<QWidget*>(&financial), static_cast<QWidget*>(&cat)}) {
        QCoreApplication::sendEvent(page, &change);
        // The list of children is taken after the page itself has handled the event, so widgets it
        // created in doing so are included.
        for (QWidget* child : page->findChildren<QWidget*>())
            QCoreApplication::sendEvent(child, &change);
    }
    EXPECT_EQ(hub.findChild<AppBar*>()->title(), de.navReports());
    EXPECT_EQ(hub.tiles().first()->title(), de.reportsCatReportTitle());
    EXPECT_EQ(hub.tiles().last()->subtitle(), de.reportsFinancialReportBody());
    EXPECT_EQ(financial.findChild<AppBar*>()->title(), de.reportsFinancialReportTitle());
    EXPECT_EQ(cat.findChild<AppBar*>()->title(), de.reportsCatReportTitle());
    EXPECT_EQ(cat.exportButton()->text(), de.compatibilityExportPdf());
}
