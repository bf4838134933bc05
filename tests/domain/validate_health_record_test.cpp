/*
 * Checks validateHealthRecord on its date, weight and duration. As with genetic tests, the birth
 * date comes in separately and may be unknown, in which case even a very old record passes.
 */
#include "domain/validation/validate_health_record.h"
#include "validation_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ValidateHealthRecord, RulesInOrder)
{
    const QDateTime birth(QDate(2022, 3, 10), QTime(8, 0));
    struct Case {
        const char* what;
        HealthRecord record;
        std::optional<QDateTime> dateOfBirth;
        const char* expected;
    };
    // Weight and duration are absent unless given. A row that needs only a duration passes {} as
    // the weight to skip it.
    const auto rec = [](QDateTime date, std::optional<double> weight = {}, std::optional<int> days = {}) {
        return HealthRecord{.id = "h1", .catId = "c1", .date = date, .durationDays = days, .weightKg = weight};
    };
    // The lower bounds differ: a weight of 0 is refused, although its error is called
    // negativeWeight, while a duration of 0 is accepted. In the row where all fail, 16 June is
    // after now and before the birth on 17 June.
    const Case cases[] = {
        {"valid", rec(kNow.addDays(-1)), birth, ""},
        {"all fail", rec(kNow.addDays(1), 0.0, -1), kNow.addDays(2),
         "futureDate dateBeforeSubjectBirth negativeWeight invalidDuration"},
        {"dated now", rec(kNow), birth, ""},
        {"a second ahead", rec(kNow.addSecs(1)), birth, "futureDate"},
        {"before birth", rec(birth.addSecs(-1)), birth, "dateBeforeSubjectBirth"},
        {"at birth", rec(birth), birth, ""},
        {"before birth, birth unknown", rec(birth.addYears(-5)), std::nullopt, ""},
        {"weight 0", rec(kNow, 0.0), birth, "negativeWeight"},
        {"weight negative", rec(kNow, -1.5), birth, "negativeWeight"},
        {"weight NaN passes the above-zero rule", rec(kNow, std::nan("")), birth, ""},
        {"weight 4.2", rec(kNow, 4.2), birth, ""},
        {"duration 0", rec(kNow, {}, 0), birth, ""},
        {"duration -1", rec(kNow, {}, -1), birth, "invalidDuration"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorNames(validateHealthRecord(c.record, c.dateOfBirth, kNow)), names(c.expected)) << c.what;
}
