/*
 * Describes the cat model and the temperament and welfare profiles it carries. The types are
 * values: changes go through copy methods that return a new object, and the tests check both what
 * changed and what had to stay. Fields given as absent are cleared and fields not given are kept.
 * Further tests fix the derived values, current weight and age, and the match between each
 * enumeration member and its own profile entry.
 */
#include "domain/models/cat.h"

#include <gtest/gtest.h>

// Both parents and the retired flag are set, so a copy that loses a field it was not given will
// show it.
static Cat sampleCat()
{
    return Cat{
        .id = "c1",
        .registeredName = "GC Silverpaw Aria",
        .callName = "Aria",
        .sex = Sex::female,
        .dateOfBirth = QDateTime(QDate(2020, 5, 17), QTime(8, 30)),
        .bloodType = BloodType::b,
        .sireId = "s1",
        .damId = "d1",
        .isRetired = true,
        .isFavorite = false,
        .createdAt = QDateTime(QDate(2021, 1, 1), QTime(9, 0)),
        .updatedAt = QDateTime(QDate(2021, 1, 2), QTime(9, 0)),
    };
}

TEST(Cat, DefaultsOfANewCat)
{
    const Cat cat;
    EXPECT_EQ(cat.bloodType, BloodType::unknown);
    EXPECT_TRUE(cat.additionalPhotoPaths.isEmpty());
    EXPECT_TRUE(cat.weightHistory.isEmpty());
    EXPECT_FALSE(cat.isRetired);
    EXPECT_FALSE(cat.isFavorite);
    // Walks the axes instead of naming fields, so an axis added later is held to the same default.
    for (const auto& [axis, obs] : cat.temperament.axes()) {
        EXPECT_EQ(obs.rating, TemperamentRating::notObserved);
        EXPECT_FALSE(obs.notes);
    }
    for (const auto& [concern, flag] : cat.welfareReview.flags()) {
        EXPECT_EQ(flag.status, WelfareFlagStatus::notAssessed);
        EXPECT_FALSE(flag.notes);
    }
}

TEST(Cat, CopyWithKeepsFieldsNotGivenAndClearsFieldsGivenAsAbsent)
{
    const Cat cat = sampleCat();
    const QDateTime now(QDate(2024, 6, 1), QTime(12, 0));

    // Clears one parent only. Designated initializers must follow the order in which the members
    // are declared, so the update time comes before the sire.
    const Cat noSire = cat.copyWith({.updatedAt = now, .sireId = std::nullopt});
    EXPECT_FALSE(noSire.sireId);
    EXPECT_EQ(noSire.damId, QString("d1"));
    EXPECT_EQ(noSire.updatedAt, now);
    EXPECT_EQ(noSire.createdAt, cat.createdAt);
    EXPECT_EQ(noSire.registeredName, cat.registeredName);
    EXPECT_EQ(noSire.isRetired, true);

    const Cat favourite = cat.copyWith({.updatedAt = now, .isFavorite = true});
    EXPECT_EQ(favourite.sireId, QString("s1"));
    EXPECT_EQ(favourite.damId, QString("d1"));
    EXPECT_TRUE(favourite.isFavorite);

    // An empty optional of the field's own type must clear it just as std::nullopt does, so a
    // caller can pass on an optional it already holds.
    const Cat noDam = cat.copyWith({.updatedAt = now, .damId = std::optional<QString>()});
    EXPECT_EQ(noDam.sireId, QString("s1"));
    EXPECT_FALSE(noDam.damId);
    EXPECT_FALSE(noDam.isFavorite);

    // A plain text and a QString are both accepted as new values.
    const Cat newParents = cat.copyWith({.updatedAt = now, .sireId = "s2", .damId = QString("d2")});
    EXPECT_EQ(newParents.sireId, QString("s2"));
    EXPECT_EQ(newParents.damId, QString("d2"));
}

TEST(Cat, CurrentWeightIsTheLastEntryInListOrder)
{
    Cat cat;
    EXPECT_FALSE(cat.currentWeightKg());
    const QDate today = QDate::currentDate();
    // The last entry is dated a year before the first, so 4.2 is expected only if position in the
    // list decides; choosing by latest date would give 3.9. Whoever fills the history is therefore
    // responsible for its order.
    cat.weightHistory = {
        {.date = QDateTime(today, QTime(0, 0)), .weightKg = 3.9},
        {.date = QDateTime(today.addYears(-1), QTime(0, 0)), .weightKg = 4.2},
    };
    EXPECT_EQ(cat.currentWeightKg(), 4.2);
}

TEST(Cat, AgeInYearsByCalendarDate)
{
    // Builds a cat that has nothing but a birth date, at midnight unless a time is given.
    const auto born = [](int y, int m, int d, QTime time = QTime(0, 0)) {
        Cat cat;
        cat.dateOfBirth = QDateTime(QDate(y, m, d), time);
        return cat;
    };
    struct Case {
        Cat cat;
        QDate today;
        std::optional<int> expected;
    };
    // A year counts only once the month and day of birth are reached: born 2020-06-01, the age on
    // 2024-05-31 is 3 and on the next day 4. A birth on February 29 completes its year on March 1
    // when the year has no such day, so 2023-02-28 still gives 2. An unknown birth date gives no
    // age rather than 0.
    const Case cases[] = {
        {Cat{}, QDate(2024, 6, 1), std::nullopt},
        {born(2020, 6, 1), QDate(2024, 5, 31), 3},                 // the day before the birthday
        {born(2020, 6, 1), QDate(2024, 6, 1), 4},                  // on the birthday
        {born(2020, 6, 1, QTime(23, 59)), QDate(2024, 6, 1), 4},   // time of day plays no part
        {born(2020, 6, 15), QDate(2024, 7, 1), 4},                 // later month, earlier day
        {born(2024, 6, 1, QTime(23, 0)), QDate(2024, 6, 1), 0},    // born later today
        {born(2025, 1, 1), QDate(2024, 6, 1), -1},                 // future birth is not clamped
        {born(2020, 2, 29), QDate(2023, 2, 28), 2},
        {born(2020, 2, 29), QDate(2023, 3, 1), 3},
        {born(2020, 2, 29), QDate(2024, 2, 29), 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cat.ageInYears(c.today), c.expected) << c.today.toString(Qt::ISODate).toStdString();
}

TEST(TemperamentProfile, WithAxisReplacesOnlyThatAxis)
{
    // The general note is set before the axis is replaced, to show that withAxis() carries it
    // over.
    const TemperamentProfile base = TemperamentProfile{}.copyWithNotes("calm");
    const TemperamentObservation fearful{.rating = TemperamentRating::needsWork, .notes = "hides"};
    const TemperamentProfile changed = base.withAxis(TemperamentAxis::fear, fearful);

    const auto axes = changed.axes();
    // Stops here on a wrong count, because the loop below uses the same index into the axes and
    // the enumeration.
    ASSERT_EQ(axes.size(), 16);
    for (int i = 0; i < axes.size(); ++i) {
        EXPECT_EQ(axes[i].first, enumMembers<TemperamentAxis>()[i]);
        // Fear is the tenth axis declared, hence index 9 counted from 0; moving an axis means
        // changing this number.
        const bool isFear = i == 9;
        EXPECT_EQ(axes[i].second.rating, isFear ? TemperamentRating::needsWork : TemperamentRating::notObserved);
        EXPECT_EQ(axes[i].second.notes.has_value(), isFear);
    }
    EXPECT_EQ(changed.fear.notes, QString("hides"));
    EXPECT_EQ(changed.generalNotes, QString("calm"));
    // Clearing the general note must leave the ratings of the axes alone.
    EXPECT_FALSE(changed.copyWithNotes(std::nullopt).generalNotes);
    EXPECT_EQ(changed.copyWithNotes(std::nullopt).fear.rating, TemperamentRating::needsWork);
}

TEST(TemperamentProfile, EachAxisMapsToItsOwnField)
{
    TemperamentProfile profile;
    int i = 0;
    // Gives each axis its own index as a note. If two axes wrote to the same field, the later
    // number would replace the earlier one and the reading below would not match.
    for (TemperamentAxis axis : enumMembers<TemperamentAxis>())
        profile = profile.withAxis(axis, {.notes = QString::number(i++)});
    i = 0;
    // Reads each note back through the list and through the single lookup, so both have to agree
    // with withAxis(). The named fields at the end tie the first and last axis, "0" and "15", to
    // actual members.
    for (const auto& [axis, obs] : profile.axes()) {
        EXPECT_EQ(obs.notes, QString::number(i++)) << enumName(axis).toStdString();
        EXPECT_EQ(profile.observation(axis).notes, obs.notes);
    }
    EXPECT_EQ(profile.people.notes, QString("0"));
    EXPECT_EQ(profile.environmentalStability.notes, QString("15"));
}

TEST(TemperamentObservation, CopyWithKeepsOrClearsNotes)
{
    const TemperamentObservation obs{.rating = TemperamentRating::reliable, .notes = "purrs"};
    const auto cleared = obs.copyWith({.notes = std::nullopt});
    EXPECT_EQ(cleared.rating, TemperamentRating::reliable);
    EXPECT_FALSE(cleared.notes);

    const auto rerated = obs.copyWith({.rating = TemperamentRating::excellent});
    EXPECT_EQ(rerated.rating, TemperamentRating::excellent);
    EXPECT_EQ(rerated.notes, QString("purrs"));

    const auto renoted = obs.copyWith({.notes = "bold"});
    EXPECT_EQ(renoted.rating, TemperamentRating::reliable);
    EXPECT_EQ(renoted.notes, QString("bold"));

    // With nothing given, the copy equals the original.
    const auto same = obs.copyWith({});
    EXPECT_EQ(same.rating, obs.rating);
    EXPECT_EQ(same.notes, obs.notes);
}

TEST(WelfareReviewProfile, WithConcernAndFlagCopies)
{
    const WelfareFlag flag{.status = WelfareFlagStatus::possibleConcern, .notes = "snores"};
    // Uses the last concern declared, so an entry that is missing or out of order at the end of
    // the list is noticed.
    const WelfareReviewProfile profile =
        WelfareReviewProfile{}.withConcern(WelfareConcern::severeDentalJawAbnormalities, flag).copyWithNotes("ok");
    const auto flags = profile.flags();
    // The size is asserted first because last() needs a filled list and the loop below reads
    // indexes 0 to 13.
    ASSERT_EQ(flags.size(), 15);
    EXPECT_EQ(flags.last().first, WelfareConcern::severeDentalJawAbnormalities);
    EXPECT_EQ(flags.last().second.status, WelfareFlagStatus::possibleConcern);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(flags[i].second.status, WelfareFlagStatus::notAssessed);
    EXPECT_EQ(profile.generalNotes, QString("ok"));
    EXPECT_EQ(profile.flag(WelfareConcern::previousCSection).status, WelfareFlagStatus::notAssessed);

    const WelfareFlag cleared = flag.copyWith({.notes = std::nullopt});
    EXPECT_EQ(cleared.status, WelfareFlagStatus::possibleConcern);
    EXPECT_FALSE(cleared.notes);
    // Only the status is given, so the note has to survive the change.
    const WelfareFlag confirmed = flag.copyWith({.status = WelfareFlagStatus::confirmedConcern});
    EXPECT_EQ(confirmed.notes, QString("snores"));
}
