/*
 * Checks how a language and a count select one of a text's plural forms, and how the count is then
 * written in place of {count}. A parameterised suite runs one table over five languages with plain
 * digits, and single tests add the compact style and the two number formatters on their own. The
 * PluralForms constants are shared and never changed; the cases refer to them by pointer.
 */
#include "l10n/count_format.h"
#include "l10n/plural.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

// The one form has no {count}, so a result of "one" can only mean that this form was chosen. With
// zero left out, a count of 0 falls to the rule of the language.
const PluralForms oneOther{.one = u"one"_s, .other = u"{count} other"_s};
const PluralForms zeroOneOther{.zero = u"zero"_s, .one = u"one"_s, .other = u"{count} other"_s};
const PluralForms otherOnly{.other = u"{count} other"_s};

struct PluralCase {
    const char* language;
    int count;
    // Points at one of the constants above. They live as long as the program, so the pointer stays
    // valid wherever GoogleTest copies the case.
    const PluralForms* forms;
    const char* expected;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// PluralCase. Without it a failing parameter would be shown as raw bytes.
void PrintTo(const PluralCase& c, std::ostream* out)
{
    *out << c.language << " " << c.count;
}

class PluralTextTest : public ::testing::TestWithParam<PluralCase> {};

} // namespace

TEST_P(PluralTextTest, PicksTheForm)
{
    const PluralCase& c = GetParam();
    EXPECT_EQ(pluralText(QString::fromLatin1(c.language), c.count, CountStyle::plain, *c.forms),
              QString::fromUtf8(c.expected))
        << c.language << " " << c.count;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PluralTextTest,
    ::testing::Values(
        // An exact zero form wins in every language, French included.
        PluralCase{"de", 0, &zeroOneOther, "zero"}, PluralCase{"en", 0, &zeroOneOther, "zero"},
        PluralCase{"es", 0, &zeroOneOther, "zero"}, PluralCase{"fr", 0, &zeroOneOther, "zero"},
        PluralCase{"it", 0, &zeroOneOther, "zero"},
        // Without a zero form, 0 is "one" in French only.
        PluralCase{"de", 0, &oneOther, "0 other"}, PluralCase{"en", 0, &oneOther, "0 other"},
        PluralCase{"es", 0, &oneOther, "0 other"}, PluralCase{"fr", 0, &oneOther, "one"},
        PluralCase{"it", 0, &oneOther, "0 other"},
        // 1 is the one form everywhere; 2 and 21 the other form everywhere.
        PluralCase{"de", 1, &oneOther, "one"}, PluralCase{"en", 1, &oneOther, "one"},
        PluralCase{"es", 1, &oneOther, "one"}, PluralCase{"fr", 1, &oneOther, "one"},
        PluralCase{"it", 1, &oneOther, "one"}, PluralCase{"de", 2, &oneOther, "2 other"},
        PluralCase{"en", 21, &oneOther, "21 other"}, PluralCase{"es", 2, &oneOther, "2 other"},
        PluralCase{"fr", 2, &oneOther, "2 other"}, PluralCase{"it", 21, &oneOther, "21 other"},
        // French "many" (a million) still takes the other form.
        PluralCase{"fr", 1000000, &oneOther, "1000000 other"},
        // A text without a one form writes 1 with its other form.
        PluralCase{"en", 1, &otherOnly, "1 other"}, PluralCase{"fr", 0, &otherOnly, "0 other"}),
    [](const ::testing::TestParamInfo<PluralCase>& info) {
        // Test names must be unique within the suite and made of letters, digits and underscores.
        // Language and count alone repeat, as "de" with 0 occurs both with and without a zero
        // form, so the index is added: the first row is named "de_0_0".
        return std::string(info.param.language) + "_" + std::to_string(info.param.count) + "_"
            + std::to_string(info.index);
    });

TEST(PluralText, OneFormMayCarryTheCount)
{
    const PluralForms forms{.one = u"{count} an"_s, .other = u"{count} ans"_s};
    // French treats 0 as singular, which gives "0 an" instead of "0 ans". The number still appears
    // because the one form carries {count} here.
    EXPECT_EQ(pluralText(u"fr"_s, 0, CountStyle::compact, forms), u"0 an"_s);
    EXPECT_EQ(pluralText(u"fr"_s, 1, CountStyle::compact, forms), u"1 an"_s);
    EXPECT_EQ(pluralText(u"fr"_s, 2, CountStyle::compact, forms), u"2 ans"_s);
}

TEST(PluralText, CountStyleDecidesHowLargeCountsAreWritten)
{
    // The style changes only the digits: 1500 is written "1.5K" or "1500", but the other form is
    // chosen both times.
    EXPECT_EQ(pluralText(u"en"_s, 1500, CountStyle::compact, oneOther), u"1.5K other"_s);
    EXPECT_EQ(pluralText(u"en"_s, 1500, CountStyle::plain, oneOther), u"1500 other"_s);
}

TEST(CountFormat, BelowAThousandCompactCountsArePlainDigitsInEveryLanguage)
{
    for (const auto* language : {"de", "en", "es", "fr", "it"}) {
        for (int count : {0, 7, 999})
            EXPECT_EQ(compactCount(QString::fromLatin1(language), count), QString::number(count)) << language;
    }
}

TEST(CountFormat, EnglishThousandsTakeAKSuffix)
{
    EXPECT_EQ(compactCount(u"en"_s, 1000), u"1K"_s);
    EXPECT_EQ(compactCount(u"en"_s, 1500), u"1.5K"_s);
    // The decimal is kept after a single leading digit ("1.5K") and dropped after two, so 12345
    // does not become "12.3K".
    EXPECT_EQ(compactCount(u"en"_s, 12345), u"12K"_s);
}

TEST(CountFormat, PlainCountsNeverGroupDigits)
{
    EXPECT_EQ(plainCount(1234), u"1234"_s);
    EXPECT_EQ(plainCount(1234567), u"1234567"_s);
    EXPECT_EQ(plainCount(-5), u"-5"_s);
}
