/*
 * Exports reports as PDF through the real pages and checks the text that ends up in them. The
 * fixture stores a small cattery whose records have deliberate gaps, and page factories build a
 * screen with its subject already chosen. Pressing the export button makes the page read its
 * records, build the document and pass it to a print service, from whose recorded calls the bytes
 * are taken and probed line by line. Further tests cover repeated presses, failing reads and
 * builders, subjects that do not exist, and when the button and the chooser entries appear.
 */
#include "reports_test_support.h"

#include "core/platform/print_service.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/glyph_button.h"
#include "presentation/parts/litter_picker.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/reports/cat_report_screen.h"
#include "presentation/reports/expense_report_screen.h"
#include "presentation/reports/health_report_screen.h"
#include "presentation/reports/litter_report_screen.h"
#include "presentation/reports/parts/report_content.h"
#include "services/pdf/pdf_error.h"
#include "support/settle_watch.h"

#include <QComboBox>
#include <QPromise>

#include <stdexcept>

namespace {

// A preview that stays open until the test closes it.
class HeldPrintService : public PrintService {
public:
    QList<QByteArray> pdfs;

    // Each call opens a new promise in place of the last one. start() comes before the future is
    // handed out, so the caller sees a running preview until close() finishes it. Close one
    // preview before the next call: a QPromise destroyed unfinished cancels its future.
    QFuture<void> printPdf(QWidget*, const QByteArray& pdf, const QString&) override
    {
        pdfs.append(pdf);
        _open = std::make_shared<QPromise<void>>();
        _open->start();
        return _open->future();
    }
    // Needs an earlier printPdf call, since no promise exists before it.
    void close() { _open->finish(); }

private:
    std::shared_ptr<QPromise<void>> _open;
};

using MakePage = std::function<std::unique_ptr<ReportExportPage>()>;

class ReportExports : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        Cat grandSire{.id = u"gs"_qs, .registeredName = u"Old Tom"_qs, .sex = Sex::male};
        Cat grandDam{.id = u"gd"_qs, .registeredName = u"Granny Smith"_qs, .sex = Sex::female};
        Cat dam{.id = u"dam"_qs, .registeredName = u"Bella of Kestova"_qs, .callName = u""_qs, .sex = Sex::female,
                .sireId = u"gs"_qs, .damId = u"gd"_qs};
        // The sire id matches no stored cat, while the dam leads on to two grandparents; the
        // pedigree therefore has only a dam's side. Of the two weights, 3.5 in January and 4 in
        // June, the report must show the later one as 4.0.
        Cat mimi{.id = u"mimi"_qs, .registeredName = u"Aria of Kestova"_qs, .callName = u"Mimi"_qs,
                 .sex = Sex::female, .dateOfBirth = on(2021, 4, 3), .microchipNumber = u"250269604000001"_qs,
                 .bodyConditionScore = 5, .bloodType = BloodType::a,
                 .weightHistory = {WeightEntry{.date = on(2024, 1, 1), .weightKg = 3.5},
                                   WeightEntry{.date = on(2024, 6, 1), .weightKg = 4}},
                 .sireId = u"gone"_qs, .damId = u"dam"_qs};
        // withAxis and withConcern give back a changed value, so the result has to be assigned.
        mimi.temperament = mimi.temperament.withAxis(TemperamentAxis::people, {.rating = TemperamentRating::excellent});
        mimi.welfareReview = mimi.welfareReview.withConcern(WelfareConcern::congenitalDeafness,
                                                            {.status = WelfareFlagStatus::noConcernObserved});
        Cat oscar{.id = u"oscar"_qs, .registeredName = u"Oscar"_qs, .sex = Sex::male};
        repos.cats.setRecords({grandSire, grandDam, dam, mimi, oscar});
        // One record for each of two cats, so a report on a single cat can be told from the one on
        // all of them.
        repos.healthRecords.setRecords(
            {HealthRecord{.id = u"h1"_qs, .catId = u"mimi"_qs, .type = HealthRecordType::vaccination,
                          .date = on(2024, 5, 2), .veterinarian = u"Dr. Smith"_qs},
             HealthRecord{.id = u"h2"_qs, .catId = u"oscar"_qs, .type = HealthRecordType::deworming,
                          .date = on(2024, 6, 9), .reason = u"Routine"_qs}});
        // The first litter has a sire id without a stored cat, which the reports show as "Select
        // cat". The second has both parents but neither kittens nor expenses.
        repos.litters.setRecords({Litter{.id = u"l1"_qs, .damId = u"mimi"_qs, .sireId = u"deleted"_qs,
                                         .kitteningDate = on(2024, 8, 1), .notes = u"Easy birth"_qs},
                                  Litter{.id = u"l2"_qs, .damId = u"dam"_qs, .sireId = u"oscar"_qs,
                                         .kitteningDate = on(2023, 3, 1)}});
        // The first kitten has a status but no weight, the second a weight but no status set; the
        // latter is reported as available.
        repos.kittens.setRecords(
            {Kitten{.id = u"k1"_qs, .litterId = u"l1"_qs, .identifier = u"Blue collar"_qs, .sex = Sex::male,
                    .placementStatus = KittenPlacementStatus::reserved},
             Kitten{.id = u"k2"_qs, .litterId = u"l1"_qs, .identifier = u"Red collar"_qs, .sex = Sex::female,
                    .color = u"seal point"_qs, .weightHistory = {WeightEntry{.date = on(2024, 9, 1), .weightKg = 0.85}}}});
        // The amounts add up to 40 + 12.5 = 52.50. Only the first has a note, which the expense
        // report prints and the litter report leaves out.
        repos.expenses.setRecords(
            {Expense{.id = u"e1"_qs, .category = ExpenseCategory::veterinary, .amount = 40, .date = on(2024, 8, 3),
                     .litterId = u"l1"_qs, .notes = u"Check-up"_qs},
             Expense{.id = u"e2"_qs, .category = ExpenseCategory::food, .amount = 12.5, .date = on(2024, 8, 20),
                     .litterId = u"l1"_qs}});
    }

    // Gives back a factory and not a page, so the page is built when a test row runs. The id is
    // copied into it, but it also holds the fixture and must not be used beyond the test.
    MakePage catReport(const QString& catId)
    {
        return [this, catId] {
            auto page = std::make_unique<CatReportScreen>(context);
            page->select(catId);
            return page;
        };
    }
    MakePage healthReport(const QString& selection)
    {
        return [this, selection] {
            auto page = std::make_unique<HealthReportScreen>(context);
            page->select(selection);
            return page;
        };
    }
    // Serves the litter and the expense report alike, since both are chosen by a litter id.
    template <class Screen>
    MakePage litterReport(const std::optional<QString>& litterId)
    {
        return [this, litterId] {
            auto page = std::make_unique<Screen>(context);
            page->select(litterId);
            return page;
        };
    }

    // Shows the page, presses its button and waits for the export to end.
    QByteArray exportFrom(ReportExportPage& page)
    {
        page.resize(800, 600);
        page.show();
        // The number of calls tells a new document from one left by an earlier round in the same
        // test. If the count has not grown, the result is empty, which the failure tests rely on.
        const qsizetype before = print.calls.size();
        QTest::mouseClick(page.exportButton(), Qt::LeftButton);
        // The click is handled before this line, so a started export already counts as running;
        // otherwise the wait would end at once.
        EXPECT_TRUE(waitUntil([&] { return !page.isExporting(); }, 10000));
        return print.calls.size() > before ? print.calls.last().pdf : QByteArray();
    }
};

}  // namespace

TEST(ReportFigures, MoneyIsAPlainNumberWithTwoDecimals)
{
    // Large amounts get no grouping marks, and 1234567.891 is rounded to 1234567.89. The value
    // -0.001 rounds to zero and must lose its sign as well.
    const struct {
        double value;
        const char* text;
    } cases[] = {{12.5, "12.50"}, {-3, "-3.00"}, {40, "40.00"}, {1234567.891, "1234567.89"}, {0, "0.00"}, {-0.001, "0.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(ReportContent::money(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST_F(ReportExports, EachReportCarriesItsSectionsAndFigures)
{
    // Pounds on screen change nothing in the reports.
    fake.settings.setWeightUnit(WeightUnit::pounds);
    const QString today = u"Generated on "_qs + QDate::currentDate().toString(u"yyyy-MM-dd"_qs);
    const QString credit = u"© "_qs;
    // The absent lines catch content that slips in from a neighbouring case: the other cat's
    // records, another report's sections, a currency sign or pounds. They also hold headings and
    // fields that must vanish when there is nothing to fill them.
    const struct {
        const char* name;
        MakePage page;
        QStringList expected;
        QStringList absent;
    } cases[] = {
        {"cat",
         catReport(u"mimi"_qs),
         {"Cat report", "Mimi", today, "Identification", "Registered name Aria of Kestova", "Call name Mimi",
          "Sex Female", "Date of birth 2021-04-03", "Microchip number 250269604000001", "Physical", "Blood type Type A",
          "Weight (kg) 4.0", "Temperament", "People: Excellent", "not a professional behavioral assessment",
          "Welfare Review", "Congenital deafness (e.g. dominant white, blue eyes): No concern observed",
          "Pedigree (recorded ancestors)", "Dam: Bella of Kestova", "Dam x Sire: Old Tom", "Dam x Dam: Granny Smith",
          "COI is a pedigree-based estimate", "2024-05-02 - Vaccination (Dr. Smith)", credit},
         {"^Sire", "Registration number", "Routine", "No sire or dam recorded", "No records to include", "lb"}},
        {"cat without records",
         catReport(u"gs"_qs),
         {"Old Tom", "Sex Male", "Blood type Not tested / unknown", "not a professional behavioral assessment",
          "this app does not diagnose", "No sire or dam recorded.", "No records to include in this report yet."},
         {"Call name", "Weight (kg)", "Body condition", "^Dam", "^Sire", "COI is a pedigree-based", ": Excellent"}},
        {"health one cat",
         healthReport(u"oscar"_qs),
         {"Health report", "Oscar", "Health", "2024-06-09 - Deworming - Routine", credit},
         {"Oscar: Deworming", "Vaccination", "All cats"}},
        {"health all cats",
         healthReport(ReportContent::kAllCats),
         {"All cats", "2024-06-09 - Oscar: Deworming - Routine", "2024-05-02 - Mimi: Vaccination (Dr. Smith)"},
         {"No records to include"}},
        {"litter",
         litterReport<LitterReportScreen>(u"l1"_qs),
         {"Litter report", "Mimi x Select cat", "Litter overview", "Dam Mimi", "Sire Select cat",
          "Kittening date 2024-08-01", "Notes Easy birth", "Kittens", "Blue collar - Male - Reserved",
          "Red collar - Female, seal point - Available (0.85 kg)", "Expenses", "2024-08-03 - Veterinary: 40.00",
          "2024-08-20 - Food: 12.50", "Total: 52.50"},
         {"Check-up", "Expense report"}},
        {"litter without kittens or expenses",
         litterReport<LitterReportScreen>(u"l2"_qs),
         {"Bella of Kestova x Oscar", "Kittening date 2023-03-01", "No records to include in this report yet.",
          "Total: 0.00"},
         {"Notes", "collar"}},
        {"expense",
         litterReport<ExpenseReportScreen>(u"l1"_qs),
         {"Expense report", "Mimi x Select cat", "Expenses", "2024-08-03 - Veterinary: 40.00 (Check-up)",
          "2024-08-20 - Food: 12.50", "Total: 52.50"},
         {"Blue collar", "Litter overview", "$"}},
        {"expense without expenses",
         litterReport<ExpenseReportScreen>(u"l2"_qs),
         {"Bella of Kestova x Oscar", "Total: 0.00"},
         {"No records to include"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = c.page();
        const QByteArray pdf = exportFrom(*page);
        // Asserted before probing, because an export that failed gives empty bytes with no text to
        // search.
        ASSERT_TRUE(pdf.startsWith("%PDF"));
        const PdfText probe(pdf);
        for (const QString& line : c.expected)
            EXPECT_TRUE(probe.hasLine(line)) << line.toStdString() << "\n" << probe.lines().join(u'\n').toStdString();
        for (const QString& line : c.absent)
            EXPECT_FALSE(probe.hasLine(line)) << line.toStdString();
        // The reports pass no document name, which leaves the naming to the print service.
        EXPECT_TRUE(print.calls.last().documentName.isEmpty());
        EXPECT_TRUE(probe.renderFirstPage(u"report_pdf_"_qs + QString::fromLatin1(c.name).replace(u' ', u'_')));
    }
}

TEST_F(ReportExports, TheNewestHealthRecordComesFirst)
{
    // Stored in the order 2022, 2024, 2023, which is sorted neither way, and spread over two cats.
    // Only sorting by date across all cats gives 2024, 2023, 2022; grouping by cat would put the
    // 2023 record first or last.
    repos.healthRecords.setRecords(
        {HealthRecord{.id = u"a"_qs, .catId = u"oscar"_qs, .type = HealthRecordType::vaccination, .date = on(2022, 1, 1)},
         HealthRecord{.id = u"b"_qs, .catId = u"oscar"_qs, .type = HealthRecordType::deworming, .date = on(2024, 1, 1)},
         HealthRecord{.id = u"c"_qs, .catId = u"mimi"_qs, .type = HealthRecordType::surgery, .date = on(2023, 1, 1)}});
    auto page = healthReport(ReportContent::kAllCats)();
    // Record lines contain " - " between date and text. The count below also makes sure that no
    // other line of the report was caught by the filter.
    const QStringList lines = PdfText(exportFrom(*page)).lines().filter(u" - "_qs);
    ASSERT_EQ(lines.size(), 3) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.at(0).startsWith(u"2024-01-01"_qs));
    EXPECT_TRUE(lines.at(1).startsWith(u"2023-01-01"_qs));
    EXPECT_TRUE(lines.at(2).startsWith(u"2022-01-01"_qs));
}

TEST_F(ReportExports, AnEmptyCatteryGivesAValidOnePageReport)
{
    repos.cats.setRecords({});
    repos.healthRecords.setRecords({});
    // Nothing is selected here: the health report starts on all cats, a choice that exists even
    // when no cat does.
    HealthReportScreen page(context);
    const QByteArray pdf = exportFrom(page);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const PdfText probe(pdf);
    EXPECT_EQ(probe.pageCount(), 1);
    EXPECT_TRUE(probe.hasLine(u"All cats"_qs));
    EXPECT_TRUE(probe.hasLine(u"No records to include in this report yet."_qs));
    EXPECT_TRUE(probe.renderFirstPage(u"report_pdf_empty_cattery"_qs));
}

TEST_F(ReportExports, ASecondPressWhileAnExportRunsStartsNothing)
{
    HeldPrintService held;
    // Replaced before the page is created from the context, and declared before the page so that
    // it outlives it.
    context.platform.print = &held;
    CatReportScreen page(context);
    page.show();
    page.select(u"mimi"_qs);
    // Two presses before the records are in, one more while the preview is open.
    QTest::mouseClick(page.exportButton(), Qt::LeftButton);
    EXPECT_FALSE(page.exportButton()->isEnabled());
    // Called directly because a disabled button ignores clicks; the page itself has to refuse a
    // second start.
    page.startExport();
    ASSERT_TRUE(waitUntil([&] { return held.pdfs.size() == 1; }, 10000));
    EXPECT_FALSE(page.exportButton()->isEnabled());
    page.startExport();
    // Gives an export started by mistake the time to reach the print service before the count is
    // checked again.
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_EQ(held.pdfs.size(), 1);

    held.close();
    ASSERT_TRUE(waitUntil([&] { return !page.isExporting(); }));
    EXPECT_TRUE(page.exportButton()->isEnabled());
    // Once the preview is closed, a press builds a new document.
    QTest::mouseClick(page.exportButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return held.pdfs.size() == 2; }, 10000));
    // Finishes the second preview so that no promise is left open when the service goes.
    held.close();
}

TEST_F(ReportExports, AFailedExportTellsTheUserAndOpensNothing)
{
    // Gives a future that has already failed. The last row throws before there is any future at
    // all, and both ways must end in the same message.
    const auto failingPdf = [](const SimpleReportData&) {
        QPromise<QByteArray> promise;
        promise.start();
        promise.setException(std::make_exception_ptr(PdfError(u"no room"_qs)));
        promise.finish();
        return promise.future();
    };
    const struct {
        const char* name;
        MakePage page;
        std::function<void(ReportExportPage&)> fault;
    } cases[] = {
        {"cat read", catReport(u"mimi"_qs),
         [&](ReportExportPage&) { repos.cats.readError = std::make_exception_ptr(std::runtime_error("disk gone")); }},
        {"litter read", litterReport<LitterReportScreen>(u"l1"_qs),
         [&](ReportExportPage&) { repos.litters.readError = std::make_exception_ptr(std::runtime_error("disk gone")); }},
        {"pdf of the health report", healthReport(ReportContent::kAllCats),
         [&](ReportExportPage& page) { page.setPdfBuilder(failingPdf); }},
        {"pdf of the expense report", litterReport<ExpenseReportScreen>(u"l1"_qs),
         [&](ReportExportPage& page) { page.setPdfBuilder(failingPdf); }},
        {"pdf builder throws", catReport(u"mimi"_qs),
         [&](ReportExportPage& page) {
             page.setPdfBuilder([](const SimpleReportData&) -> QFuture<QByteArray> { throw PdfError(u"no room"_qs); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = c.page();
        // The fault comes after the subject is chosen and before the press, so it strikes the
        // export itself.
        c.fault(*page);
        EXPECT_TRUE(exportFrom(*page).isEmpty());
        ASSERT_TRUE(SnackBar::current(page.get()));
        EXPECT_EQ(SnackBar::current(page.get())->text(), u"The report could not be created."_qs);
        // The button must be usable again, or a failed export could not be repeated.
        EXPECT_TRUE(page->exportButton()->isEnabled());
        // The repositories are shared by all rows; an error left in place would make the PDF rows
        // fail for the wrong reason.
        repos.cats.readError = nullptr;
        repos.litters.readError = nullptr;
    }
}

TEST_F(ReportExports, ASubjectGoneBeforeThePressEndsSilently)
{
    // These ids match no record. Unlike a failed read, that counts as nothing to report: no
    // document, no message, and a button that is ready again.
    for (const MakePage& make : {catReport(u"no such cat"_qs), litterReport<LitterReportScreen>(u"no such litter"_qs),
                                 litterReport<ExpenseReportScreen>(u"no such litter"_qs)}) {
        auto page = make();
        EXPECT_TRUE(exportFrom(*page).isEmpty());
        EXPECT_FALSE(SnackBar::current(page.get()));
        EXPECT_TRUE(page->exportButton()->isEnabled());
    }
}

TEST_F(ReportExports, TheButtonShowsOnlyWhileASubjectIsChosen)
{
    LitterReportScreen litter(context);
    litter.show();
    EXPECT_TRUE(litter.exportButton()->isHidden());
    // Two stored litters and the entry for no choice, which stands at index 0.
    ASSERT_TRUE(waitUntil([&] { return litter.picker()->dropDown()->items().size() == 3; }));
    // Changing the index from code does not emit activated, so the signal is emitted by hand to
    // stand for a user's pick.
    emit litter.picker()->dropDown()->comboBox()->activated(1);
    EXPECT_FALSE(litter.exportButton()->isHidden());
    emit litter.picker()->dropDown()->comboBox()->activated(0);
    EXPECT_TRUE(litter.exportButton()->isHidden());
    // Without a subject a direct call must return without starting, even though the hidden button
    // is bypassed.
    litter.startExport();
    EXPECT_FALSE(litter.isExporting());

    CatReportScreen cat(context);
    cat.show();
    EXPECT_TRUE(cat.exportButton()->isHidden());
    // The entry for no choice and the five cats of the fixture.
    ASSERT_TRUE(waitUntil([&] { return cat.picker()->dropDown()->items().size() == 6; }));
    emit cat.picker()->dropDown()->comboBox()->activated(2);
    EXPECT_FALSE(cat.exportButton()->isHidden());

    HealthReportScreen health(context);
    health.show();
    // Needs no pick and no wait, because all cats are chosen from the start.
    EXPECT_FALSE(health.exportButton()->isHidden());
}

TEST_F(ReportExports, TheHealthChooserOffersAllCatsThenEveryCatByRegisteredName)
{
    QList<Cat> cats = repos.cats.records();
    // The lower-case name shows that the order is case-sensitive: it comes after "Oscar", not
    // before "Aria".
    cats.append(Cat{.id = u"small"_qs, .registeredName = u"aaron"_qs});
    repos.cats.setRecords(cats);
    HealthReportScreen page(context);
    page.show();
    DropDown* chooser = page.chooser();
    // All cats, the five of the fixture and the one just added.
    ASSERT_TRUE(waitUntil([&] { return chooser->items().size() == 7; }));
    QStringList shown;
    for (int i = 0; i < chooser->comboBox()->count(); ++i)
        shown.append(chooser->comboBox()->itemText(i));
    // Mimi comes right after the fixed first entry because sorting uses her registered name, "Aria
    // of Kestova", while the list shows her call name.
    EXPECT_EQ(shown, QStringList({"All cats", "Mimi", "Bella of Kestova", "Granny Smith", "Old Tom", "Oscar", "aaron"}));
    EXPECT_EQ(chooser->value(), ReportContent::kAllCats);
    // Counting from 0 for all cats, index 5 is Oscar; the selection gives back the id and not the
    // shown name.
    emit chooser->comboBox()->activated(5);
    EXPECT_EQ(page.selection(), u"oscar"_qs);
}
