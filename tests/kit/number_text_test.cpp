/*
 * Checks that decimalText writes a double without an exponent and with enough digits for
 * parseStrictNumber to return exactly the same value.
 */
#include "core/utils/parse_strict_number.h"
#include "presentation/parts/number_text.h"

#include <gtest/gtest.h>

#include <limits>

TEST(DecimalText, PlainShortestDecimalsThatReadBackToTheSameNumber)
{
    struct Case {
        double value;
        const char* text;
    };
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the literal is already ...992
    // before it is formatted.
    const Case cases[] = {
        {4, "4.0"},
        {0, "0.0"},
        {4.2, "4.2"},
        {-2.5, "-2.5"},
        {100000, "100000.0"},
        {-100000, "-100000.0"},
        {1234567.5, "1234567.5"},
        {1e21, "1000000000000000000000.0"},
        {0.0001, "0.0001"},
        {0.00001234, "0.00001234"},
        {-0.0000001, "-0.0000001"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {9007199254740993.0, "9007199254740992.0"},
    };
    for (const Case& c : cases) {
        const QString text = decimalText(c.value);
        EXPECT_EQ(text.toStdString(), c.text);
        EXPECT_EQ(parseStrictNumber(text), c.value) << c.text;
    }
}

TEST(DecimalText, TheExtremesOfDoubleStayPlainAndExact)
{
    // The largest value, the smallest subnormal and the negated smallest normal number: their
    // usual short form has an exponent.
    for (const double value : {std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                               -std::numeric_limits<double>::min()}) {
        const QString text = decimalText(value);
        EXPECT_FALSE(text.contains(u'e') || text.contains(u'E')) << text.toStdString();
        EXPECT_EQ(parseStrictNumber(text), value) << text.toStdString();
    }
}
