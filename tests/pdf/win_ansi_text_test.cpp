/*
 * Checks how toWinAnsi turns a QString into WinAnsi bytes, in two ways. A table of named cases
 * pins exact output for accents, punctuation, spaces, invisible characters and letters the
 * encoding lacks. A sweep over a wide range of code points then checks just one promise, that no
 * output byte is a control code or an unassigned value. A new conversion rule therefore needs a
 * row in the table, since the sweep would also accept a wrong but printable byte.
 */
#include "services/pdf/win_ansi_text.h"

#include <gtest/gtest.h>

#include <ostream>

struct WinAnsiCase {
    // Becomes the end of the test's name unchanged, so it must be unique in the table and hold
    // just letters, digits and underscores.
    const char* name;
    QString input;
    QByteArray expected;
};

// Found by googletest through the type of its argument, so it has to stay in the namespace of
// WinAnsiCase. With it a failure shows the case's name and not a dump of the struct.
void PrintTo(const WinAnsiCase& c, std::ostream* out)
{
    *out << c.name;
}

class WinAnsiText : public testing::TestWithParam<WinAnsiCase> {};

TEST_P(WinAnsiText, ConvertsEachCharacterToItsByte)
{
    // Compared as spaced hex, so that a failure shows byte values such as "e9 74 e9", whatever
    // encoding the terminal uses.
    EXPECT_EQ(toWinAnsi(GetParam().input).toHex(' '), GetParam().expected.toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WinAnsiText,
    testing::Values(
        WinAnsiCase{"ascii", QStringLiteral("Maine Coon #12 (A/B)"), QByteArray("Maine Coon #12 (A/B)")},
        WinAnsiCase{"latin1Letters", QStringLiteral("Größe àéîõü ñ ç ß"),
                    QByteArray("Gr\xF6\xDF" "e \xE0\xE9\xEE\xF5\xFC \xF1 \xE7 \xDF")},
        // e + combining acute, a + combining grave: composed before conversion.
        WinAnsiCase{"decomposedAccents", QString::fromUtf8("e\xCC\x81t\xC3\xA9 a\xCC\x80"),
                    QByteArray("\xE9t\xE9 \xE0")},
        WinAnsiCase{"typographicMarks", QStringLiteral("– — ’ ‘ “ ” „ « » … € © ™ •"),
                    QByteArray("\x96 \x97 \x92 \x91 \x93 \x94 \x84 \xAB \xBB \x85 \x80 \xA9 \x99 \x95")},
        WinAnsiCase{"lettersOfTheUpperBlock", QStringLiteral("ŠšŽžŒœŸƒ"), QByteArray("\x8A\x9A\x8E\x9E\x8C\x9C\x9F\x83")},
        WinAnsiCase{"specialSpacesBecomeSpaces",
                    QStringLiteral("a\u00A0b\u2009c\u202Fd\u2003e\u3000f\tg"), QByteArray("a b c d e f g")},
        WinAnsiCase{"minusAndHyphensBecomeHyphenMinus", QStringLiteral("\u22125 \u2011 \u2010"),
                    QByteArray("-5 - -")},
        WinAnsiCase{"invisibleFormatCharactersDropped", QStringLiteral("Ki\u200Btty\u00AD\uFEFF\u2060"),
                    QByteArray("Kitty")},
        // Latin letters the encoding lacks print as their base letters, keeping the
        // marks it has.
        WinAnsiCase{"caronAndOtherMarksDropped", QStringLiteral("Dvořák Čech Őrség ő ň ġ ą"),
                    QByteArray("Dvor\xE1k Cech Ors\xE9g o n g a")},
        WinAnsiCase{"decomposedLetterOutsideTheEncoding", QString::fromUtf8("Dvor\xCC\x8C\xC3\xA1k"),
                    QByteArray("Dvor\xE1k")},
        WinAnsiCase{"marksTheEncodingHasAreKept", QStringLiteral("ế ộ ǘ"), QByteArray("\xEA \xF4 \xFC")},
        WinAnsiCase{"lettersWithoutADecomposition", QStringLiteral("Łatka łza Đurić đak ıspanak Ħal ħ Ŧ ŧ"),
                    QByteArray("Latka lza Duric dak ispanak Hal h T t")},
        WinAnsiCase{"strayCombiningAccentDropped", QString::fromUtf8("x\xCC\x81y"), QByteArray("xy")},
        WinAnsiCase{"cyrillic", QStringLiteral("Барсик"), QByteArray("??????")},
        WinAnsiCase{"cyrillicWithAMarkHasNoLatinBase", QStringLiteral("й"), QByteArray("?")},
        WinAnsiCase{"cjk", QStringLiteral("小雪 cat"), QByteArray("?? cat")},
        // One question mark per character, not per UTF-16 unit; the variation selector vanishes.
        WinAnsiCase{"emoji", QStringLiteral("Luna 😺 ❤️"), QByteArray("Luna ? ?")},
        WinAnsiCase{"controlCharacters", QString::fromUtf8("a\x01" "b\x7F" "c\xC2\x85" "d"), QByteArray("a?b?c?d")},
        WinAnsiCase{"nulNeverReachesTheOutput", QString(QChar(u'\0')) + QStringLiteral("x"), QByteArray("?x")},
        WinAnsiCase{"lineBreaksBecomeSpaces", QStringLiteral("a\nb\r\nc"), QByteArray("a b  c")},
        WinAnsiCase{"empty", QString(), QByteArray()}),
    [](const testing::TestParamInfo<WinAnsiCase>& info) { return std::string(info.param.name); });

TEST(WinAnsiTextAll, EveryCodePointGivesOnlyPrintableBytes)
{
    const QByteArray unused("\x81\x8D\x8F\x90\x9D");
    // Covers planes 0 to 2, which takes in the basic plane, emoji and the rarer CJK characters.
    for (char32_t c = 0; c < 0x30000; ++c) {
        // Surrogates are halves of a UTF-16 pair and not characters, so they can't be passed on as
        // single code points.
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        // A character that is dropped gives no bytes, so this loop doesn't run and the character
        // passes.
        for (char byte : toWinAnsi(QString::fromUcs4(&c, 1))) {
            // Where char is signed, a byte such as 0xE9 would be negative and fail the comparison
            // with 0x20.
            const auto b = static_cast<unsigned char>(byte);
            // ASSERT ends the test at the first bad code point, so a broken range doesn't print
            // thousands of failures.
            ASSERT_TRUE(b >= 0x20 && b != 0x7F && !unused.contains(byte)) << "U+" << std::hex << uint32_t(c);
        }
    }
}
