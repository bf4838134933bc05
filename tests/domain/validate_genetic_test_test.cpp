/*
 * Checks validateGeneticTest for blank names and for test dates in the future or before the cat
 * was born. The birth date is an argument of its own, and the birth rule applies only when both it
 * and the test date are known.
 */
#include "domain/validation/validate_genetic_test.h"
#include "validation_test_support.h"

#include <gtest/gtest.h>

TEST(ValidateGeneticTest, RulesInOrder)
{
    const QDateTime birth(QDate(2022, 3, 10), QTime(8, 0));
    struct Case {
        const char* what;
        GeneticTest test;
        std::optional<QDateTime> dateOfBirth;
        const char* expected;
    };
    // Passing std::nullopt as the date leaves the test undated, which turns off both date rules.
    const auto test = [](const char* gene, const char* trait, std::optional<QDateTime> date) {
        return GeneticTest{.id = "g1", .catId = "c1", .geneName = gene, .diseaseOrTraitName = trait, .testDate = date};
    };
    // In the last row the test is dated 16 June and the birth 17 June, with now at 15 June, so the
    // date is both in the future and before birth.
    const Case cases[] = {
        {"valid", test("PKD1", "Polycystic kidney disease", kNow.addDays(-3)), birth, ""},
        {"both names blank", test(" ", "\t", std::nullopt), birth, "missingGeneName missingDiseaseOrTraitName"},
        {"no test date: no date rule", test("PKD1", "PKD", std::nullopt), kNow.addYears(1), ""},
        {"future test date", test("PKD1", "PKD", kNow.addSecs(1)), birth, "futureTestDate"},
        {"before birth", test("PKD1", "PKD", birth.addDays(-1)), birth, "testDateBeforeSubjectBirth"},
        {"before birth, birth unknown", test("PKD1", "PKD", birth.addDays(-1)), std::nullopt, ""},
        {"all four", test("", "", kNow.addDays(1)), kNow.addDays(2),
         "missingGeneName missingDiseaseOrTraitName futureTestDate testDateBeforeSubjectBirth"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorNames(validateGeneticTest(c.test, c.dateOfBirth, kNow)), names(c.expected)) << c.what;
}
