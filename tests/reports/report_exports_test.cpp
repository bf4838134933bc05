#include "reports_test_support.h"

#include "presentation/parts/cat_picker.h"
#include "presentation/parts/glyph_button.h"
#include "presentation/parts/litter_picker.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/reports/cat_report_screen.h"
#include "presentation/reports/health_report_screen.h"
#include "presentation/reports/litter_report_screen.h"
#include "presentation/reports/parts/report_content.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace {

// The text's lines with runs of blanks made one.
QStringList lines(const QString& text)
{
    QStringList out;
    for (const QString& line : text.split(u'\n'))
        out.append(line.simplified());
    return out;
}

bool hasLine(const QStringList& all, const QString& expected)
{
    return std::any_of(all.begin(), all.end(), [&](const QString& l) { return l.contains(expected); });
}

class ReportExports : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        QDir().mkpath(QStringLiteral(KESTOVA_TEST_OUTPUT_DIR "/screens"));
        Cat grandSire{.id = u"gs"_qs, .registeredName = u"Old Tom"_qs, .sex = Sex::male};
        Cat grandDam{.id = u"gd"_qs, .registeredName = u"Granny Smith"_qs, .sex = Sex::female};
        Cat dam{.id = u"dam"_qs, .registeredName = u"Bella of Kestova"_qs, .callName = u""_qs, .sex = Sex::female,
                .sireId = u"gs"_qs, .damId = u"gd"_qs};
        Cat mimi{.id = u"mimi"_qs, .registeredName = u"Aria of Kestova"_qs, .callName = u"Mimi"_qs,
                 .sex = Sex::female, .dateOfBirth = on(2021, 4, 3), .microchipNumber = u"250269604000001"_qs,
                 .bodyConditionScore = 5,
                 .weightHistory = {WeightEntry{.date = on(2024, 1, 1), .weightKg = 3.5},
                                   WeightEntry{.date = on(2024, 6, 1), .weightKg = 4}},
                 .damId = u"dam"_qs};
        mimi.temperament = mimi.temperament.withAxis(TemperamentAxis::people, {.rating = TemperamentRating::excellent});
        Cat oscar{.id = u"oscar"_qs, .registeredName = u"Oscar"_qs, .sex = Sex::male};
        repos.cats.setRecords({grandSire, grandDam, dam, mimi, oscar});
        repos.healthRecords.setRecords(
            {HealthRecord{.id = u"h1"_qs, .catId = u"mimi"_qs, .type = HealthRecordType::vaccination,
                          .date = on(2024, 5, 2), .veterinarian = u"Dr. Smith"_qs},
             HealthRecord{.id = u"h2"_qs, .catId = u"oscar"_qs, .type = HealthRecordType::deworming,
                          .date = on(2024, 6, 9), .reason = u"Routine"_qs}});
        repos.litters.setRecords({Litter{.id = u"l1"_qs, .damId = u"mimi"_qs, .sireId = u"deleted"_qs,
                                         .kitteningDate = on(2024, 8, 1), .notes = u"Easy birth"_qs}});
        repos.kittens.setRecords(
            {Kitten{.id = u"k1"_qs, .litterId = u"l1"_qs, .identifier = u"Blue collar"_qs, .sex = Sex::male,
                    .placementStatus = KittenPlacementStatus::reserved},
             Kitten{.id = u"k2"_qs, .litterId = u"l1"_qs, .identifier = u"Red collar"_qs, .sex = Sex::female,
                    .color = u"seal point"_qs, .weightHistory = {WeightEntry{.date = on(2024, 9, 1), .weightKg = 0.85}}}});
        repos.expenses.setRecords(
            {Expense{.id = u"e1"_qs, .category = ExpenseCategory::veterinary, .amount = 40, .date = on(2024, 8, 3),
                     .litterId = u"l1"_qs, .notes = u"Check-up"_qs},
             Expense{.id = u"e2"_qs, .category = ExpenseCategory::food, .amount = 12.5, .date = on(2024, 8, 20),
                     .litterId = u"l1"_qs}});
    }

    // Shows the page, makes the choice, presses the button and waits for the preview.
    QByteArray exportWith(ReportExportPage& page, const std::function<void()>& choose)
    {
        page.resize(800, 600);
        page.show();
        QTest::qWait(20);
        choose();
        const qsizetype before = print.calls.size();
        QTest::mouseClick(page.exportButton(), Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return print.calls.size() > before && !page.isExporting(); }, 10000));
        return print.calls.isEmpty() ? QByteArray() : print.calls.last().pdf;
    }
};

}  // namespace

TEST(ReportFigures, MoneyAndWeights)
{
    const struct {
        double value;
        const char* money;
        const char* weight;
    } cases[] = {
        {12.5, "12.50", "12.5"}, {-3, "-3.00", "-3.0"}, {4, "4.00", "4.0"}, {4.25, "4.25", "4.25"},
        {0.85, "0.85", "0.85"}, {1234567.891, "1234567.89", "1234567.891"}, {0, "0.00", "0.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReportContent::money(c.value), QString::fromLatin1(c.money)) << c.value;
        EXPECT_EQ(ReportContent::weight(c.value), QString::fromLatin1(c.weight)) << c.value;
    }
}

TEST_F(ReportExports, EachReportCarriesItsSectionsAndFigures)
{
    // Pounds on screen change nothing in the reports.
    fake.settings.setWeightUnit(WeightUnit::pounds);
    const struct {
        const char* what;
        std::function<std::unique_ptr<ReportExportPage>()> page;
        std::function<void(ReportExportPage&)> choose;
        QStringList expected;
        QStringList absent;
    } cases[] = {
        {"cat",
         [&] { return std::make_unique<CatReportScreen>(context); },
         [](ReportExportPage& p) { static_cast<CatReportScreen&>(p).select(u"mimi"_qs); },
         {"Cat report", "Mimi", "Identification", "Aria of Kestova", "Mimi", "2021-04-03", "250269604000001",
          "Physical", "4.0", "Temperament", "People: Excellent", "Welfare review", "Pedigree summary",
          "Dam: Bella of Kestova", "Dam x Sire: Old Tom", "Dam x Dam: Granny Smith", "2024-05-02 - Vaccination (Dr. Smith)"},
         {"Sire: ", "Routine"}},
        {"health, one cat",
         [&] { return std::make_unique<HealthReportScreen>(context); },
         [](ReportExportPage& p) { static_cast<HealthReportScreen&>(p).select(u"oscar"_qs); },
         {"Health report", "Oscar", "2024-06-09 - Deworming - Routine"},
         {"Oscar: Deworming", "Vaccination"}},
        {"health, all cats",
         [&] { return std::make_unique<HealthReportScreen>(context); },
         [](ReportExportPage&) {},
         {"2024-06-09 - Oscar: Deworming - Routine", "2024-05-02 - Mimi: Vaccination (Dr. Smith)"},
         {}},
        {"litter",
         [&] { return std::make_unique<LitterReportScreen>(context, LitterReportScreen::Kind::litter); },
         [](ReportExportPage& p) { static_cast<LitterReportScreen&>(p).select(u"l1"_qs); },
         {"Litter report", "Mimi x Select cat", "2024-08-01", "Easy birth", "Blue collar - Male - Reserved",
          "Red collar - Female, seal point - Available (0.85 kg)", "2024-08-03 - Veterinary: 40.00",
          "2024-08-20 - Food: 12.50", "52.50"},
         {"Check-up"}},
        {"expenses",
         [&] { return std::make_unique<LitterReportScreen>(context, LitterReportScreen::Kind::expenses); },
         [](ReportExportPage& p) { static_cast<LitterReportScreen&>(p).select(u"l1"_qs); },
         {"Expense report", "Mimi x Select cat", "2024-08-03 - Veterinary: 40.00 (Check-up)", "2024-08-20 - Food: 12.50",
          "52.50"},
         {"Blue collar"}},
    };
    for (const auto& c : cases) {
        auto page = c.page();
        const QByteArray pdf = exportWith(*page, [&] { c.choose(*page); });
        ASSERT_TRUE(pdf.startsWith("%PDF")) << c.what;
        const PdfText probe(pdf);
        const QStringList text = lines(probe.text());
        for (const QString& line : c.expected)
            EXPECT_TRUE(hasLine(text, line)) << c.what << ": " << line.toStdString() << "\n" << text.join(u'\n').toStdString();
        for (const QString& line : c.absent)
            EXPECT_FALSE(hasLine(text, line)) << c.what << ": " << line.toStdString();
        EXPECT_TRUE(print.calls.last().documentName.isEmpty()) << c.what;
        probe.renderFirstPage(u"report_%1"_qs.arg(QString::fromLatin1(c.what).replace(u' ', u'_').remove(u',')));
    }
}

TEST_F(ReportExports, AnEmptyCatteryGivesAOnePageReport)
{
    repos.cats.setRecords({});
    repos.healthRecords.setRecords({});
    HealthReportScreen page(context);
    const QByteArray pdf = exportWith(page, [] {});
    const PdfText probe(pdf);
    EXPECT_EQ(probe.pageCount(), 1);
    EXPECT_TRUE(hasLine(lines(probe.text()), AppLocalizations::current()->reportsNoDataToExport()));
}

TEST_F(ReportExports, ADoublePressBuildsOnePdf)
{
    CatReportScreen page(context);
    page.show();
    page.select(u"mimi"_qs);
    QTest::mouseClick(page.exportButton(), Qt::LeftButton);
    EXPECT_FALSE(page.exportButton()->isEnabled());
    QTest::mouseClick(page.exportButton(), Qt::LeftButton);
    page.startExport();
    ASSERT_TRUE(waitUntil([&] { return !page.isExporting(); }, 10000));
    QTest::qWait(50);
    EXPECT_EQ(print.calls.size(), 1);
    EXPECT_TRUE(page.exportButton()->isEnabled());
}

TEST_F(ReportExports, TheButtonShowsOnlyWhileASubjectIsChosen)
{
    LitterReportScreen page(context, LitterReportScreen::Kind::litter);
    page.show();
    EXPECT_TRUE(page.exportButton()->isHidden());
    page.select(u"l1"_qs);
    EXPECT_FALSE(page.exportButton()->isHidden());
    page.select(std::nullopt);
    EXPECT_TRUE(page.exportButton()->isHidden());
    HealthReportScreen health(context);
    health.show();
    EXPECT_FALSE(health.exportButton()->isHidden());
}

TEST_F(ReportExports, AGoneSubjectEndsSilentlyAndAFailureTellsTheUser)
{
    CatReportScreen page(context);
    page.show();
    page.select(u"no such cat"_qs);
    page.startExport();
    ASSERT_TRUE(waitUntil([&] { return !page.isExporting(); }));
    EXPECT_TRUE(print.calls.isEmpty());
    EXPECT_FALSE(SnackBar::current(&page));

    repos.cats.readError = std::make_exception_ptr(std::runtime_error("disk gone"));
    page.select(u"mimi"_qs);
    page.startExport();
    ASSERT_TRUE(waitUntil([&] { return !page.isExporting(); }));
    EXPECT_TRUE(print.calls.isEmpty());
    ASSERT_TRUE(SnackBar::current(&page));
    EXPECT_EQ(SnackBar::current(&page)->text(), AppLocalizations::current()->reportsExportFailed());
    EXPECT_TRUE(page.exportButton()->isEnabled());
}
