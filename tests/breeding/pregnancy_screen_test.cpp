/*
 * Checks how the pregnancy screen divides breeding records: a confirmed pregnancy without a
 * kittening date is active, a record with a kittening date is past, and a mating that is neither
 * appears in no list. The first test opens a fresh screen for each mix of records and compares the
 * count line, both lists and the visibility of the parts. The second keeps one screen open while
 * cat names arrive, a record moves between the lists and the language changes.
 */
#include "breeding_test_support.h"

#include "presentation/breeding/parts/breeding_record_list_model.h"
#include "presentation/breeding/pregnancy_screen.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/kit_label.h"

#include <QTest>

namespace {

const QDateTime kMay(QDate(2026, 5, 4), QTime(10, 0));

class PregnancyFlow : public BreedingScreenTest {
protected:
    void open()
    {
        screen = std::make_unique<PregnancyScreen>(context);
        screen->resize(480, 900);
        screen->show();
        // hasRecords() has to mean that the table was read, not that it holds something: the case
        // with no records at all passes through here too. It does not cover the cats' names, which
        // may come later.
        ASSERT_TRUE(waitUntil([&] { return screen->hasRecords(); }));
    }
    // Takes the model as a parameter because the screen has two, one for active and one for past
    // records.
    static QStringList rows(BreedingRecordListModel* model, int role = CardListDelegate::TitleRole)
    {
        QStringList out;
        for (int row = 0; row < model->rowCount(); ++row)
            out.append(model->index(row).data(role).toString());
        return out;
    }
    // Asks whether the widget would be visible with the screen shown, so the answer depends on the
    // screen's own hiding and showing and not on the window system.
    bool shows(QWidget* w) const { return w->isVisibleTo(screen.get()); }

    std::unique_ptr<PregnancyScreen> screen;
};

}  // namespace

TEST_F(PregnancyFlow, WhatTheOverviewShowsForEachMixOfRecords)
{
    BreedingRecord pregnant = breeding("p1", kMay);
    pregnant.pregnancyConfirmed = true;
    BreedingRecord pregnantWithDue = breeding("p2", kMay.addDays(-3), "tom", "mia");
    pregnantWithDue.pregnancyConfirmed = true;
    pregnantWithDue.estimatedDueDate = QDateTime(QDate(2026, 7, 5), QTime(0, 0));
    // Still flagged as confirmed, but the kittening date moves it out of the active list and out
    // of the count.
    BreedingRecord kittened = breeding("k1", kMay.addDays(-100));
    kittened.pregnancyConfirmed = true;
    kittened.estimatedDueDate = QDateTime(QDate(2026, 3, 30), QTime(0, 0));
    kittened.kitteningDate = QDateTime(QDate(2026, 3, 28), QTime(0, 0));
    // Without the confirmation flag a mating adds nothing: stored alone it gives "0 active
    // pregnancies" and two empty lists.
    const BreedingRecord mated = breeding("m1", kMay.addDays(-1));

    // The expected ids are in display order, newest mating first: p1 was mated on May 4 and p2 on
    // May 1. The count text also covers the plural, with "0 active pregnancies" against "1 active
    // pregnancy".
    const struct {
        const char* what;
        QList<BreedingRecord> stored;
        const char* count;
        QStringList active;
        QStringList past;
    } cases[] = {
        {"none", {}, "0 active pregnancies", {}, {}},
        {"only mated", {mated}, "0 active pregnancies", {}, {}},
        {"only kittened", {kittened, mated}, "0 active pregnancies", {}, {"k1"}},
        {"all", {pregnant, pregnantWithDue, kittened, mated}, "2 active pregnancies", {"p1", "p2"}, {"k1"}},
        {"one", {pregnant}, "1 active pregnancy", {"p1"}, {}},
    };
    storeCats();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        records.setRecords(c.stored);
        open();
        EXPECT_EQ(screen->countLine()->text(), QString::fromLatin1(c.count));
        EXPECT_EQ(rows(screen->activeModel(), BreedingRecordListModel::RecordIdRole), c.active);
        EXPECT_EQ(rows(screen->pastModel(), BreedingRecordListModel::RecordIdRole), c.past);
        // The placeholder depends on the active list alone, so in "only kittened" it is visible
        // together with the past heading.
        EXPECT_EQ(shows(screen->emptyState()), c.active.isEmpty());
        EXPECT_EQ(shows(screen->pastHeading()), !c.past.isEmpty());
        EXPECT_EQ(shows(screen->activeList()), !c.active.isEmpty());
        // Closes the screen before the next case changes the table, so each case begins with a new
        // load and no old screen is still listening.
        screen.reset();
    }
}

TEST_F(PregnancyFlow, CardsNameTheDamFirstAndShowOnlyAStoredDueDate)
{
    storeCats();
    // An unknown dam gives "Select cat × Oscar". The dam stands first here, whereas the breeding
    // list puts the sire first.
    BreedingRecord pregnant = breeding("p1", kMay, "tom", "gone");
    pregnant.pregnancyConfirmed = true;
    BreedingRecord withDue = breeding("p2", kMay.addDays(-3), "tom", "mia");
    withDue.pregnancyConfirmed = true;
    withDue.estimatedDueDate = QDateTime(QDate(2026, 7, 5), QTime(0, 0));
    BreedingRecord kittened = breeding("k1", kMay.addDays(-100));
    // The due date and the kittening date differ by two days so that the expected subtitle tells
    // them apart: the card shows 2026-03-30, the stored due date.
    kittened.estimatedDueDate = QDateTime(QDate(2026, 3, 30), QTime(0, 0));
    kittened.kitteningDate = QDateTime(QDate(2026, 3, 28), QTime(0, 0));
    records.setRecords({pregnant, withDue, kittened});
    open();
    // Row 1 is there once open() has returned, but its names depend on the cats table, so they get
    // a wait of their own.
    ASSERT_TRUE(waitUntil([&] { return rows(screen->activeModel()).at(1) == u"Mia × Oscar"_qs; }));
    EXPECT_EQ(rows(screen->activeModel()), (QStringList{u"Select cat × Oscar"_qs, u"Mia × Oscar"_qs}));
    // The first record has no due date and its subtitle ends after the stage: no date is worked
    // out from the mating.
    EXPECT_EQ(rows(screen->activeModel(), CardListDelegate::SubtitleRole),
              (QStringList{u"Pregnant"_qs, u"Pregnant · 2026-07-05"_qs}));
    EXPECT_EQ(rows(screen->pastModel(), CardListDelegate::SubtitleRole), QStringList{u"Kittens born · 2026-03-30"_qs});

    // A tap opens the record's detail.
    const QRect card = CardListDelegate::cardRect(screen->pastList()->visualRect(screen->pastModel()->index(0)));
    QTest::mouseClick(screen->pastList()->viewport(), Qt::LeftButton, Qt::NoModifier, card.center());
    EXPECT_EQ(router.currentLocation(), u"/breeding/k1"_qs);

    // A record that becomes kittened moves down.
    withDue.kitteningDate = QDateTime(QDate::currentDate(), QTime(0, 0));
    // The id p2 is already stored, so this replaces the record. Past rows go from 1 to 2 and
    // active pregnancies from 2 to 1.
    records.upsert(withDue);
    ASSERT_TRUE(waitUntil([&] { return screen->pastModel()->rowCount() == 2; }));
    EXPECT_EQ(screen->countLine()->text(), u"1 active pregnancy"_qs);
    switchToFrench(screen.get());
    EXPECT_EQ(screen->countLine()->text(), u"1 gestation en cours"_qs);
    EXPECT_EQ(screen->findChild<AppBar*>()->title(), AppLocalizationsFr().navPregnancy());
}
