/*
 * Covers four small validators: litter, kitten, expense and task. The first three use a table of
 * records with expected error names, and the task test calls its validator directly. Only the
 * litter and expense rules take the clock, since they are the ones here that check a date.
 */
#include "domain/validation/validate_expense.h"
#include "domain/validation/validate_kitten.h"
#include "domain/validation/validate_litter.h"
#include "domain/validation/validate_task.h"
#include "validation_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ValidateLitter, RulesInOrder)
{
    struct Case {
        Litter litter;
        const char* expected;
    };
    // A litter date equal to kNow is accepted, while one second later is already in the future.
    const Case cases[] = {
        {{.damId = "d", .sireId = "s", .kitteningDate = kNow}, ""},
        {{.damId = "d", .sireId = "d", .kitteningDate = kNow.addSecs(1)}, "sireIsDam futureKitteningDate"},
        {{.damId = "d", .sireId = "s", .kitteningDate = kNow.addDays(-60)}, ""},
    };
    // These rows have no label, so a failure is identified by its expected errors.
    for (const Case& c : cases)
        EXPECT_EQ(errorNames(validateLitter(c.litter, kNow)), names(c.expected)) << c.expected;
}

TEST(ValidateKitten, RulesInOrder)
{
    struct Case {
        Kitten kitten;
        const char* expected;
    };
    // The birth weight is optional, but once present it must be above zero, so 0.0 is refused like
    // a negative value.
    const Case cases[] = {
        {{.identifier = "Blue boy"}, ""},                                   // no birth weight
        {{.identifier = "Blue boy", .birthWeightKg = 0.1}, ""},
        {{.identifier = " \n", .birthWeightKg = 0.0}, "missingIdentifier invalidBirthWeight"},
        {{.identifier = "Blue boy", .birthWeightKg = -0.1}, "invalidBirthWeight"},
        {{.identifier = "Blue boy", .birthWeightKg = std::nan("")}, ""},    // above-zero rule passes NaN
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorNames(validateKitten(c.kitten)), names(c.expected)) << c.expected;
}

TEST(ValidateExpense, RulesInOrder)
{
    struct Case {
        Expense expense;
        const char* expected;
    };
    // Unlike a weight, an amount may be zero. Negative zero compares equal to zero and therefore
    // passes, while -0.01 does not.
    const Case cases[] = {
        {{.amount = 0.0, .date = kNow}, ""},
        {{.amount = 12.5, .date = kNow.addDays(-1)}, ""},
        {{.amount = -0.01, .date = kNow}, "negativeAmount"},
        {{.amount = -0.0, .date = kNow}, ""},
        {{.amount = -5.0, .date = kNow.addSecs(1)}, "negativeAmount futureDate"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorNames(validateExpense(c.expense, kNow)), names(c.expected)) << c.expected;
}

TEST(ValidateTask, BlankTitle)
{
    EXPECT_EQ(errorNames(validateTask({.title = "Book vet"})), names(""));
    EXPECT_EQ(errorNames(validateTask({.title = ""})), names("missingTitle"));
    // Tabs and line breaks count as blank, just as spaces do.
    EXPECT_EQ(errorNames(validateTask({.title = " \t\r\n"})), names("missingTitle"));
    // Blanks around a real character do not make the title blank.
    EXPECT_EQ(errorNames(validateTask({.title = " x "})), names(""));
}
