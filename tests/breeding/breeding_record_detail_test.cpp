/*
 * Checks what the breeding detail screen shows for a stored record, and how it follows changes
 * while it is open. Most tests seed the repositories, then call open(), which pushes the route and
 * returns once the busy indicator has gone. Cat names can arrive after that, so titles made of
 * names are awaited on their own. Later writes to the repositories must reach the open screen
 * without a new one being built. A test that opens the screen again drops the old one first.
 */
#include "breeding_test_support.h"

#include "presentation/breeding/breeding_record_detail_screen.h"
#include "presentation/breeding/parts/pregnancy_tracker.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/kit_label.h"
#include "core/theme/color_math.h"
#include "core/theme/contrast.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <stdexcept>

namespace {

// Read once, so a date seeded from it and the text expected for that date come from the same
// moment, even if a test runs past midnight.
const QDateTime kNow = QDateTime::currentDateTime();

class BreedingDetailFlow : public BreedingScreenTest {
protected:
    void SetUp() override
    {
        BreedingScreenTest::SetUp();
        storeCats();
    }
    // Seed the repositories before calling this if the first read is to find the record. A failed
    // assertion in here leaves only this function, not the calling test.
    void open(const QString& id = u"b1"_qs)
    {
        router.push(u"/breeding/"_qs + id);
        screen = std::make_unique<BreedingRecordDetailScreen>(context, id);
        screen->resize(520, 900);
        screen->show();
        ASSERT_TRUE(waitUntil([&] { return !qobject_cast<BusyIndicator*>(screen->shownContent()); }));
    }
    QString title() const { return screen->appBar()->title(); }

    std::unique_ptr<BreedingRecordDetailScreen> screen;
};

}  // namespace

TEST_F(BreedingDetailFlow, TitleStageAndTrackerOfARecordThirtyDaysIn)
{
    BreedingRecord r = breeding("b1", kNow.addDays(-30));
    r.matingMethod = MatingMethod::artificialInsemination;
    records.setRecords({r});
    open();
    ASSERT_TRUE(waitUntil([&] { return title() == u"Oscar × Luna"_qs; }));
    EXPECT_EQ(screen->stageLine()->text(), u"Mated · Artificial insemination"_qs);
    PregnancyTracker* tracker = screen->tracker();
    // No due date is stored, so the screen counts 65 days from the mating: 65 - 30 = 35.
    EXPECT_EQ(tracker->countdown()->largeText(), u"35"_qs);
    EXPECT_EQ(tracker->countdown()->smallText(), u"35 days until due"_qs);
    // The bar runs over 65 days, or 1560 hours, of which 30 days are 720 hours: about 0.46. The
    // tolerance leaves room for the time that has passed since kNow was read.
    EXPECT_NEAR(tracker->bar()->fraction(), 720.0 / 1560.0, 0.001);
    EXPECT_EQ(tracker->due()->state(), MilestoneState::upcoming);
    // The countdown may rest on an estimate, but the milestone shows a date only when one is
    // stored.
    EXPECT_TRUE(tracker->due()->dateText().isEmpty());
    EXPECT_EQ(tracker->mated()->dateText(), kNow.addDays(-30).date().toString(Qt::ISODate));
    EXPECT_EQ(tracker->confirmed()->state(), MilestoneState::current);
    EXPECT_TRUE(screen->editAction()->isVisibleTo(screen.get()));
}

// The hours left must not matter. At 18:00 a due date of tomorrow is six hours off and still reads
// as 1 day, while one of today is eighteen hours past and still reads as due today.
TEST_F(BreedingDetailFlow, TheCountdownCountsCalendarDays)
{
    const QDate today = QDate::currentDate();
    const struct {
        QDate due;
        const char* large;
        const char* small;
    } cases[] = {
        {today.addDays(1), "1", "1 day until due"},
        {today, "0", "Due today"},
        {today.addDays(-1), "1", "1 day overdue"},
        {today.addDays(-3), "3", "3 days overdue"},
    };
    for (const auto& c : cases) {
        // Counting 65 days from this mating would give today plus 5, which is none of the cases,
        // so a pass proves that the stored due date wins.
        BreedingRecord r = breeding("b1", QDateTime(today.addDays(-60), QTime(8, 0)));
        // Stored at midnight, as the form's date picker gives it.
        r.estimatedDueDate = QDateTime(c.due, QTime(0, 0));
        records.setRecords({r});
        open();
        EXPECT_EQ(screen->tracker()->countdown()->largeText(), QString::fromUtf8(c.large)) << c.small;
        EXPECT_EQ(screen->tracker()->countdown()->smallText(), QString::fromUtf8(c.small));
        EXPECT_EQ(screen->tracker()->due()->dateText(), c.due.toString(Qt::ISODate));
        // The screen and its route go together, so that the next case starts from the same stack.
        screen.reset();
        router.pop();
    }
}

TEST_F(BreedingDetailFlow, AKittenedRecordShowsTheTickAndItsBirthsOnly)
{
    BreedingRecord r = breeding("b1", kNow.addDays(-90));
    r.kitteningDate = r.matingDate.addDays(60);
    r.liveBirths = 4;
    // Zero is a count that was entered, unlike a missing value, so it gets its row.
    r.stillbirths = 0;
    r.kitteningComplicationsNotes = u""_qs;
    r.generalNotes = u" "_qs;
    // Has a birth count but no kittening date, the combination whose count must stay hidden.
    BreedingRecord unborn = breeding("b2", kNow.addDays(-10), "tom", "mia");
    unborn.liveBirths = 5;
    unborn.pregnancyConfirmationMethod = PregnancyConfirmationMethod::radiograph;
    records.setRecords({r, unborn});
    open();
    PregnancyTracker* tracker = screen->tracker();
    EXPECT_EQ(tracker->countdown()->largeText(), u"✓"_qs);
    EXPECT_EQ(tracker->countdown()->smallText(), AppLocalizationsEn().milestoneKittened());
    // The bar stops at the kittening: 60 of 65 days, or 1440 of 1560 hours, although 90 days have
    // passed since the mating. Both ends are stored dates, so the value does not move with the
    // clock and can be compared closely.
    EXPECT_NEAR(tracker->bar()->fraction(), 1440.0 / 1560.0, 1e-9);
    // Kittening marks the earlier milestones as passed too, even though this record has neither a
    // confirmation nor a due date.
    for (MilestoneView* m : {tracker->mated(), tracker->confirmed(), tracker->due(), tracker->kittened()})
        EXPECT_EQ(m->state(), MilestoneState::passed) << m->label().toStdString();

    const AppLocalizationsEn en;
    using Row = std::pair<QString, QString>;
    EXPECT_EQ(screen->detailRows(),
              (QList<Row>{{en.breedingFormMatingDate(), r.matingDate.date().toString(Qt::ISODate)},
                          {en.breedingFormPregnancyConfirmationMethod(), en.pregnancyConfirmationNone()},
                          {en.breedingFormKitteningDate(), r.kitteningDate->date().toString(Qt::ISODate)},
                          {en.breedingFormLiveBirths(), u"4"_qs},
                          {en.breedingFormStillbirths(), u"0"_qs},
                          // Blanks count as a note; an empty note does not.
                          {en.breedingFormGeneralNotes(), u" "_qs}}));

    screen.reset();
    router.pop();
    open(u"b2"_qs);
    // Births without a kittening date are not listed.
    EXPECT_EQ(screen->detailRows(),
              (QList<Row>{{en.breedingFormMatingDate(), unborn.matingDate.date().toString(Qt::ISODate)},
                          {en.breedingFormPregnancyConfirmationMethod(), en.pregnancyConfirmationRadiograph()}}));
}

TEST_F(BreedingDetailFlow, TheLitterLinkLeadsToTheNewestLitterOfTheRecord)
{
    records.setRecords({breeding("b1", kNow.addDays(-100))});
    open();
    EXPECT_FALSE(screen->litterLink()->isVisibleTo(screen.get()));
    // A null breeding id makes a litter that belongs to no breeding record.
    auto litter = [](const char* id, const char* breeding, int daysAgo) {
        return Litter{.id = QString::fromLatin1(id), .damId = u"luna"_qs, .sireId = u"tom"_qs,
                      .breedingRecordId = breeding ? std::optional<QString>(QString::fromLatin1(breeding)) : std::nullopt,
                      .kitteningDate = kNow.addDays(-daysAgo)};
    };
    // Stored while the screen is open, so the link has to appear by itself. The litters one and
    // two days old are more recent but do not belong to b1; of its own two, the one 30 days old
    // beats the one 40 days old.
    litters.setRecords({litter("older", "b1", 40), litter("newer", "b1", 30), litter("other", "b9", 1),
                        litter("loose", nullptr, 2)});
    ASSERT_TRUE(waitUntil([&] { return screen->litterLink()->isVisibleTo(screen.get()); }));
    EXPECT_EQ(screen->litterLink()->text(), AppLocalizationsEn().breedingDetailViewLitter());
    QTest::mouseClick(screen->litterLink(), Qt::LeftButton);
    EXPECT_EQ(router.currentLocation(), u"/litters/newer"_qs);
    router.pop();
    QTest::mouseClick(screen->editAction(), Qt::LeftButton);
    EXPECT_EQ(router.currentLocation(), u"/breeding/b1/edit"_qs);
}

TEST_F(BreedingDetailFlow, ADeletedRecordLeavesOnlyTheTitleBar)
{
    // No cat is stored under the id gone, so the title shows the picker's prompt in place of the
    // dam's name.
    records.setRecords({breeding("b1", kNow.addDays(-5), "tom", "gone")});
    open();
    ASSERT_TRUE(waitUntil([&] { return title() == u"Oscar × Select cat"_qs; }));
    records.remove(u"b1"_qs);
    ASSERT_TRUE(waitUntil([&] { return !screen->record(); }));
    EXPECT_EQ(title(), AppLocalizationsEn().navBreeding());
    // A record that is gone must not look like one that is still being read.
    EXPECT_FALSE(qobject_cast<BusyIndicator*>(screen->shownContent()));
    EXPECT_FALSE(screen->editAction()->isVisibleTo(screen.get()));
    EXPECT_FALSE(screen->tracker()->isVisibleTo(screen.get()));
}

TEST_F(BreedingDetailFlow, AnUnknownIdOrAFailedReadNeverSpins)
{
    // The wait inside open() is already half of the check: it fails if the indicator stays for an
    // id without a record.
    open(u"nothing"_qs);
    EXPECT_EQ(title(), AppLocalizationsEn().navBreeding());
    EXPECT_FALSE(screen->editAction()->isVisibleTo(screen.get()));
    screen.reset();
    router.pop();

    // Replaces only the watch on a single record, with a value the test can make fail when it
    // chooses.
    struct Failing : FakeBreedingRecordRepository {
        std::shared_ptr<ObservableValue<std::optional<BreedingRecord>>> one =
            ObservableValue<std::optional<BreedingRecord>>::create();
        Observable<std::optional<BreedingRecord>> watchById(const QString&) override { return one->observable(); }
    } failing;
    context.data.breedingRecordRepository = &failing;
    // Done by hand instead of through open(), which would wait for the indicator to go before the
    // failure has been sent.
    router.push(u"/breeding/b1"_qs);
    screen = std::make_unique<BreedingRecordDetailScreen>(context, u"b1"_qs);
    failing.one->fail(std::make_exception_ptr(std::runtime_error("disk I/O error")));
    ASSERT_TRUE(waitUntil([&] { return !qobject_cast<BusyIndicator*>(screen->shownContent()); }));
    EXPECT_EQ(title(), AppLocalizationsEn().navBreeding());
}

TEST_F(BreedingDetailFlow, AnEditedRecordRedrawsAndANewPairIsReadAgain)
{
    records.setRecords({breeding("b1", kNow.addDays(-5))});
    open();
    ASSERT_TRUE(waitUntil([&] { return title() == u"Oscar × Luna"_qs; }));
    // Same id with another dam: the title can only become right if the screen looks up the new
    // cat.
    BreedingRecord edited = breeding("b1", kNow.addDays(-5), "tom", "mia");
    edited.pregnancyConfirmed = true;
    records.upsert(edited);
    ASSERT_TRUE(waitUntil([&] { return title() == u"Oscar × Mia"_qs; }));
    EXPECT_EQ(screen->stageLine()->text(), u"Pregnant · Natural"_qs);
    EXPECT_EQ(screen->tracker()->confirmed()->state(), MilestoneState::passed);
    // The line is joined from two translated parts, and both have to change on the open screen.
    switchToFrench(screen.get());
    EXPECT_EQ(screen->stageLine()->text(),
              AppLocalizationsFr().breedingStagePregnant() + u" · "_qs + AppLocalizationsFr().matingMethodNatural());
}

TEST_F(BreedingDetailFlow, UpcomingMilestoneDotsStandOutFromTheirCardInBothThemes)
{
    records.setRecords({breeding("b1", kNow.addDays(-30))});
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        applyAppTheme(dark ? AppTheme::dark() : AppTheme::light());
        // Dropped after the theme change, so the screen under test is built and painted wholly in
        // the new theme.
        screen.reset();
        open();
        ASSERT_TRUE(waitUntil([&] { return screen->tracker()->due()->state() == MilestoneState::upcoming; }));
        MilestoneView* due = screen->tracker()->due();
        QWidget* dot = nullptr;
        // The dot has no accessor, so it is found by its size among the direct children; a change
        // of that size has to be made here too.
        for (QWidget* child : due->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->size() == QSize(12, 12))
                dot = child;
        ASSERT_TRUE(dot);
        const QImage shot = screen->grab().toImage();
        const QPoint centre = dot->mapTo(screen.get(), dot->rect().center());
        // Eight pixels left of the dot at half its height, which gives the card's colour next to
        // it.
        const QPoint beside = dot->mapTo(screen.get(), QPoint(-8, dot->height() / 2));
        const QRgb dotColor = shot.pixel(centre);
        const QRgb cardColor = shot.pixel(beside);
        // Works on the painted pixels, not on theme values, so whatever is drawn over the dot or
        // the card counts. The ratio has to be at least 3 to 1.
        const double ratio = contrastRatioOfTones(lstarFromArgb(dotColor), lstarFromArgb(cardColor));
        EXPECT_GE(ratio, 3.0) << std::hex << "dot " << dotColor << " on " << cardColor;
    }
    // The theme applies to the whole application, so later tests get the light one back.
    applyAppTheme(AppTheme::light());
}
