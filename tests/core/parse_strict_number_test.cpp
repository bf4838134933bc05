/*
 * Pins down which texts parseStrictNumber reads, with one table of accepted and one of refused
 * texts. A number has an optional sign, digits, an optional fraction with digits on both sides of
 * the point and an optional exponent; whitespace around it is allowed. Other text gives nullopt,
 * not the part that could be read.
 */
#include "core/utils/parse_strict_number.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>

TEST(ParseStrictNumber, ReadsPlainDecimalNumbers)
{
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"0", 0.0},
        {"4", 4.0},
        {"4.25", 4.25},
        {"-4.25", -4.25},
        {"+4.25", 4.25},
        {"007", 7.0},
        {"1e3", 1000.0},
        {"1E3", 1000.0},
        {"2.5e-3", 0.0025},
        {"2.5E+2", 250.0},
        {"-0", -0.0},
        {"  12.5\t", 12.5},
        {"\n3\n", 3.0},
        {"1234567.891", 1234567.891},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"0.1", 0.1},
    };
    for (const Case& c : cases) {
        const auto value = parseStrictNumber(QString::fromUtf8(c.text));
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.expected) << c.text;
    }
    // -0.0 equals 0.0, so the "-0" row above cannot notice a lost sign; signbit can.
    EXPECT_TRUE(std::signbit(*parseStrictNumber(u"-0")));
}

TEST(ParseStrictNumber, RefusesEverythingElse)
{
    // 1e999 is too large for a double and 1e-999 too small, so both are refused although their
    // form is valid.
    const char* cases[] = {
        "", "   ", "nan", "NaN", "-nan", "inf", "-inf", "Infinity", "0x1A", "0x1p3", "1e999", "-1e999",
        "1e-999", "1,5", "1,000", "1.000,5", ".5", "5.", "-.5", "+", "-", "--1", "+-1", "1e", "1e+", "e5",
        "1.2.3", "12abc", "abc", "1 000", "4 kg", "$5", "\xD9\xA3",   // ARABIC-INDIC DIGIT THREE
        "\xEF\xBC\x95",                                                 // FULLWIDTH DIGIT FIVE
        "1_000", "1e5.5", "0b101",
    };
    for (const char* text : cases)
        EXPECT_EQ(parseStrictNumber(QString::fromUtf8(text)), std::nullopt) << text;
}
