// The breeding area's pure rules: stages, the cattery counts, the count fields, the labels
// and the pregnancy tracker's figures.

#include "l10n/app_localizations_de.h"
#include "l10n/app_localizations_en.h"
#include "presentation/breeding/parts/breeding_labels.h"
#include "presentation/breeding/parts/cattery_counts.h"
#include "presentation/breeding/parts/pregnancy_progress.h"
#include "presentation/breeding/parts/read_whole_number.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// Feeds hand-made records, litters, kittens, texts and dates to the functions behind the breeding
// screens and compares exact results, with no screen or store involved. Small helpers build the
// objects, and most tests walk a table that pairs an input with its expected output. Where a rule
// counts days, the current time is handed in as an argument, so the results do not hang on the day
// of the run. Cases about clock changes name Europe/Berlin instead of using the machine's own
// zone.
const QDateTime kMating(QDate(2026, 3, 1), QTime(9, 0));

BreedingRecord record(bool confirmed, std::optional<QDateTime> kittening)
{
    return BreedingRecord{.id = u"b"_qs, .sireId = u"s"_qs, .damId = u"d"_qs, .matingDate = kMating,
                          .pregnancyConfirmed = confirmed, .kitteningDate = kittening};
}

Litter litter(const char* id)
{
    return Litter{.id = QString::fromLatin1(id), .damId = u"d"_qs, .sireId = u"s"_qs, .kitteningDate = kMating};
}

Kitten kitten(const char* litterId, KittenPlacementStatus status)
{
    // The counter lives across calls, so the kittens get k1, k2 and so on and do not share an id
    // within a run.
    static int n = 0;
    return Kitten{.id = u"k%1"_qs.arg(++n), .litterId = QString::fromLatin1(litterId), .identifier = u"K"_qs,
                  .placementStatus = status};
}

}  // namespace

TEST(BreedingStageRule, KittenedWinsOverTheSwitchAndMatedIsTheRest)
{
    const QDateTime born = kMating.addDays(64);
    // The four rows cover each pairing of switch and kittening date. The date decides first; the
    // switch matters only without one, so an unconfirmed breeding with a kittening date is still
    // kittened.
    const struct {
        bool confirmed;
        std::optional<QDateTime> kittening;
        BreedingStage stage;
    } cases[] = {
        {false, std::nullopt, BreedingStage::mated},
        {true, std::nullopt, BreedingStage::pregnant},
        {true, born, BreedingStage::kittened},
        {false, born, BreedingStage::kittened},
    };
    for (const auto& c : cases)
        EXPECT_EQ(record(c.confirmed, c.kittening).stage(), c.stage) << c.confirmed << " " << c.kittening.has_value();
}

TEST(CatteryCountsRule, LittersCountWhileTheyHaveKittensToPlace)
{
    using S = KittenPlacementStatus;
    const QDateTime born = kMating.addDays(64);
    const QList<BreedingRecord> records{record(false, std::nullopt), record(true, std::nullopt), record(true, born)};
    const QList<Litter> litters{litter("empty"), litter("placed"), litter("reserved"), litter("mixed")};
    // Placed, retained and deceased kittens leave nothing to place, so their litter is not active,
    // while one reserved or available kitten is enough to keep a litter active. Two kittens count
    // as available, one in mixed and one in gone-litter; gone-litter is not in the litter list and
    // adds no active litter.
    const QList<Kitten> kittens{
        kitten("placed", S::placed),        kitten("placed", S::retainedByBreeder), kitten("placed", S::deceased),
        kitten("reserved", S::reserved),    kitten("mixed", S::placed),             kitten("mixed", S::available),
        kitten("gone-litter", S::available), kitten("gone-litter", S::reserved),
    };
    // empty, reserved and mixed are active; the kitten of a litter that is gone still counts as available.
    EXPECT_EQ(catteryCounts(records, litters, kittens), (CatteryCounts{2, 3, 2}));
    EXPECT_EQ(catteryCounts({}, {}, {}), (CatteryCounts{0, 0, 0}));
    // A litter listed twice counts once.
    EXPECT_EQ(catteryCounts({}, {litter("empty"), litter("empty")}, {}).activeLitters, 1);
}

TEST(WholeNumberField, ReadsWholeNumbersAndRefusesTheRest)
{
    // Blank text gives no value but is not unreadable, which keeps an empty field apart from a bad
    // one. A minus sign is read, so refusing -1 is left to another rule. Forms a floating point
    // parser would take, such as nan and 1e20, are refused, as is any comma, even in 1,500.
    const struct {
        const char* text;
        std::optional<int> value;
        bool unreadable;
    } cases[] = {
        {"", std::nullopt, false},   {"   ", std::nullopt, false}, {"3", 3, false},
        {" 3 ", 3, false},           {"0", 0, false},             {"-1", -1, false},
        {"three", std::nullopt, true}, {"2.5", std::nullopt, true}, {"4,2", std::nullopt, true},
        {"nan", std::nullopt, true}, {"1e20", std::nullopt, true}, {"1,500", std::nullopt, true},
    };
    for (const auto& c : cases) {
        const WholeNumberField field = readWholeNumber(QString::fromLatin1(c.text));
        EXPECT_EQ(field.value, c.value) << c.text;
        EXPECT_EQ(field.unreadable, c.unreadable) << c.text;
    }
}

TEST(BreedingLabels, EveryMemberHasItsText)
{
    const AppLocalizationsEn en;
    EXPECT_EQ(matingMethodLabel(en, MatingMethod::natural), en.matingMethodNatural());
    EXPECT_EQ(matingMethodLabel(en, MatingMethod::artificialInsemination), en.matingMethodArtificialInsemination());
    const std::pair<PregnancyConfirmationMethod, QString> methods[] = {
        {PregnancyConfirmationMethod::none, en.pregnancyConfirmationNone()},
        {PregnancyConfirmationMethod::palpation, en.pregnancyConfirmationPalpation()},
        {PregnancyConfirmationMethod::ultrasound, en.pregnancyConfirmationUltrasound()},
        {PregnancyConfirmationMethod::radiograph, en.pregnancyConfirmationRadiograph()},
    };
    for (const auto& [method, text] : methods)
        EXPECT_EQ(pregnancyConfirmationMethodLabel(en, method), text);
    EXPECT_EQ(breedingStageLabel(en, BreedingStage::mated), en.breedingStageMated());
    EXPECT_EQ(breedingStageLabel(en, BreedingStage::pregnant), en.breedingStagePregnant());
    EXPECT_EQ(breedingStageLabel(en, BreedingStage::kittened), en.breedingStageKittened());

    using E = BreedingRecordValidationError;
    const std::pair<E, QString> errors[] = {
        {E::sireIsDam, en.errorSireIsDam()},
        {E::futureMatingDate, en.errorFutureDate()},
        {E::futurePregnancyConfirmedDate, en.errorFutureDate()},
        {E::futureKitteningDate, en.errorFutureDate()},
        {E::pregnancyConfirmedBeforeMating, en.errorPregnancyConfirmedBeforeMating()},
        {E::kitteningBeforeMating, en.errorKitteningBeforeMating()},
        {E::negativeLiveBirths, en.errorNegativeLiveBirths()},
        {E::negativeStillbirths, en.errorNegativeStillbirths()},
    };
    // Ties the table to the enum: a new member makes the sizes differ, and the test stops here
    // until the table has a row for it.
    ASSERT_EQ(std::size(errors), static_cast<size_t>(enumMembers<E>().size()));
    for (const auto& [error, text] : errors)
        EXPECT_EQ(breedingRecordValidationErrorLabel(en, error), text) << enumName(error).toStdString();

    const AppLocalizationsDe de;
    EXPECT_EQ(breedingStageLabel(de, BreedingStage::pregnant), de.breedingStagePregnant());
    // Without this, the German class could return the English text and the comparison above would
    // still hold.
    EXPECT_NE(de.breedingStagePregnant(), en.breedingStagePregnant());
}

TEST(PregnancyCountdown, CountsCalendarDaysToTheDueDay)
{
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    auto at = [&](int y, int m, int d, int h, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min), berlin); };
    // The result is the difference between two dates, whatever the times of day. From 20:00 to the
    // next midnight is 4 hours but counts as 1. In the autumn row, 23:30 on the 24th to the start
    // of the 26th is 25.5 hours, one whole 24-hour day, yet the dates lie 2 apart. A due date in
    // the past gives a negative count.
    const struct {
        const char* what;
        QDateTime now;
        QDateTime due;
        int days;
    } cases[] = {
        {"due tomorrow at midnight, 20:00 today", at(2026, 6, 10, 20), at(2026, 6, 11, 0), 1},
        {"due today at midnight, late evening", at(2026, 6, 11, 23, 59), at(2026, 6, 11, 0), 0},
        {"due today later on", at(2026, 6, 11, 0, 1), at(2026, 6, 11, 23), 0},
        {"due yesterday, 20 hours after", at(2026, 6, 11, 20), at(2026, 6, 11, 0).addDays(-1), -1},
        {"due yesterday, just after midnight", at(2026, 6, 11, 0, 5), at(2026, 6, 10, 23), -1},
        {"two days later", at(2026, 6, 12, 20), at(2026, 6, 10, 0), -2},
        // The night of 29 March 2026 has 23 hours in Berlin; whole 24-hour days would give 1.
        {"across the spring change", at(2026, 3, 28, 20), at(2026, 3, 30, 0), 2},
        {"the short night", at(2026, 3, 29, 0, 30), at(2026, 3, 30, 0), 1},
        // The night of 25 October 2026 has 25 hours.
        {"across the autumn change", at(2026, 10, 24, 23, 30), at(2026, 10, 26, 0), 2},
        {"35 days ahead", at(2026, 6, 1, 9), at(2026, 7, 6, 9), 35},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calendarDaysUntil(c.now, c.due), c.days) << c.what;

    // The texts the chip shows for them.
    const AppLocalizationsEn en;
    EXPECT_EQ(en.pregnancyDaysUntilDue(0), u"Due today"_qs);
    EXPECT_EQ(en.pregnancyDaysUntilDue(1), u"1 day until due"_qs);
    EXPECT_EQ(en.pregnancyDaysOverdue(1), u"1 day overdue"_qs);
}

TEST(PregnancyProgressRule, ProgressMilestonesAndDueDate)
{
    const QDateTime mated(QDate(2026, 5, 1), QTime(9, 0));
    const auto progress = [&](const BreedingRecord& r, const QDateTime& now) { return PregnancyProgress::of(r, now); };

    // Thirty days in, no estimate, not kittened.
    BreedingRecord r{.id = u"b"_qs, .sireId = u"s"_qs, .damId = u"d"_qs, .matingDate = mated};
    // With no estimate, the due date is the mating plus 65 days. The fraction is elapsed over
    // total time, here in hours: 30 * 24 = 720 of 65 * 24 = 1560, about 0.46. The days left are 65
    // - 30 = 35.
    PregnancyProgress p = progress(r, mated.addDays(30));
    EXPECT_EQ(p.dueDate, mated.addDays(65));
    EXPECT_NEAR(p.fraction, 720.0 / 1560.0, 1e-9);
    EXPECT_EQ(p.daysUntilDue, 35);
    EXPECT_EQ(p.due, MilestoneState::upcoming);
    EXPECT_EQ(p.confirmed, MilestoneState::current);
    EXPECT_EQ(p.kittenedState, MilestoneState::upcoming);

    // After the computed due date the due milestone is current and the days run over.
    p = progress(r, mated.addDays(67));
    EXPECT_EQ(p.due, MilestoneState::current);
    EXPECT_EQ(p.daysUntilDue, -2);
    // Day 67 of 65 would give about 1.03; the fraction is capped at 1 while the day count goes on
    // below zero.
    EXPECT_DOUBLE_EQ(p.fraction, 1.0);

    // Kittened 60 days in: the bar stops short and every milestone has passed.
    r.kitteningDate = mated.addDays(60);
    // Although now is day 90, time is counted only up to the kittening: 60 * 24 = 1440 of 1560
    // hours, about 0.92. The due milestone is passed even though the kittens came before day 65.
    p = progress(r, mated.addDays(90));
    EXPECT_TRUE(p.kittened);
    EXPECT_NEAR(p.fraction, 1440.0 / 1560.0, 1e-9);
    for (MilestoneState s : {p.mated, p.confirmed, p.due, p.kittenedState})
        EXPECT_EQ(s, MilestoneState::passed);

    // An estimate on or before the mating date: no progress (full once kittened), days overdue.
    BreedingRecord early{.id = u"e"_qs, .sireId = u"s"_qs, .damId = u"d"_qs, .matingDate = mated,
                         .estimatedDueDate = mated.addDays(-1)};
    p = progress(early, mated.addDays(3));
    EXPECT_DOUBLE_EQ(p.fraction, 0.0);
    // From day 3 back to the estimate at day -1 is -4, which shows that the record's own estimate
    // is used in place of mating plus 65 days.
    EXPECT_EQ(p.daysUntilDue, -4);
    early.kitteningDate = mated.addDays(2);
    EXPECT_DOUBLE_EQ(progress(early, mated.addDays(3)).fraction, 1.0);

    // Mated before a clock change: the due date keeps the time of day.
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime beforeChange(QDate(2026, 2, 1), QTime(18, 30), berlin);
    // From 1 February, 65 calendar days are 27 to the end of that month, 31 in March and 7 in
    // April. Adding 65 * 24 hours instead would end at 19:30, because the clock goes forward on 29
    // March.
    EXPECT_EQ(computedDueDate(beforeChange).time(), QTime(18, 30));
    EXPECT_EQ(computedDueDate(beforeChange).date(), QDate(2026, 4, 7));
}
