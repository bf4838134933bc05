#include "services/pdf/pdf_font_metrics.h"
#include "services/pdf/wrap_text.h"

#include <gtest/gtest.h>

#include <ostream>

// Every character 5 pt wide at size 10, a space 2.5 pt.
static PdfFontMetrics evenMetrics()
{
    PdfFontMetrics::WidthTable table{};
    table.fill(500);
    table[' '] = 250;
    return PdfFontMetrics({table, table, table}, 900, -200);
}

struct WrapCase {
    const char* name;
    QByteArray text;
    double width;
    QList<QByteArray> expected;
};

void PrintTo(const WrapCase& c, std::ostream* out)
{
    *out << c.name;
}

class WrapText : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapText, BreaksIntoLines)
{
    const WrapCase& c = GetParam();
    EXPECT_EQ(wrapText(evenMetrics(), PdfFont::regular, 10, c.text, c.width), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapText,
    testing::Values(WrapCase{"fits", "ab cd", 100, {"ab cd"}},
                    // "ab cd" is 22.5 wide: exactly the limit.
                    WrapCase{"exactFit", "ab cd", 22.5, {"ab cd"}},
                    WrapCase{"breaksAtSpaces", "aa bb cc dd", 30, {"aa bb", "cc dd"}},
                    WrapCase{"dropsSpacesAtTheBreak", "aa    bb", 12, {"aa", "bb"}},
                    WrapCase{"longWordBrokenBetweenCharacters", "abcdefghij", 20, {"abcd", "efgh", "ij"}},
                    WrapCase{"longWordAfterShortOne", "a bcdefgh", 20, {"a", "bcde", "fgh"}},
                    WrapCase{"noRoomStillOneCharacterPerLine", "abc", 0, {"a", "b", "c"}},
                    WrapCase{"negativeWidth", "ab", -5, {"a", "b"}},
                    WrapCase{"empty", "", 50, {""}},
                    WrapCase{"onlySpaces", "    ", 50, {""}},
                    WrapCase{"keepsInnerDoubleSpaces", "a  |  b", 100, {"a  |  b"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });
