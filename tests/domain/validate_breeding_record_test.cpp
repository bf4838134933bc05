/*
 * Checks which errors validateBreedingRecord reports for a record, and in which order, against the
 * fixed clock kNow. Each row changes a valid record or builds one from scratch, and lists the
 * expected error names separated by spaces. The loop compares whole lists, so an extra, missing or
 * reordered error fails the row.
 */
#include "domain/validation/validate_breeding_record.h"
#include "validation_test_support.h"

#include <gtest/gtest.h>

TEST(ValidateBreedingRecord, RulesInOrder)
{
    // Noon on 16 May 2024, early enough that a confirmation 20 days later (5 June) still lies
    // before kNow.
    const QDateTime mated = kNow.addDays(-30);
    struct Case {
        const char* what;
        BreedingRecord record;
        const char* expected;
    };
    // The sire and dam ids differ, so the base record breaks no rule and a row's errors come from
    // its own change.
    const auto rec = [](QDateTime mating) {
        return BreedingRecord{.id = "b1", .sireId = "s", .damId = "d", .matingDate = mating};
    };
    // Works on a fresh copy for each row, so no change leaks into the next one.
    const auto with = [&](auto change) {
        BreedingRecord r = rec(mated);
        change(r);
        return r;
    };
    const Case cases[] = {
        {"valid", rec(mated), ""},
        {"sire is dam", with([](BreedingRecord& r) { r.damId = "s"; }), "sireIsDam"},
        {"ids compare exactly", with([](BreedingRecord& r) { r.damId = "S"; }), ""},
        {"mated in two days, kittened tomorrow",
         with([](BreedingRecord& r) {
             // With now at 15 June, mating falls on 17 June and kittening on 16 June. Both are in
             // the future and kittening still precedes mating, so three rules fire together.
             r.matingDate = kNow.addDays(2);
             r.kitteningDate = kNow.addDays(1);
         }),
         "futureMatingDate kitteningBeforeMating futureKitteningDate"},
        {"confirmed on the mating date", with([&](BreedingRecord& r) { r.pregnancyConfirmedDate = mated; }), ""},
        {"confirmed before mating",
         with([&](BreedingRecord& r) { r.pregnancyConfirmedDate = mated.addSecs(-1); }),
         "pregnancyConfirmedBeforeMating"},
        {"confirmed in the future", with([](BreedingRecord& r) { r.pregnancyConfirmedDate = kNow.addDays(1); }),
         "futurePregnancyConfirmedDate"},
        {"confirmation date without the flag is not checked against it",
         with([&](BreedingRecord& r) { r.pregnancyConfirmedDate = mated.addDays(20); }), ""},
        {"kittened before mating", with([&](BreedingRecord& r) { r.kitteningDate = mated.addDays(-1); }),
         "kitteningBeforeMating"},
        {"kittened a second before mating", with([&](BreedingRecord& r) { r.kitteningDate = mated.addSecs(-1); }),
         "kitteningBeforeMating"},
        {"kittened at the moment of mating", with([&](BreedingRecord& r) { r.kitteningDate = mated; }), ""},
        {"mated, confirmed and kittened at this very moment",
         with([](BreedingRecord& r) {
             // All three dates equal each other and the clock: the before and future rules are
             // strict, so equality passes.
             r.matingDate = kNow;
             r.pregnancyConfirmedDate = kNow;
             r.kitteningDate = kNow;
         }),
         ""},
        {"negative births",
         with([](BreedingRecord& r) {
             // The two counts are checked separately, giving one error each; zero is the lowest
             // accepted value.
             r.liveBirths = -1;
             r.stillbirths = -2;
         }),
         "negativeLiveBirths negativeStillbirths"},
        {"zero births", with([](BreedingRecord& r) { r.liveBirths = r.stillbirths = 0; }), ""},
        {"all eight",
         BreedingRecord{.sireId = "x", .damId = "x", .matingDate = kNow.addDays(5),
                        .pregnancyConfirmedDate = kNow.addDays(1), .kitteningDate = kNow.addDays(2),
                        .liveBirths = -1, .stillbirths = -1},
         "sireIsDam futureMatingDate pregnancyConfirmedBeforeMating futurePregnancyConfirmedDate "
         "kitteningBeforeMating futureKitteningDate negativeLiveBirths negativeStillbirths"},
    };
    // An empty expected string splits into an empty list, which is how a valid record is stated.
    for (const Case& c : cases)
        EXPECT_EQ(errorNames(validateBreedingRecord(c.record, kNow)), names(c.expected)) << c.what;
}
