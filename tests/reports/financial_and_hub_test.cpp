#include "reports_test_support.h"

#include "core/settings/app_settings_controller.h"
#include "core/settings/display_settings_change_event.h"
#include "presentation/parts/list_tile.h"
#include "presentation/reports/financial_report_screen.h"
#include "presentation/reports/reports_screen.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

namespace {

class FinancialReport : public ReportsTest {};

}  // namespace

TEST_F(FinancialReport, TotalsAndTheColourOfTheNet)
{
    const struct {
        const char* what;
        QList<double> payments;
        QList<double> expenses;
        QStringList figures;
        QRgb net;
    } cases[] = {
        {"nothing yet", {}, {}, {"$0.00", "$0.00", "$0.00"}, 0xFF4CAF50},
        {"profit", {300, 150.5}, {100}, {"$450.50", "$100.00", "$350.50"}, 0xFF4CAF50},
        {"loss", {100}, {80, 70.25}, {"$100.00", "$150.25", "-$50.25"}, 0xFFFF5252},
    };
    for (const auto& c : cases) {
        QList<Payment> payments;
        for (double amount : c.payments)
            payments.append(Payment{.id = QString::number(payments.size()), .amount = amount});
        QList<Expense> expenses;
        for (double amount : c.expenses)
            expenses.append(Expense{.id = QString::number(expenses.size()), .amount = amount});
        repos.payments.setRecords(payments);
        repos.expenses.setRecords(expenses);
        FinancialReportScreen screen(context);
        screen.show();
        ASSERT_TRUE(waitUntil([&] { return screen.isLoaded(); })) << c.what;
        EXPECT_EQ(screen.figures(), c.figures) << c.what;
        EXPECT_EQ(screen.netColor().rgba(), c.net) << c.what;
    }
}

TEST_F(FinancialReport, FollowsTheListsAndTheCurrency)
{
    repos.payments.setRecords({Payment{.id = u"p"_qs, .amount = 1234.5}});
    repos.expenses.setRecords({});
    FinancialReportScreen screen(context);
    screen.show();
    ASSERT_TRUE(waitUntil([&] { return screen.isLoaded(); }));
    repos.expenses.setRecords({Expense{.id = u"e"_qs, .amount = 34.5}});
    ASSERT_TRUE(waitUntil([&] { return screen.figures().last() == u"$1,200.00"_qs; }));
    fake.settings.setCurrencyCode(u"EUR"_qs);
    DisplaySettingsChangeEvent change;
    QCoreApplication::sendEvent(&screen, &change);
    EXPECT_EQ(screen.figures(), QStringList({"€1,234.50", "€34.50", "€1,200.00"}));
}

TEST_F(FinancialReport, HubEntriesOpenTheirPages)
{
    ReportsScreen hub(context);
    hub.show();
    QStringList routes;
    for (ListTile* tile : hub.tiles()) {
        QTest::mouseClick(tile, Qt::LeftButton);
        routes.append(router.currentLocation());
        router.pop();
    }
    EXPECT_EQ(routes, QStringList({"/reports/cat", "/reports/health", "/genetics/compatibility", "/reports/litter",
                                   "/reports/expense", "/reports/financial"}));
}

TEST_F(FinancialReport, RenderedInLightAndDark)
{
    QDir().mkpath(QStringLiteral(KESTOVA_TEST_OUTPUT_DIR "/screens"));
    repos.payments.setRecords({Payment{.id = u"p"_qs, .amount = 2400}});
    repos.expenses.setRecords({Expense{.id = u"e"_qs, .amount = 612.4}});
    for (const bool dark : {false, true}) {
        applyAppTheme(dark ? AppTheme::dark() : AppTheme::light());
        for (const int width : {1280, 400}) {
            const QString look = u"%1_%2"_qs.arg(dark ? u"dark"_qs : u"light"_qs, width > 600 ? u"desktop"_qs : u"phone"_qs);
            ReportsScreen hub(context);
            hub.resize(width, 800);
            hub.show();
            QTest::qWait(30);
            EXPECT_TRUE(hub.grab().save(QStringLiteral(KESTOVA_TEST_OUTPUT_DIR "/screens/reports_hub_") + look + u".png"_qs));
            FinancialReportScreen financial(context);
            financial.resize(width, 800);
            financial.show();
            ASSERT_TRUE(waitUntil([&] { return financial.isLoaded(); }));
            QTest::qWait(30);
            EXPECT_TRUE(financial.grab().save(QStringLiteral(KESTOVA_TEST_OUTPUT_DIR "/screens/financial_report_") + look +
                                              u".png"_qs));
        }
    }
}
