// The report exports over a database file of 1,000 cats, each with five health records,
// a weight history, some temperament and welfare entries and, from the second block of
// 100 on, two parents of the block before. Timed from the press of the export button to
// the finished PDF bytes handed to the print service (the reads, the content, the PDF):
//   - the cat report of one cat with two full generations of recorded ancestors;
//   - the all-cats health report of the same file (5,000 lines), for comparison.
#include "screen_bench_support.h"

#include "core/data/app_context.h"
#include "core/platform/print_service.h"
#include "presentation/parts/glyph_button.h"
#include "presentation/reports/cat_report_screen.h"
#include "presentation/reports/health_report_screen.h"
#include "presentation/reports/parts/report_content.h"
#include "services/database/open_app_database.h"
#include "services/database/sql_cat_repository.h"
#include "services/database/sql_health_record_repository.h"

#include <QPromise>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

namespace {

constexpr int kCats = 1000;
constexpr int kBlock = 100;
constexpr int kRecordsPerCat = 5;

QString catId(int i)
{
    // Padded to four digits, so 7 gives cat-0007 and the ids of all 1,000 cats sort as text in
    // number order.
    return u"cat-%1"_qs.arg(i, 4, 10, QLatin1Char('0'));
}

QList<Cat> cattery()
{
    // A fixed date instead of the current one keeps the data the same in every run.
    const QDateTime now(QDate(2024, 6, 1), QTime(9, 0));
    QList<Cat> cats;
    for (int i = 0; i < kCats; ++i) {
        Cat cat;
        cat.id = catId(i);
        cat.registeredName = u"Cattery Cat %1"_qs.arg(i);
        cat.callName = i % 2 ? u"Kitty %1"_qs.arg(i) : QString();
        cat.sex = i % 2 ? Sex::female : Sex::male;
        // Higher numbers are younger: cat 0 is born 30,000 days before the fixed date, cat 999
        // only 30. Parents have lower numbers than their kittens, so they are older.
        cat.dateOfBirth = now.addDays(-30 * (kCats - i));
        cat.microchipNumber = u"2502696040%1"_qs.arg(i, 5, 10, QLatin1Char('0'));
        cat.bodyConditionScore = 5;
        cat.bloodType = i % 3 ? BloodType::a : BloodType::b;
        // Six weights going back 30 days at a time, from 3.5 kg on the fixed date to 4.0 kg 150
        // days earlier.
        for (int w = 0; w < 6; ++w)
            cat.weightHistory.append(WeightEntry{.date = now.addDays(-30 * w), .weightKg = 3.5 + w * 0.1});
        cat.temperament = cat.temperament.withAxis(TemperamentAxis::people, {.rating = TemperamentRating::excellent})
                              .withAxis(TemperamentAxis::handling, {.rating = TemperamentRating::reliable});
        cat.welfareReview = cat.welfareReview.withConcern(WelfareConcern::congenitalDeafness,
                                                          {.status = WelfareFlagStatus::noConcernObserved});
        if (i >= kBlock) {
            // Halving and doubling rounds down to an even number, a male; adding 1 gives a female.
            // For cat 999, block is 8, the sire is 800 + 92 = 892 and the dam 800 + 86 + 1 = 887.
            const int block = i / kBlock - 1;
            cat.sireId = catId(block * kBlock + (i * 7 % kBlock) / 2 * 2);
            cat.damId = catId(block * kBlock + (i * 13 % kBlock) / 2 * 2 + 1);
        }
        cat.createdAt = cat.updatedAt = now;
        cats.append(cat);
    }
    return cats;
}

QList<HealthRecord> records()
{
    // Each cat gets three vaccinations and two dewormings, 40 days apart, and the whole series
    // moves back one day per cat number.
    QList<HealthRecord> all;
    const QDateTime now(QDate(2024, 6, 1), QTime(9, 0));
    for (int i = 0; i < kCats; ++i)
        for (int r = 0; r < kRecordsPerCat; ++r)
            all.append(HealthRecord{.id = u"h-%1-%2"_qs.arg(i).arg(r), .catId = catId(i),
                                    .type = r % 2 ? HealthRecordType::deworming : HealthRecordType::vaccination,
                                    .date = now.addDays(-40 * r - i), .veterinarian = u"Dr. Vega"_qs,
                                    .reason = u"Yearly booster"_qs, .createdAt = now, .updatedAt = now});
    return all;
}

// The member order matters: the database file needs the folder and the repositories need the
// database. Destruction runs the other way, so the folder goes last.
struct Database {
    QTemporaryDir dir;
    std::shared_ptr<AppDatabase> database = openAppDatabase({.filePath = dir.filePath(u"kestova.sqlite"_qs)});
    SqlCatRepository cats{database};
    SqlHealthRecordRepository health{database};

    Database()
    {
        // Cats go in by rising number and before the health records, so parents precede their
        // kittens and every record's cat is already there. All 6,000 statements share one
        // transaction.
        QList<SqlStatement> inserts;
        for (const Cat& cat : cattery())
            inserts.append(cats.upsertStatement(cat));
        for (const HealthRecord& record : records())
            inserts.append(health.upsertStatement(record));
        QFuture<void> filled = database->transaction(inserts);
        // Events are processed while waiting, with two minutes allowed in place of the usual one.
        spinUntil([&] { return filled.isFinished(); }, 120000);
    }
};

// Built on first use, which is inside a benchmark and so after runScreenBenchmarks has created the
// application. Both benchmarks then read the same file.
Database& sharedDatabase()
{
    static Database db;
    return db;
}

// Keeps the bytes instead of opening a preview.
class BytesPrintService : public PrintService {
public:
    QByteArray pdf;
    // Rises with each PDF handed over, which is how runExport notices that its press has
    // delivered.
    int calls = 0;
    QFuture<void> printPdf(QWidget*, const QByteArray& bytes, const QString&) override
    {
        pdf = bytes;
        ++calls;
        // The future returned is already finished, so the page has no preview to wait for.
        QPromise<void> closed;
        closed.start();
        closed.finish();
        return closed.future();
    }
};

// Presses the page's button and times each press to the bytes.
void runExport(benchmark::State& state, ReportExportPage& page, BytesPrintService& print)
{
    // The page is shown and its pending events handled before the loop, to keep the opening out of
    // the first timed press.
    page.resize(1280, 800);
    page.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        // Comparing with the count before the press keeps an earlier PDF from passing for this
        // one.
        const int before = print.calls;
        const auto start = std::chrono::steady_clock::now();
        page.exportButton()->click();
        if (!spinUntil([&] { return print.calls > before; })) {
            state.SkipWithError("no PDF");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // The bytes arrive before the page is done exporting. Waiting here, after the time is
        // taken, lets the next press meet an idle page.
        spinUntil([&] { return !page.isExporting(); });
    }
    // Size of the last PDF only.
    state.counters["pdfKiB"] = print.pdf.size() / 1024.0;
}

// The context receives plain pointers, so db and print must outlive the page that uses it; the
// callers declare print before the page for that reason.
AppContext contextOver(Database& db, BytesPrintService& print)
{
    AppContext context;
    context.data.catRepository = &db.cats;
    context.data.healthRecordRepository = &db.health;
    context.platform.print = &print;
    return context;
}

void BM_CatReport_Sqlite(benchmark::State& state)
{
    BytesPrintService print;
    AppContext context = contextOver(sharedDatabase(), print);
    CatReportScreen page(context);
    // The last cat is in the tenth block, so its parents (block nine) and grandparents (block
    // eight) are all recorded.
    page.select(catId(kCats - 1));
    runExport(state, page, print);
}

void BM_HealthReportAllCats_Sqlite(benchmark::State& state)
{
    BytesPrintService print;
    AppContext context = contextOver(sharedDatabase(), print);
    HealthReportScreen page(context);
    page.select(ReportContent::kAllCats);
    runExport(state, page, print);
}

}  // namespace

// Manual time takes the press-to-bytes seconds from runExport, leaving out the wait for the page
// to become idle.
BENCHMARK(BM_CatReport_Sqlite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_HealthReportAllCats_Sqlite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    return runScreenBenchmarks(argc, argv);
}
