/*
 * Checks the text a weight in kilograms becomes in a chosen unit, with one table row for each rule
 * on rounding, dropped decimals, signs and values that are not finite.
 */
#include "core/utils/format_weight_kg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(FormatWeightKg, RoundsToOneDecimalAndDropsAWholeDecimal)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        WeightUnit unit;
        double kg;
        const char* expected;
    };
    // 4.25 is an exact tie and rounds away from zero to 4.3, as -4.25 does to -4.3. As a double,
    // 0.35 lies slightly below the tie, yet 0.4 is expected. -0.04 rounds to zero and must lose
    // its sign. 4.5 kg is about 9.92 lb, so it shows as 9.9.
    const Case cases[] = {
        {WeightUnit::kilograms, 4.25, "4.3 kg"},
        {WeightUnit::kilograms, 4.0, "4 kg"},
        {WeightUnit::kilograms, 4.96, "5 kg"},
        {WeightUnit::kilograms, 0.0, "0 kg"},
        {WeightUnit::kilograms, -0.04, "0 kg"},
        {WeightUnit::kilograms, -0.0, "0 kg"},
        {WeightUnit::kilograms, 0.05, "0.1 kg"},
        {WeightUnit::kilograms, 0.35, "0.4 kg"},
        {WeightUnit::kilograms, -0.05, "-0.1 kg"},
        {WeightUnit::kilograms, -4.25, "-4.3 kg"},
        {WeightUnit::kilograms, 12.34, "12.3 kg"},
        {WeightUnit::kilograms, 123456.7, "123456.7 kg"},   // no grouping
        {WeightUnit::pounds, 1.0, "2.2 lb"},
        {WeightUnit::pounds, 0.45359237, "1 lb"},
        {WeightUnit::pounds, 4.5, "9.9 lb"},
        {WeightUnit::pounds, 0.0, "0 lb"},
        {WeightUnit::kilograms, 1e17, "100000000000000000 kg"},
        {WeightUnit::kilograms, std::nan(""), "NaN kg"},
        {WeightUnit::pounds, inf, "\u221E lb"},
        {WeightUnit::kilograms, -inf, "-\u221E kg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatWeightKg(c.unit, c.kg), QString::fromUtf8(c.expected)) << c.kg;
}
