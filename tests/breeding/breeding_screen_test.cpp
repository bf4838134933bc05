/*
 * Drives the breeding list screen over fake repositories. Each test stores its records, builds the
 * screen, waits until the loading indicator has given way to content, and then compares the
 * model's rows, the dashboard counts and the router's location. Later changes to the tables or the
 * language must reach the screen that is already open, so nothing is rebuilt between those steps.
 * Table changes arrive through the event loop and are therefore waited for.
 */
#include "breeding_test_support.h"

#include "presentation/breeding/breeding_screen.h"
#include "presentation/breeding/parts/breeding_record_list_model.h"
#include "presentation/breeding/parts/cattery_dashboard.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"

#include <QTest>

namespace {

const QDateTime kMarch(QDate(2026, 3, 7), QTime(10, 0));

class BreedingListFlow : public BreedingScreenTest {
protected:
    // Call this after filling the tables. A failed ASSERT in here leaves only this function, so
    // the calling test still runs on.
    void open()
    {
        screen = std::make_unique<BreedingScreen>(context);
        screen->resize(480, 720);
        screen->show();
        ASSERT_TRUE(waitUntil([&] { return !qobject_cast<BusyIndicator*>(screen->shownContent()); }));
    }
    // Reads one role of each row in model order, so a comparison with a list checks the sorting as
    // well as the texts.
    QStringList rows(int role = CardListDelegate::TitleRole) const
    {
        QStringList out;
        for (int row = 0; row < screen->model()->rowCount(); ++row)
            out.append(screen->model()->index(row).data(role).toString());
        return out;
    }

    // A member of the derived fixture, so it is destroyed before the base class and the fakes kept
    // there.
    std::unique_ptr<BreedingScreen> screen;
};

}  // namespace

TEST_F(BreedingListFlow, NoRecordsShowsThreeZerosAboveThePlaceholder)
{
    // Built without open(), because open() waits until the busy indicator is gone and that first
    // state is checked here.
    screen = std::make_unique<BreedingScreen>(context);
    EXPECT_EQ(screen->findChild<AppBar*>()->title(), u"Breeding"_qs);
    EXPECT_TRUE(qobject_cast<BusyIndicator*>(screen->shownContent()));
    EXPECT_EQ(screen->dashboard()->counts(), (CatteryCounts{0, 0, 0}));
    ASSERT_TRUE(waitUntil([&] { return screen->shownContent() == screen->emptyState(); }));
    EXPECT_EQ(screen->dashboard()->counts(), (CatteryCounts{0, 0, 0}));
    EXPECT_EQ(screen->emptyState()->title(), AppLocalizationsEn().breedingEmptyTitle());
    EXPECT_EQ(screen->dashboard()->activeBreedings()->label(), AppLocalizationsEn().breedingDashboardActiveBreedings());
}

TEST_F(BreedingListFlow, RecordsArePairedSireFirstWithDateAndStage)
{
    storeCats();
    // 90 days before 2026-03-07 is 2025-12-07, and 20 days before it is 2026-02-15, the dates
    // expected in the subtitles.
    BreedingRecord kittened = breeding("b1", kMarch.addDays(-90), "tom", "mia");
    // Pregnancy is explicitly denied here, yet the stage expected is "Kittens born": a kittening
    // date outweighs the flag.
    kittened.pregnancyConfirmed = false;
    kittened.kitteningDate = kMarch.addDays(-26);
    BreedingRecord pregnant = breeding("b2", kMarch.addDays(-20));
    pregnant.pregnancyConfirmed = true;
    // Stored oldest first but expected newest first. No cat has the id "gone", so that sire's
    // place shows the "Select cat" text.
    records.setRecords({kittened, pregnant, breeding("b3", kMarch, "gone", "luna")});
    open();
    EXPECT_EQ(rows(), (QStringList{u"Select cat × Luna"_qs, u"Oscar × Luna"_qs, u"Oscar × Mia"_qs}));
    EXPECT_EQ(rows(CardListDelegate::SubtitleRole),
              (QStringList{u"2026-03-07 · Mated"_qs, u"2026-02-15 · Pregnant"_qs, u"2025-12-07 · Kittens born"_qs}));
    // The pregnant and the merely mated record count as active; the one with a kittening date does
    // not.
    EXPECT_EQ(screen->dashboard()->counts().activeBreedings, 2);

    // The counts follow the tables.
    litters.setRecords({Litter{.id = u"l1"_qs, .damId = u"mia"_qs, .sireId = u"tom"_qs, .kitteningDate = kMarch}});
    // Both kittens belong to the one litter, but the reserved one is left out of the available
    // count, so 1 is expected and not 2.
    kittens.setRecords({Kitten{.id = u"k1"_qs, .litterId = u"l1"_qs, .identifier = u"A"_qs},
                        Kitten{.id = u"k2"_qs, .litterId = u"l1"_qs, .identifier = u"B"_qs,
                               .placementStatus = KittenPlacementStatus::reserved}});
    EXPECT_TRUE(waitUntil([&] { return screen->dashboard()->counts() == CatteryCounts{2, 1, 1}; }));

    // A renamed cat renames the rows.
    Cat renamed = *cats.find(u"luna"_qs);
    // Luna was stored without a call name, so her registered name stood in the row. Giving her one
    // must switch the row to it, while the id stays the same and the upsert replaces the cat.
    renamed.callName = u"Lulu"_qs;
    cats.upsert(renamed);
    EXPECT_TRUE(waitUntil([&] { return rows().at(1) == u"Oscar × Lulu"_qs; }));
}

TEST_F(BreedingListFlow, ATapOpensTheDetailAndTheButtonANewRecord)
{
    storeCats();
    records.setRecords({breeding("b1", kMarch)});
    open();
    // visualRect() answers in viewport coordinates, so the click has to go to the viewport and not
    // to the list view itself.
    const QRect card = CardListDelegate::cardRect(screen->listView()->visualRect(screen->model()->index(0)));
    QTest::mouseClick(screen->listView()->viewport(), Qt::LeftButton, Qt::NoModifier, card.center());
    EXPECT_EQ(router.currentLocation(), u"/breeding/b1"_qs);
    // Leaves the detail first, so that the second check starts from the list's own location.
    router.pop();
    QTest::mouseClick(screen->addButton(), Qt::LeftButton);
    EXPECT_EQ(router.currentLocation(), u"/breeding/new"_qs);
    EXPECT_EQ(screen->addButton()->text(), AppLocalizationsEn().breedingAddRecord());
}

TEST_F(BreedingListFlow, LanguageSwitchRetitlesInPlace)
{
    storeCats();
    // The dam is unknown on purpose: her placeholder is a translated text inside a row, so the
    // rows must change with the language too and not just the title.
    records.setRecords({breeding("b1", kMarch, "tom", "gone")});
    open();
    switchToFrench(screen.get());
    EXPECT_EQ(screen->findChild<AppBar*>()->title(), AppLocalizationsFr().navBreeding());
    EXPECT_EQ(rows().at(0), u"Oscar × "_qs + AppLocalizationsFr().catFormSelectCat());
    EXPECT_EQ(screen->dashboard()->kittensAvailable()->label(), AppLocalizationsFr().breedingDashboardKittensAvailable());
}
