#include "services/pdf/pdf_font_metrics.h"
#include "services/pdf/wrap_text.h"

#include <gtest/gtest.h>

#include <ostream>

// Every character 5 pt wide at size 10, a space 2.5 pt; in the Central European
// encoding every character but the space is 10 pt wide.
static PdfFontMetrics evenMetrics()
{
    PdfFontMetrics::WidthTable narrow{};
    narrow.fill(500);
    narrow[' '] = 250;
    PdfFontMetrics::WidthTable wide{};
    wide.fill(1000);
    wide[' '] = 250;
    PdfFontMetrics::FaceWidths face{};
    face.fill(narrow);
    face[static_cast<int>(PdfEncoding::centralEuropean)] = wide;
    return PdfFontMetrics({face, face, face}, 900, -200);
}

// Text in WinAnsi, with the characters in capitals written in the Central European encoding.
static PdfEncodedText text(const QByteArray& bytes)
{
    PdfEncodedText out;
    for (char c : bytes) {
        const bool wide = c >= 'A' && c <= 'Z';
        out.append(static_cast<unsigned char>(wide ? c - 'A' + 'a' : c),
                   wide ? PdfEncoding::centralEuropean : PdfEncoding::winAnsi);
    }
    return out;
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
    QList<PdfEncodedText> expected;
    for (const QByteArray& line : c.expected)
        expected.append(text(line));
    EXPECT_EQ(wrapText(evenMetrics(), PdfFont::regular, 10, text(c.text), c.width), expected);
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
                    WrapCase{"keepsInnerDoubleSpaces", "a  |  b", 100, {"a  |  b"}},
                    // The same bytes are twice as wide in the other encoding: "aa BB" is 32.5.
                    WrapCase{"measuresEachCharacterInItsEncoding", "aa BB aa", 32.5, {"aa BB", "aa"}},
                    WrapCase{"otherEncodingBreaksSooner", "aa BB aa", 30, {"aa", "BB", "aa"}},
                    WrapCase{"longWordOfMixedEncodings", "aaBBBaa", 30, {"aaBB", "Baa"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });
