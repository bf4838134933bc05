/*
 * Checks the text of amounts against a fixed table and again under several default locales. The
 * form is the same everywhere: sign, symbol, then digits grouped by commas with a point before the
 * decimals.
 */
#include "core/utils/format_currency.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(FormatCurrency, SymbolsDecimalsGroupingAndRounding)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* code;
        double amount;
        const char* expected;
    };
    // Yen has no decimals, so 1234.5 rounds to 1,235. The sign is decided after rounding: -0.4 yen
    // becomes a plain zero, whereas -0.125 dollars keeps its minus as -$0.13.
    const Case cases[] = {
        {"USD", 1234.5, "$1,234.50"},
        {"CHF", 1234.5, "CHF1,234.50"},
        {"JPY", 1234.4, "\u00A51,234"},
        {"JPY", 1234.5, "\u00A51,235"},
        {"JPY", -0.4, "\u00A50"},
        {"EUR", 0, "\u20AC0.00"},
        {"USD", -5, "-$5.00"},
        {"GBP", 1000000, "\u00A31,000,000.00"},
        {"CAD", 999.999, "$1,000.00"},                // rounding carries into the whole part
        {"AUD", 0.995, "$1.00"},                      // 0.99499... times 100 is the double 99.5
        {"NZD", 1.005, "$1.00"},                      // binary 1.00499...
        {"MXN", 0.125, "$0.13"},                      // an exact half goes away from zero
        {"USD", -0.125, "-$0.13"},
        {"USD", -0.0, "$0.00"},                       // no "-0"
        {"USD", -0.004, "$0.00"},
        {"USD", 123, "$123.00"},
        {"USD", 12345.67, "$12,345.67"},
        {"USD", 100000, "$100,000.00"},
        {"SEK", 1234.5, "kr1,234.50"},
        {"NOK", 1, "kr1.00"},
        {"DKK", -2.5, "-kr2.50"},
        {"XYZ", 7, "XYZ7.00"},                        // no short symbol of its own
        {"USD", 1e20, "$100,000,000,000,000,000,000.00"},
        {"USD", std::nan(""), "NaN"},
        {"EUR", inf, "\u20AC\u221E"},
        {"USD", -inf, "-$\u221E"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatCurrency(QString::fromLatin1(c.code), c.amount), QString::fromUtf8(c.expected))
            << c.code << " " << c.amount;
}

TEST(FormatCurrency, IgnoresTheInterfaceLocale)
{
    // A default QLocale copies the one in force. It is kept for the end because the default holds
    // for the whole process and would reach later tests.
    const QLocale previous;
    for (const char* name : {"de_DE", "fr_FR", "it_IT", "es_ES"}) {
        // These locales write a decimal comma, so any use of the default would show in the result.
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        EXPECT_EQ(formatCurrency("EUR", 1234.5), QString::fromUtf8("\u20AC1,234.50")) << name;
    }
    // Reached even after a mismatch, since EXPECT_EQ does not leave the test.
    QLocale::setDefault(previous);
}
