// The reports over a real database file: records stored through the repositories reach
// the PDFs and the financial figures.

#include "reports_test_support.h"

#include "presentation/parts/glyph_button.h"
#include "presentation/reports/cat_report_screen.h"
#include "presentation/reports/financial_report_screen.h"
#include "presentation/reports/health_report_screen.h"
#include "presentation/reports/litter_report_screen.h"
#include "presentation/reports/parts/report_content.h"
#include "services/database/open_app_database.h"
#include "services/database/sql_cat_repository.h"
#include "services/database/sql_expense_repository.h"
#include "services/database/sql_health_record_repository.h"
#include "services/database/sql_kitten_repository.h"
#include "services/database/sql_litter_repository.h"
#include "services/database/sql_payment_repository.h"

namespace {

// Waits for a repository write and fails the test if it does not end within 10000 ms or ends with
// an error. waitForFinished rethrows the exception a failed future holds, which is why it is still
// called on a finished one. The ASSERT returns from this helper alone, so the caller runs on after
// a timeout.
template <class T>
void await(QFuture<T> future)
{
    ASSERT_TRUE(waitUntil([&] { return future.isFinished(); }, 10000));
    EXPECT_NO_THROW(future.waitForFinished());
}

// Points the context's six repositories at SQL ones sharing one database file in a temporary
// folder, in place of the fakes the base class set up. The print service stays the fake one, so an
// export ends as bytes in print.calls that a test can read back.
class ReportsDatabase : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        context.data.catRepository = &cats;
        context.data.healthRecordRepository = &health;
        context.data.litterRepository = &litters;
        context.data.kittenRepository = &kittens;
        context.data.expenseRepository = &expenses;
        context.data.paymentRepository = &payments;
        const QDateTime now(QDate(2024, 1, 1), QTime(9, 0));
        // Records are stored before those that name their ids: the sire before luna, both cats
        // before the litter, and the litter before its kitten and expense.
        for (Cat cat : {Cat{.id = u"sire"_qs, .registeredName = u"Grand Champion Leo"_qs, .sex = Sex::male},
                        Cat{.id = u"luna"_qs, .registeredName = u"Luna of Kestova"_qs, .callName = u"Luna"_qs,
                            .sex = Sex::female, .weightHistory = {WeightEntry{.date = now, .weightKg = 4.25}},
                            .sireId = u"sire"_qs}}) {
            cat.createdAt = cat.updatedAt = now;
            await(cats.upsert(cat));
        }
        await(health.upsert(HealthRecord{.id = u"h1"_qs, .catId = u"luna"_qs, .type = HealthRecordType::vaccination,
                                         .date = on(2024, 3, 4), .veterinarian = u"Dr. Vega"_qs,
                                         .reason = u"Booster"_qs, .createdAt = now, .updatedAt = now}));
        await(litters.upsert(Litter{.id = u"l1"_qs, .damId = u"luna"_qs, .sireId = u"sire"_qs,
                                    .kitteningDate = on(2024, 5, 6), .createdAt = now, .updatedAt = now}));
        await(kittens.upsert(Kitten{.id = u"k1"_qs, .litterId = u"l1"_qs, .identifier = u"Green collar"_qs,
                                    .sex = Sex::female, .createdAt = now, .updatedAt = now}));
        // Naming litter l1 makes this expense show up twice: in the litter report's total and
        // among the expenses of the financial figures.
        await(expenses.upsert(Expense{.id = u"e1"_qs, .category = ExpenseCategory::veterinary, .amount = 99.9,
                                      .date = on(2024, 5, 8), .litterId = u"l1"_qs, .createdAt = now, .updatedAt = now}));
        await(payments.upsert(Payment{.id = u"p1"_qs, .amount = 800, .date = on(2024, 7, 1), .createdAt = now,
                                      .updatedAt = now}));
    }

    // Exports through the page's own button and returns the PDF handed to the fake print service.
    // Taking the call off the list leaves it empty, so the check for exactly one call also holds
    // for the next page of the same test. Without a call it returns empty bytes, because takeLast
    // must not run on an empty list.
    QByteArray exportFrom(ReportExportPage& page)
    {
        page.show();
        QTest::mouseClick(page.exportButton(), Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return !page.isExporting(); }, 10000));
        EXPECT_EQ(print.calls.size(), 1);
        return print.calls.isEmpty() ? QByteArray() : print.calls.takeLast().pdf;
    }

    // The order of these members matters: the folder gives the path the database is opened on, and
    // the repositories take the open database. They are destroyed in reverse, so the repositories
    // and this handle go before the folder is removed.
    QTemporaryDir dir;
    std::shared_ptr<AppDatabase> db = openAppDatabase({.filePath = dir.filePath(u"kestova.sqlite"_qs)});
    SqlCatRepository cats{db};
    SqlHealthRecordRepository health{db};
    SqlLitterRepository litters{db};
    SqlKittenRepository kittens{db};
    SqlExpenseRepository expenses{db};
    SqlPaymentRepository payments{db};
};

}  // namespace

TEST_F(ReportsDatabase, StoredRecordsReachTheReports)
{
    CatReportScreen cat(context);
    cat.select(u"luna"_qs);
    const PdfText catPdf(exportFrom(cat));
    for (const char* line : {"Registered name Luna of Kestova", "Weight (kg) 4.25", "Sire: Grand Champion Leo",
                             "2024-03-04 - Vaccination (Dr. Vega)"})
        EXPECT_TRUE(catPdf.hasLine(QString::fromUtf8(line))) << line;

    // Nothing is selected here, so the line has to say which cat it is about; it uses the call
    // name Luna, not the registered name.
    HealthReportScreen all(context);
    const PdfText healthPdf(exportFrom(all));
    EXPECT_TRUE(healthPdf.hasLine(u"2024-03-04 - Luna: Vaccination (Dr. Vega) - Booster"_qs));

    LitterReportScreen litter(context);
    litter.select(u"l1"_qs);
    const PdfText litterPdf(exportFrom(litter));
    // The sire has no call name, so his registered name stands in the title. The kitten was stored
    // without a status and still reads as Available, and the amount 99.9 is printed with two
    // decimals.
    for (const char* line : {"Luna x Grand Champion Leo", "Kittening date 2024-05-06",
                             "Green collar - Female - Available", "2024-05-08 - Veterinary: 99.90", "Total: 99.90"})
        EXPECT_TRUE(litterPdf.hasLine(QString::fromUtf8(line))) << line;

    FinancialReportScreen financial(context);
    financial.show();
    ASSERT_TRUE(waitUntil([&] { return financial.isLoaded(); }, 10000));
    // Income, expenses and balance: 800 - 99.9 = 700.10.
    EXPECT_EQ(financial.figures(), QStringList({"$800.00", "$99.90", "$700.10"}));
}
