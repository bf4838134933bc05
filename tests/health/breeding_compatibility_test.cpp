/*
 * Drives the breeding compatibility screen from choosing two cats to the printed report. Most
 * tests fill fake repositories, open the screen with optional sire and dam ids, wait for the
 * results and compare the cards with the same data in report form. Others cover pairings that must
 * give no result, a late answer for an abandoned pairing, and a real database file. Results arrive
 * asynchronously, so checks follow a wait, and a check that nothing appears first waits for the
 * application to become idle.
 */
#include "health_test_support.h"
#include "compatibility_fixtures.h"

#include "presentation/genetics/breeding_compatibility_screen.h"
#include "presentation/genetics/parts/compatibility_texts.h"
#include "presentation/genetics/parts/pairing_safety_notices.h"
#include "presentation/genetics/parts/result_card.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/parts/drop_down.h"
#include "services/database/open_app_database.h"
#include "services/database/sql_cat_repository.h"
#include "services/database/sql_genetic_test_repository.h"
#include "support/settle_watch.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

// A cat repository whose reads of the named cats wait until the test releases them.
class OutOfOrderCats : public CatRepository {
public:
    // Keeps a reference only, so the wrapped repository has to outlive this object.
    explicit OutOfOrderCats(FakeCatRepository& cats) : _cats(cats) {}
    QSet<QString> held;
    // Each promise is shared because it has to stay alive until releaseAll() answers it, and a
    // QPromise cannot be copied.
    QList<std::pair<QString, std::shared_ptr<QPromise<std::optional<Cat>>>>> waiting;

    // Watching is not held back, so the pickers can list a cat whose single read is still waiting.
    Observable<QList<Cat>> watchAll() override { return _cats.watchAll(); }
    Observable<std::optional<Cat>> watchById(const QString& id) override { return _cats.watchById(id); }
    QFuture<std::optional<Cat>> getById(const QString& id) override
    {
        if (!held.contains(id))
            return _cats.getById(id);
        auto promise = std::make_shared<QPromise<std::optional<Cat>>>();
        // The promise is started but not finished, so the returned future stays pending.
        promise->start();
        waiting.append({id, promise});
        return promise->future();
    }
    QFuture<void> upsert(const Cat& cat) override { return _cats.upsert(cat); }
    QFuture<void> remove(const QString& id) override { return _cats.remove(id); }
    QFuture<void> clearAll() override { return _cats.clearAll(); }

    void releaseAll()
    {
        // Cleared before any promise finishes: a read started in response then goes straight
        // through and does not append to the list being walked.
        held.clear();
        for (auto& [id, promise] : waiting) {
            // The cat is looked up at release, so the late answer reflects the repository as it is
            // then.
            promise->addResult(_cats.find(id));
            promise->finish();
        }
        waiting.clear();
    }

private:
    FakeCatRepository& _cats;
};

// Extracts the text with the external pdftotext tool, where the final "-" sends the output to
// standard output. If the tool cannot be started the result is empty, and the text checks of the
// caller fail.
QString pdfText(const QByteArray& pdf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"report.pdf"_qs);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(pdf);
    // Closing flushes the buffered bytes, so the other process reads the complete file.
    file.close();
    QProcess run;
    run.start(u"pdftotext"_qs, {u"-layout"_qs, path, u"-"_qs});
    run.waitForFinished(20000);
    return QString::fromUtf8(run.readAllStandardOutput());
}

// Writes the first page as a PNG at 60 dpi into the test output folder. True means that pdftoppm
// exited with code 0; a failed start or a crash gives a negative code and so false.
bool renderPdf(const QByteArray& pdf, const QString& name)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"report.pdf"_qs);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(pdf);
    file.close();
    QDir().mkpath(QStringLiteral(KESTOVA_TEST_OUTPUT_DIR "/screens"));
    return QProcess::execute(u"pdftoppm"_qs, {u"-png"_qs, u"-r"_qs, u"60"_qs, u"-f"_qs, u"1"_qs, u"-singlefile"_qs, path,
                                              QStringLiteral(KESTOVA_TEST_OUTPUT_DIR "/screens/") + name}) == 0;
}

class Compatibility : public HealthTest {
protected:
    // The screen is really shown because several tests ask isVisible(), which is false for a child
    // of a hidden window. The caller owns the screen.
    std::unique_ptr<BreedingCompatibilityScreen> open(std::optional<QString> sire, std::optional<QString> dam)
    {
        auto screen = std::make_unique<BreedingCompatibilityScreen>(context, sire, dam);
        screen->resize(900, 1200);
        screen->show();
        return screen;
    }
    // The figures and the safety notices finish independently, so both have to be done.
    static bool settled(BreedingCompatibilityScreen& screen)
    {
        return !screen.isComputing() && screen.notices()->isSettled();
    }
    static bool hasResults(BreedingCompatibilityScreen& screen) { return screen.shownData().has_value(); }
    // Emits activated as a user's choice would; changing the current index from code does not emit
    // that signal. An empty id selects the entry for no cat, and an id that is not listed does
    // nothing.
    static void pick(CatPicker* picker, const std::optional<QString>& id)
    {
        DropDown* dropDown = picker->dropDown();
        for (int i = 0; i < dropDown->items().size(); ++i)
            if (dropDown->items().at(i).id == id)
                dropDown->comboBox()->activated(i);
    }
    // Each gene has its own ResultCard nested in the risk card. findChildren() does not return the
    // risk card itself, so only the genes' lines are collected.
    static QStringList geneLines(ResultCard* riskCard)
    {
        QStringList lines;
        for (ResultCard* box : riskCard->findChildren<ResultCard*>())
            lines << box->lines();
        return lines;
    }
    FakeGeneticTestRepository& tests = fake.repositories.geneticTests;
};

}  // namespace

TEST_F(Compatibility, NoCatChosenShowsNoNoticesAndNoResults)
{
    cats.setRecords(unrelatedPair());
    auto screen = open(std::nullopt, std::nullopt);
    // Waiting for idle makes the missing results meaningful, since they could otherwise just be
    // late.
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_EQ(screen->sirePicker()->dropDown()->shownText(), AppLocalizationsEn().catFormSelectCat());
    EXPECT_FALSE(screen->isComputing());
    EXPECT_FALSE(hasResults(*screen));
    EXPECT_FALSE(screen->notices()->isVisible());
}

TEST_F(Compatibility, UnrelatedCatsWithoutParents)
{
    cats.setRecords(unrelatedPair());
    auto screen = open(u"tom"_qs, std::nullopt);
    // The dam is picked only after the picker shows Tom, when the cat list has arrived and the
    // entries exist.
    ASSERT_TRUE(waitUntil([&] { return screen->sirePicker()->dropDown()->shownText() == u"Tom"_qs; }));
    EXPECT_FALSE(hasResults(*screen));  // waits for a dam
    pick(screen->damPicker(), u"queen"_qs);
    ASSERT_TRUE(waitUntil([&] { return hasResults(*screen); }));
    const QList<ResultCard*> cards = screen->resultCards();
    ASSERT_EQ(cards.size(), 4);
    const AppLocalizationsEn en;
    EXPECT_EQ(cards[0]->value(), u"0.00%"_qs);
    EXPECT_EQ(cards[1]->value(), u"0.00%"_qs);
    EXPECT_EQ(cards[1]->lines(), QStringList{en.compatibilityNoCommonAncestors()});
    EXPECT_EQ(cards[2]->lines(), (QStringList{en.compatibilityDiversityForCat(u"Tom"_qs, u"100"_qs),
                                              en.compatibilityDiversityForCat(u"Queen"_qs, u"100"_qs)}));
    EXPECT_EQ(cards[3]->lines(), QStringList{en.compatibilityNoSharedGeneticTests()});
    EXPECT_TRUE(screen->exportButton()->isVisible());

    pick(screen->damPicker(), std::nullopt);  // "Select cat" removes the results
    EXPECT_FALSE(hasResults(*screen));
    EXPECT_FALSE(screen->exportButton()->isVisible());
}

// Each shared parent is one generation back on both sides. For the first card it adds (1/2)^3 =
// 12.5%, together 25%; for the second it adds (1/2)^2 = 25%, together 50%.
TEST_F(Compatibility, FullSiblingsWithRecordedParents)
{
    cats.setRecords(fullSiblings());
    auto screen = open(u"brother"_qs, u"sister"_qs);
    ASSERT_TRUE(waitUntil([&] { return hasResults(*screen); }));
    const QList<ResultCard*> cards = screen->resultCards();
    EXPECT_EQ(cards[0]->value(), u"25.00%"_qs);
    EXPECT_EQ(cards[1]->value(), u"50.00%"_qs);
    EXPECT_EQ(cards[1]->lines(), (QStringList{u"• Father (1 generation back / 1 generation back)"_qs,
                                              u"• Mother (1 generation back / 1 generation back)"_qs}));
    // Despite the variable's name, this is the brother's own figure of 100: it describes one cat,
    // not the pairing.
    const QString half = AppLocalizationsEn().compatibilityDiversityForCat(u"Brother"_qs, u"100"_qs);
    EXPECT_EQ(cards[2]->lines().first(), half);
}

TEST_F(Compatibility, TheScreenListsTenCommonAncestorsTheReportAll)
{
    cats.setRecords(pairWithTwelveCommonAncestors());
    auto screen = open(u"sire"_qs, u"dam"_qs);
    ASSERT_TRUE(waitUntil([&] { return hasResults(*screen); }));
    ASSERT_EQ(screen->shownData()->relatedness.commonAncestors().size(), 12);
    EXPECT_EQ(screen->resultCards()[1]->lines().size(), kShownCommonAncestors);
    // Builds the report from the very data the screen shows, so the only difference is how many
    // ancestors are listed.
    const BreedingCompatibilityReportData report =
        compatibilityReportData(AppLocalizationsEn(), *screen->shownData(), QDate(2025, 1, 2), u"©"_qs);
    EXPECT_EQ(report.commonAncestors.size(), 12);
    // Without the bullet sign.
    EXPECT_TRUE(report.commonAncestors.first().endsWith(u" (4 generations back / 4 generations back)"_qs));
    // The shortened list must be the start of the full one, in the same order, with only the
    // bullet added.
    for (int i = 0; i < kShownCommonAncestors; ++i)
        EXPECT_EQ(screen->resultCards()[1]->lines().at(i), u"• "_qs + report.commonAncestors.at(i));
}

TEST_F(Compatibility, XLinkedGeneWrittenDifferentlyOnBothCatsIsAtRisk)
{
    cats.setRecords(unrelatedPair());
    // The gene names differ in case and in a trailing space, yet must be matched as one gene. The
    // queen's test has no usable pattern, so the X-linked pattern has to come from the tom's.
    tests.setRecords({geneTest(u"t1"_qs, u"tom"_qs, u"PRA "_qs, u"Retinal atrophy"_qs,
                               GeneticInheritancePattern::xLinkedRecessive, GeneticResultStatus::clear),
                      geneTest(u"t2"_qs, u"queen"_qs, u"pra"_qs, u"Progressive retinal atrophy"_qs,
                               GeneticInheritancePattern::unknownOrComplex, GeneticResultStatus::carrier)});
    auto screen = open(u"tom"_qs, u"queen"_qs);
    ASSERT_TRUE(waitUntil([&] { return hasResults(*screen); }));
    ResultCard* risk = screen->resultCards()[3];
    const QList<ResultCard*> boxes = risk->findChildren<ResultCard*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first()->property("atRisk").toBool());
    // The box shows the same percentages as the sons' part of the report.
    EXPECT_EQ(geneLines(risk), (QStringList{u"Clear: 50%"_qs, u"Affected: 50%"_qs}));
    const BreedingCompatibilityReportData report =
        compatibilityReportData(AppLocalizationsEn(), *screen->shownData(), QDate(2025, 1, 2), u"©"_qs);
    ASSERT_EQ(report.geneticSections.size(), 1);
    EXPECT_EQ(report.geneticSections.first().title, u"Retinal atrophy"_qs);
    EXPECT_TRUE(report.geneticSections.first().warning);
    // Sons take their X from the carrier queen, so half are clear and half affected. Daughters
    // also get a clear X from the tom, so half are clear and half only carriers.
    EXPECT_EQ(report.geneticSections.first().lines,
              (QStringList{u"Sons"_qs, u"  Clear: 50%"_qs, u"  Affected: 50%"_qs, u"Daughters"_qs, u"  Clear: 50%"_qs,
                           u"  Carrier: 50%"_qs}));
}

TEST_F(Compatibility, APairingThePickersDoNotShowGetsNoResultAndNoEndlessProgress)
{
    cats.setRecords(fullSiblings());
    // Ids can be handed to the screen directly, so it may start with a pairing the pickers would
    // not offer.
    const std::pair<std::optional<QString>, std::optional<QString>> pairs[] = {
        {u"deleted"_qs, u"sister"_qs},  // no such cat
        {u"sister"_qs, u"mother"_qs},   // a female given as sire
        {u"brother"_qs, u"father"_qs},  // a male given as dam
        {u"brother"_qs, u"brother"_qs},
    };
    for (const auto& [sire, dam] : pairs) {
        SCOPED_TRACE(sire.value_or(QString()).toStdString() + " x " + dam.value_or(QString()).toStdString());
        auto screen = open(sire, dam);
        // The first wait proves that progress ends, and the idle wait after it that no result
        // turns up later.
        ASSERT_TRUE(waitUntil([&] { return settled(*screen); }));
        ASSERT_TRUE(SettleWatch::waitIdle());
        EXPECT_FALSE(screen->isComputing());
        EXPECT_FALSE(hasResults(*screen));
        EXPECT_FALSE(screen->notices()->isVisible());
        // The chosen id is kept though not shown.
        EXPECT_EQ(screen->sirePicker()->selectedCatId(), sire);
    }
}

TEST_F(Compatibility, ACatDeletedWhileShownTakesItsResultsAway)
{
    cats.setRecords(unrelatedPair());
    auto screen = open(u"tom"_qs, u"queen"_qs);
    ASSERT_TRUE(waitUntil([&] { return hasResults(*screen); }));
    // Nothing is called on the screen; it has to learn of the removal from the repository it
    // watches.
    cats.remove(u"queen"_qs);
    ASSERT_TRUE(waitUntil([&] { return !hasResults(*screen); }));
    EXPECT_FALSE(screen->isComputing());
}

TEST_F(Compatibility, ASlowResultForAnEarlierPairingIsDropped)
{
    QList<Cat> family = fullSiblings();
    // The stranger has no parents on record, so her relatedness is 0.00% and cannot be confused
    // with the sister's 50.00%.
    family << familyCat(u"stranger"_qs, Sex::female, std::nullopt, std::nullopt, u"Stranger"_qs);
    cats.setRecords(family);
    OutOfOrderCats outOfOrder(cats);
    // Has to be in place before the screen opens, so that the first reads already go through it.
    context.data.catRepository = &outOfOrder;
    outOfOrder.held = {u"sister"_qs};  // the first pairing's dam answers late
    auto screen = open(u"brother"_qs, u"sister"_qs);
    // Once a read is waiting, the first pairing is certainly under way when the dam is changed.
    ASSERT_TRUE(waitUntil([&] { return !outOfOrder.waiting.isEmpty(); }));
    EXPECT_TRUE(screen->isComputing());
    pick(screen->damPicker(), u"stranger"_qs);
    ASSERT_TRUE(waitUntil([&] { return hasResults(*screen); }));
    EXPECT_EQ(screen->shownData()->dam.id, u"stranger"_qs);
    EXPECT_EQ(screen->resultCards()[1]->value(), u"0.00%"_qs);
    // The answer for the sister arrives now. If it were not dropped, the card would change from
    // 0.00% to 50.00%.
    outOfOrder.releaseAll();
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_EQ(screen->shownData()->dam.id, u"stranger"_qs);
    EXPECT_EQ(screen->resultCards()[1]->value(), u"0.00%"_qs);
    EXPECT_FALSE(screen->isComputing());
    // The context belongs to the fixture and outlives the local wrapper, so it must not keep
    // pointing to it.
    context.data.catRepository = &cats;
}

TEST_F(Compatibility, ExportPrintsTheFiguresOfTheScreen)
{
    cats.setRecords(fullSiblings());
    // With a dominant gene one copy is enough to be affected. The brother passes his on to half
    // the kittens and the sister has none, which gives 50% clear and 50% affected.
    tests.setRecords({geneTest(u"t1"_qs, u"brother"_qs, u"PKD1"_qs, u"Polycystic kidney disease"_qs,
                               GeneticInheritancePattern::autosomalDominant, GeneticResultStatus::carrier),
                      geneTest(u"t2"_qs, u"sister"_qs, u"PKD1"_qs, u"Polycystic kidney disease"_qs,
                               GeneticInheritancePattern::autosomalDominant, GeneticResultStatus::clear)});
    auto screen = open(u"brother"_qs, u"sister"_qs);
    ASSERT_TRUE(waitUntil([&] { return hasResults(*screen); }));
    QTest::mouseClick(screen->exportButton(), Qt::LeftButton);
    // Waits for the print call and for the end of the export, since the screen may still be busy
    // when the call is recorded.
    ASSERT_TRUE(waitUntil([&] { return !fake.platform.print.calls.isEmpty() && !screen->isExporting(); }));
    ASSERT_EQ(fake.platform.print.calls.size(), 1);
    EXPECT_EQ(fake.platform.print.calls.first().documentName, u"Document"_qs);
    const QByteArray pdf = fake.platform.print.calls.first().pdf;
    const QString text = pdfText(pdf);
    const QList<ResultCard*> cards = screen->resultCards();
    // The figures are searched for as the cards show them, so the report and the screen must round
    // alike.
    EXPECT_TRUE(text.contains(cards[0]->value())) << text.toStdString();
    EXPECT_TRUE(text.contains(cards[1]->value()));
    EXPECT_TRUE(text.contains(u"Father (1 generation back / 1 generation back)"_qs));
    EXPECT_TRUE(text.contains(u"Polycystic kidney disease"_qs));
    EXPECT_TRUE(text.contains(u"Clear: 50%"_qs));
    EXPECT_TRUE(text.contains(u"Affected: 50%"_qs));
    EXPECT_TRUE(text.contains(u"Generated on "_qs + QDate::currentDate().toString(u"yyyy-MM-dd"_qs)));
    EXPECT_TRUE(renderPdf(pdf, u"compatibility_report"_qs));
}

// Repeats the sibling case with the SQL repositories, so the pedigree is read back from a file.
// The temporary folder is declared first and so destroyed last, after the local handles on the
// database.
TEST_F(Compatibility, FullSiblingsFromARealDatabaseFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::shared_ptr<AppDatabase> db = openAppDatabase({.filePath = folder.filePath(u"kestova.sqlite"_qs)});
    SqlCatRepository sqlCats{db};
    SqlGeneticTestRepository sqlTests{db};
    // The store requires both timestamps.
    const QDateTime stamp(QDate(2024, 5, 1), QTime(12, 0));
    // Copies each cat so that the timestamps can be set.
    for (Cat cat : fullSiblings()) {
        cat.createdAt = stamp;
        cat.updatedAt = stamp;
        QFuture<void> written = sqlCats.upsert(cat);
        // Waits up to 10 seconds while events keep running, as writing to a real file takes longer
        // than the fakes.
        ASSERT_TRUE(waitUntil([&] { return written.isFinished(); }, 10000));
        // The future is already finished here; the call rethrows an exception stored by a failed
        // write.
        ASSERT_NO_THROW(written.waitForFinished());
    }
    context.data.catRepository = &sqlCats;
    context.data.geneticTestRepository = &sqlTests;
    auto screen = open(u"brother"_qs, u"sister"_qs);
    ASSERT_TRUE(waitUntil([&] { return hasResults(*screen); }, 10000));
    EXPECT_EQ(screen->resultCards()[0]->value(), u"25.00%"_qs);
    EXPECT_EQ(screen->resultCards()[1]->value(), u"50.00%"_qs);
    // The screen goes first, while the SQL repositories it uses still exist. Then the fixture's
    // context is pointed back to the fakes before those locals disappear.
    screen.reset();
    context.data.catRepository = &cats;
    context.data.geneticTestRepository = &tests;
}
