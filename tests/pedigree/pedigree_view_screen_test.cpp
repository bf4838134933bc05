/*
 * Drives the page that shows one cat's pedigree: loading, the choice of depth, taps on cards, and
 * the pages for a missing cat or a failed lookup. A test stores records, calls open(), and then
 * waits with chartShown() or for another content, since the tree is built asynchronously. Changes
 * to the records or the depth while the page is open must lead to a new tree, and a result that
 * arrives late must not replace a newer one. The last test ties the page's coefficient to the one
 * calculated for the parents as a pair.
 */
#include "pedigree_test_support.h"

#include "core/routing/app_routes.h"
#include "domain/genetics/calculate_advanced_coi_for_parents.h"
#include "domain/genetics/calculate_basic_coi.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/pedigree/parts/coi_card.h"
#include "presentation/pedigree/parts/pedigree_chart.h"
#include "presentation/pedigree/pedigree_view_screen.h"
#include "support/settle_watch.h"

#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <deque>
#include <functional>

namespace {

// The cats of a small cattery: K's parents S and D are full siblings (children of G and M).
QList<Cat> fullSiblingCattery()
{
    // Has a call name, so the title test can tell it from the id "K", which is also the registered
    // name.
    Cat kitten = pedigreeCat("K", "S", "D");
    kitten.callName = u"Kit"_qs;
    return {kitten, pedigreeCat("S", "G", "M", Sex::male), pedigreeCat("D", "G", "M"), pedigreeCat("G", nullptr, nullptr, Sex::male),
            pedigreeCat("M")};
}

// Lookups that answer only when released, to finish tree loads in a chosen order.
class HeldLookups : public FakeCatRepository {
public:
    // While true, lookups are queued in held; while false they go straight to the base class.
    // Turning it off does not answer those already waiting.
    bool holding = false;
    std::deque<std::function<void()>> held;

    // The record is looked up at the time of the call and kept with the promise, so an answer
    // released later still carries the data as it was when asked for.
    QFuture<std::optional<Cat>> getById(const QString& id) override
    {
        if (!holding)
            return FakeCatRepository::getById(id);
        // Shared because QPromise can't be copied, while a std::function needs a callable that
        // can.
        auto promise = std::make_shared<QPromise<std::optional<Cat>>>();
        // A promise has to be started before it takes a result; until finish() is called its
        // future stays pending and the load that asked for it waits.
        promise->start();
        held.push_back([promise, found = find(id)] {
            promise->addResult(found);
            promise->finish();
        });
        return promise->future();
    }
    void releaseAll()
    {
        // Each answer leaves the queue before it runs, and the queue is checked anew each time, so
        // a lookup that an answer sets off while holding is on gets its turn in the same call.
        while (!held.empty()) {
            auto answer = std::move(held.front());
            held.pop_front();
            answer();
        }
    }
};

class PedigreeViewFlow : public PedigreeScreenTest {
protected:
    // Pushes the route as well as building the screen, so that the router's stack matches what a
    // user would have. Another repository has to be put into the context before the screen is
    // built from it.
    void open(const QString& id, CatRepository* repository = nullptr)
    {
        if (repository)
            context.data.catRepository = repository;
        router.push(AppRoutes::catPedigree(id));
        screen = std::make_unique<PedigreeViewScreen>(context, id);
        screen->resize(1280, 800);
        screen->show();
    }
    // Waits for a tree of exactly this depth. After a new choice the old chart may still be on
    // view, so the content alone would be satisfied too early.
    bool chartShown(int generations)
    {
        return waitUntil([&] {
            return screen->shownContent() == screen->chartContent() && screen->tree()
                && screen->tree()->generations() == generations;
        });
    }
    // Picks the menu entry by the number stored in its data, which does not change with the
    // language. A depth the menu doesn't offer triggers nothing, and a following chartShown()
    // would then time out.
    void choose(int generations)
    {
        for (QAction* action : screen->generationsMenu()->actions())
            if (action->data().toInt() == generations)
                action->trigger();
    }

    std::unique_ptr<PedigreeViewScreen> screen;
};

}  // namespace

TEST_F(PedigreeViewFlow, ProgressThenTheChartUnderTheCatsNameWithTheCoiOfFullSiblings)
{
    cats.setRecords(fullSiblingCattery());
    open(u"K"_qs);
    // Checked before the event loop has had a chance to deliver the tree, so the progress
    // indicator must be there from the start.
    EXPECT_TRUE(qobject_cast<BusyIndicator*>(screen->shownContent()));
    ASSERT_TRUE(chartShown(3));
    EXPECT_EQ(screen->appBar()->title(), u"Kit"_qs);
    EXPECT_EQ(screen->generationsButton()->text(), u"3 generations"_qs);
    EXPECT_EQ(screen->generationsButton()->toolTip(), u"Generations"_qs);
    // G and M each link the parents by a path of 0.5^(1 + 1 + 1) = 0.125, together 0.25.
    EXPECT_EQ(screen->coiCard()->valueText(), u"25.0%"_qs);
    // G and M have no recorded parents, so the eight slots of the third generation are empty.
    EXPECT_TRUE(screen->coiCard()->showsIncompleteNotice());
    EXPECT_EQ(columnsText(screen->chart()->columns()), u"K | S D | G* M* G* M* | - - - - - - - -"_qs);
}

TEST_F(PedigreeViewFlow, TheMenuOffersThreeToSixAndADeeperChoiceRebuildsTheTree)
{
    // X is a common ancestor four generations above K: shown only from five generations on.
    QList<Cat> all{pedigreeCat("K", "S", "D"), pedigreeCat("S", "S1"), pedigreeCat("S1", "S2"), pedigreeCat("S2", "S3"),
                   pedigreeCat("S3", "X"), pedigreeCat("D", "D1"), pedigreeCat("D1", "D2"), pedigreeCat("D2", "D3"),
                   pedigreeCat("D3", "X"), pedigreeCat("X")};
    cats.setRecords(all);
    open(u"K"_qs);
    ASSERT_TRUE(chartShown(3));
    // The tick is added for the checked entry, so one comparison covers the texts, their order and
    // the current choice.
    QStringList offered;
    for (QAction* action : screen->generationsMenu()->actions())
        offered.append(action->text() + (action->isChecked() ? u" ✓"_qs : QString()));
    EXPECT_EQ(offered, (QStringList{u"3 generations ✓"_qs, u"4 generations"_qs, u"5 generations"_qs, u"6 generations"_qs}));
    // At three generations the tree ends at S2 and D2, before the two lines meet in X, so no
    // common ancestor is found.
    EXPECT_EQ(screen->coiCard()->valueText(), u"0.0%"_qs);

    choose(6);
    ASSERT_TRUE(chartShown(6));
    EXPECT_EQ(screen->generationsButton()->text(), u"6 generations"_qs);
    EXPECT_EQ(screen->chart()->columns().size(), 7);
    // Seven columns of 176, and 72 for each of the 64 slots in the last column.
    EXPECT_EQ(screen->chart()->chartSize(), QSize(7 * 176, 4608));
    // 0.5^(4 + 4 + 1)
    EXPECT_EQ(screen->coiCard()->valueText(), u"0.2%"_qs);
    // The entries run from 3 to 6, so index 3 is six generations and index 0 is three.
    EXPECT_TRUE(screen->generationsMenu()->actions().at(3)->isChecked());
    EXPECT_FALSE(screen->generationsMenu()->actions().at(0)->isChecked());
}

TEST_F(PedigreeViewFlow, OnlyTheTreeOfTheLatestChoiceIsShown)
{
    HeldLookups held;
    held.setRecords(fullSiblingCattery());
    held.holding = true;
    open(u"K"_qs, &held);
    // Makes sure the first load has really begun and is stuck; otherwise the choice below might
    // come before it and no older load would exist.
    ASSERT_TRUE(waitUntil([&] { return !held.held.empty(); }));  // the three-generation load waits

    // The second load is answered at once, while the lookup of the first stays in the queue. When
    // that one is released, holding is still off, so the rest of its lookups don't get stuck
    // again.
    held.holding = false;
    choose(5);
    ASSERT_TRUE(chartShown(5));
    // The older load finishes last and is dropped.
    held.releaseAll();
    // Lets the late result travel all the way to the screen. Without this wait the checks below
    // would pass simply because nothing had happened yet.
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_EQ(screen->tree()->generations(), 5);
    EXPECT_EQ(screen->chart()->columns().size(), 6);
}

TEST_F(PedigreeViewFlow, ATapOnAnAncestorOpensItsProfileAndAnEmptySlotOpensNothing)
{
    cats.setRecords(fullSiblingCattery());
    open(u"K"_qs);
    ASSERT_TRUE(chartShown(3));
    // Remembered so that the tap on the empty slot can be shown to leave the stack untouched.
    const int depth = int(router.stack().size());
    PedigreeChart* chart = screen->chart();

    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, chart->cardCentre(3, 0));  // an empty slot
    EXPECT_EQ(router.stack().size(), depth);
    // Column 2 holds G, M, G, M, so slot 1 is the dam of S.
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, chart->cardCentre(2, 1));
    EXPECT_EQ(router.currentLocation(), AppRoutes::catDetail(u"M"_qs));

    // Zoomed, a tap still finds its card.
    router.pop();
    chart->setZoom(0.5);
    // Aims at S and not again at M, so the location left by the earlier tap can't satisfy the
    // check.
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, chart->cardCentre(1, 0));
    EXPECT_EQ(router.currentLocation(), AppRoutes::catDetail(u"S"_qs));
}

TEST_F(PedigreeViewFlow, NoSuchCatShowsTheNotFoundTextUnderABarWithoutTitle)
{
    cats.setRecords(fullSiblingCattery());
    open(u"nobody"_qs);
    ASSERT_TRUE(waitUntil([&] { return screen->shownContent() == screen->notFoundContent(); }));
    EXPECT_EQ(screen->appBar()->title(), QString());
    // isHidden looks at the button's own state, so the result doesn't depend on whether its
    // parents are on screen.
    EXPECT_TRUE(screen->generationsButton()->isHidden());
    // Even without a cat the user needs a way back.
    EXPECT_TRUE(screen->appBar()->findChild<QToolButton*>(u"appBarBack"_qs));
}

TEST_F(PedigreeViewFlow, ACatDeletedWhileOpenTurnsThePageIntoTheNotFoundPage)
{
    cats.setRecords(fullSiblingCattery());
    open(u"K"_qs);
    ASSERT_TRUE(chartShown(3));
    cats.remove(u"K"_qs);
    ASSERT_TRUE(waitUntil([&] { return screen->shownContent() == screen->notFoundContent(); }));
    // The old tree must be gone too, not just covered by the other page.
    EXPECT_EQ(screen->tree(), nullptr);
}

TEST_F(PedigreeViewFlow, AnEditedParentRebuildsTheChart)
{
    cats.setRecords(fullSiblingCattery());
    open(u"K"_qs);
    ASSERT_TRUE(chartShown(3));
    Cat kitten = *cats.find(u"K"_qs);
    kitten.damId.reset();
    cats.upsert(kitten);
    // The depth stays at 3 and a chart is already shown, so chartShown(3) would return at once
    // with the old tree. The coefficient changes from 25.0% to 0.0% and marks the arrival of the
    // new one.
    ASSERT_TRUE(waitUntil([&] { return screen->coiCard()->valueText() == u"0.0%"_qs; }));
    // Without the dam her whole branch is empty but keeps its slots, and G and M lose their "*"
    // because they now appear once.
    EXPECT_EQ(columnsText(screen->chart()->columns()), u"K | S - | G M - - | - - - - - - - -"_qs);
}

TEST_F(PedigreeViewFlow, AFailedLookupShowsAMessageInsteadOfSpinning)
{
    cats.setRecords(fullSiblingCattery());
    // Set before open(), so that the very first load already fails.
    cats.readError = std::make_exception_ptr(std::runtime_error("disk I/O error"));
    open(u"K"_qs);
    ASSERT_TRUE(waitUntil([&] { return screen->shownContent() == screen->failedContent(); }));
}

TEST_F(PedigreeViewFlow, TextsFollowALanguageChange)
{
    cats.setRecords(fullSiblingCattery());
    open(u"K"_qs);
    ASSERT_TRUE(chartShown(3));
    // The screen is already open, so this checks that existing texts are replaced, in the button
    // as well as in the menu.
    switchToFrench(screen.get());
    EXPECT_EQ(screen->generationsButton()->text(), AppLocalizationsFr().pedigreeGenerationsCount(3));
    EXPECT_EQ(screen->generationsMenu()->actions().at(1)->text(), AppLocalizationsFr().pedigreeGenerationsCount(4));
}

// The chart's figure is the one the compatibility screen finds for the same two parents.
TEST_F(PedigreeViewFlow, TheChartsCoiEqualsTheCoiOfItsParentsAsAPairing)
{
    struct Case {
        const char* name;
        QList<Cat> cats;
    };
    // By Wright's rule the four pairings give 0.25, 0.125, 0.0625 and 0.25. In the last one S is
    // both the sire and the dam's sire, so a parent is itself the common ancestor: 0.5^(0 + 1 +
    // 1).
    const QList<Case> cases{
        {"full siblings", fullSiblingCattery()},
        {"half siblings",
         {pedigreeCat("K", "S", "D"), pedigreeCat("S", "G", "M1"), pedigreeCat("D", "G", "M2"), pedigreeCat("G"),
          pedigreeCat("M1"), pedigreeCat("M2")}},
        {"first cousins",
         {pedigreeCat("K", "S", "D"), pedigreeCat("S", "A"), pedigreeCat("D", "B"), pedigreeCat("A", "G", "M"),
          pedigreeCat("B", "G", "M"), pedigreeCat("G"), pedigreeCat("M")}},
        {"parent and offspring",
         {pedigreeCat("K", "S", "D"), pedigreeCat("S"), pedigreeCat("D", "S", "M"), pedigreeCat("M")}},
    };
    for (const Case& c : cases) {
        cats.setRecords(c.cats);
        open(u"K"_qs);
        // Chosen without waiting for the first chart, so the wait below has to be for six
        // generations.
        choose(6);
        ASSERT_TRUE(chartShown(6)) << c.name;
        const Cat sire = *cats.find(u"S"_qs);
        const Cat dam = *cats.find(u"D"_qs);
        // Six generations above a parent reach one further than six above K. That makes no
        // difference here, since the records end at the third generation at the latest.
        const PedigreeTree sireTree = loadTree(cats, sire, 6);
        const PedigreeTree damTree = loadTree(cats, dam, 6);
        // Takes the dam's tree before the sire's.
        QFuture<double> pairing = calculateAdvancedCoiForParents(cats, damTree.root(), sireTree.root());
        ASSERT_TRUE(waitUntil([&] { return pairing.isFinished(); })) << c.name;
        EXPECT_DOUBLE_EQ(calculateBasicCoi(screen->tree()->root()), pairing.result()) << c.name;
        // Takes off the route that open() pushed, so the next case starts from the same stack.
        router.pop();
    }
}
