/*
 * Checks encodePdfText from two sides: tables of cases pair known input with the bytes, characters
 * and run counts expected for it, and two loops sweep Helvetica's Latin letters and a wide range
 * of code points. The bytes are turned back into characters with libharu's own encoders, held in
 * one HaruTables that haru() builds on first use and the tests share read-only. A PdfEncodedText
 * carries an encoding for each byte, so decoding goes byte by byte with the encoder named at that
 * position.
 */
#include "european_names.h"

#include "services/pdf/pdf_encoded_text.h"

#include <hpdf.h>
#include <hpdf_encoder.h>
#include <hpdf_fontdef.h>

#include <QSet>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

// The PDF library's own view of its encodings and of Helvetica's glyphs, to read
// converted text back as a PDF reader would.
class HaruTables {
public:
    // Encoders and font definitions belong to the libharu document, so the raw pointers are valid
    // only while _doc lives. It is kept as a member for that reason, though no page is ever added
    // to it.
    HaruTables()
        : _doc(HPDF_New(nullptr, nullptr), HPDF_Free)
    {
        // The loop index is both the array slot and the PdfEncoding value, and unicode() indexes
        // the same way, so the enumerators must run from 0 without gaps up to pdfEncodingCount -
        // 1.
        for (int e = 0; e < pdfEncodingCount; ++e)
            _encoders[e] = HPDF_GetEncoder(_doc.get(), pdfEncodingName(PdfEncoding(e)));
        // attr is an untyped pointer whose real type depends on the kind of font; the cast holds
        // because Helvetica is one of the built-in Type 1 fonts.
        const auto* attributes =
            static_cast<const HPDF_Type1FontDefAttr_Rec*>(HPDF_GetFontDef(_doc.get(), "Helvetica")->attr);
        for (HPDF_UINT i = 0; i < attributes->widths_count; ++i)
            _glyphs.insert(attributes->widths[i].unicode);
    }

    char32_t unicode(PdfEncoding encoding, unsigned char byte) const
    {
        return HPDF_Encoder_GetUnicode(_encoders[int(encoding)], byte);
    }

    // Each byte yields one character, so replacements such as "?" and lost accents show up in the
    // result.
    QString printed(const PdfEncodedText& text) const
    {
        QString out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char32_t c = unicode(text.encodingAt(i), text.byteAt(i));
            out += QString::fromUcs4(&c, 1);
        }
        return out;
    }

    const QSet<char32_t>& glyphs() const { return _glyphs; }

private:
    std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> _doc;
    HPDF_Encoder _encoders[pdfEncodingCount] = {};
    QSet<char32_t> _glyphs;
};

const HaruTables& haru()
{
    static const HaruTables tables;
    return tables;
}

bool allWinAnsi(const PdfEncodedText& text)
{
    // Compares with an array of text.size() winAnsi bytes, so a wrong number of encodings fails as
    // well as a wrong encoding, and empty text passes.
    return text.encodings == QByteArray(text.size(), char(PdfEncoding::winAnsi));
}

} // namespace

// A case of a table prints and is named by its name.
template <class Case>
    requires requires(const Case& c) { c.name; }
// Google Test finds this by argument-dependent lookup, which works because the case structs also
// stand in the global namespace.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// Google Test wants each name once per suite and made of letters, digits and underscores, so a
// case name cannot hold spaces or hyphens.
template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

struct WinAnsiCase {
    const char* name;
    QString input;
    QByteArray expected;
};

// Text that WinAnsi covers is converted byte for byte as it always was.
class WinAnsiText : public testing::TestWithParam<WinAnsiCase> {};

TEST_P(WinAnsiText, ConvertsEachCharacterToItsWinAnsiByte)
{
    const PdfEncodedText text = encodePdfText(GetParam().input);
    // Hex text keeps a mismatch readable: é shows as e9 instead of a stray byte.
    EXPECT_EQ(text.bytes.toHex(' '), GetParam().expected.toHex(' '));
    EXPECT_TRUE(allWinAnsi(text));
}

// Expected literals are split where a hex digit follows an escape: without the break in "\xDF" "e"
// the compiler would read one escape, \xDFe. Of ế the circumflex survives as ê, \xEA, and the
// acute goes. In "b\r\nc" CR and LF each become a space, so two spaces stand before the c.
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
        WinAnsiCase{"icelandicAndDanish", QStringLiteral("Ðóþ Ærø Åse ýÝ"), QByteArray("\xD0\xF3\xFE \xC6r\xF8 \xC5se \xFD\xDD")},
        WinAnsiCase{"specialSpacesBecomeSpaces",
                    QStringLiteral("a\u00A0b\u2009c\u202Fd\u2003e\u3000f\tg"), QByteArray("a b c d e f g")},
        WinAnsiCase{"minusAndHyphensBecomeHyphenMinus", QStringLiteral("\u22125 \u2011 \u2010"),
                    QByteArray("-5 - -")},
        WinAnsiCase{"invisibleFormatCharactersDropped", QStringLiteral("Ki\u200Btty\u00AD\uFEFF\u2060"),
                    QByteArray("Kitty")},
        // Vietnamese letters keep the marks there are glyphs for.
        WinAnsiCase{"marksThereAreGlyphsForAreKept", QStringLiteral("ế ộ ǘ"), QByteArray("\xEA \xF4 \xFC")},
        WinAnsiCase{"strayCombiningAccentDropped", QString::fromUtf8("x\xCC\x81y"), QByteArray("xy")},
        WinAnsiCase{"cjk", QStringLiteral("小雪 cat"), QByteArray("?? cat")},
        // One question mark per character, not per UTF-16 unit; the variation selector vanishes.
        WinAnsiCase{"emoji", QStringLiteral("Luna 😺 ❤️"), QByteArray("Luna ? ?")},
        WinAnsiCase{"controlCharacters", QString::fromUtf8("a\x01" "b\x7F" "c\xC2\x85" "d"), QByteArray("a?b?c?d")},
        WinAnsiCase{"nulNeverReachesTheOutput", QString(QChar(u'\0')) + QStringLiteral("x"), QByteArray("?x")},
        WinAnsiCase{"lineBreaksBecomeSpaces", QStringLiteral("a\nb\r\nc"), QByteArray("a b  c")},
        WinAnsiCase{"empty", QString(), QByteArray()}),
    caseName<WinAnsiCase>);

// printed differs from input where a character has to be replaced; runs counts the stretches of
// consecutive bytes that share one encoding.
struct PrintedCase {
    const char* name;
    QString input;
    QString printed;
    int runs;
};

// What a PDF reader reads from the bytes and encodings, and in how many runs.
class PrintedText : public testing::TestWithParam<PrintedCase> {};

TEST_P(PrintedText, ReadsBackAsPrintedInFewRuns)
{
    const PdfEncodedText text = encodePdfText(GetParam().input);
    EXPECT_EQ(haru().printed(text), GetParam().printed);
    EXPECT_EQ(text.runs().size(), GetParam().runs);
    // One encoding per byte is what lets printed() look both up at the same index.
    EXPECT_EQ(text.encodings.size(), text.bytes.size());
}

// Plain ASCII costs no run of its own: the Ji of Jiří shares the run of ř. The é of Café does stay
// in WinAnsi, so Řeřich after it starts a second run, and Ěva Ğül Ůna takes three because Ğ
// interrupts the Czech letters. Greek μ is expected back as U+00B5, the micro sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintedText,
    testing::Values(
        PrintedCase{"czechInOneRun", QStringLiteral("Jiří Dvořák"), QStringLiteral("Jiří Dvořák"), 1},
        PrintedCase{"polishInOneRun", QStringLiteral("Łódź, Źdźbło"), QStringLiteral("Łódź, Źdźbło"), 1},
        PrintedCase{"hungarian", QStringLiteral("Őrség Űrhajós"), QStringLiteral("Őrség Űrhajós"), 1},
        PrintedCase{"croatian", QStringLiteral("Đurđa Čačić"), QStringLiteral("Đurđa Čačić"), 1},
        PrintedCase{"turkish", QStringLiteral("Ğüzel İpek Işıl Şirin"), QStringLiteral("Ğüzel İpek Işıl Şirin"), 1},
        PrintedCase{"latvian", QStringLiteral("Āris Ģederts Ķēniņš Ļauna"), QStringLiteral("Āris Ģederts Ķēniņš Ļauna"), 1},
        PrintedCase{"lithuanian", QStringLiteral("Ėglė Įžymioji Ūla Ųų"), QStringLiteral("Ėglė Įžymioji Ūla Ųų"), 1},
        PrintedCase{"romanianCedillas", QStringLiteral("Ştefan Ţăranu"), QStringLiteral("Ştefan Ţăranu"), 1},
        PrintedCase{"romanianCommaS", QStringLiteral("Ș ș"), QStringLiteral("Ș ș"), 1},
        // The library knows no glyph name of its own for t with comma below.
        PrintedCase{"romanianCommaT", QStringLiteral("Țară ț"), QStringLiteral("Ţară ţ"), 1},
        // WinAnsi text stays WinAnsi up to the first letter it lacks.
        PrintedCase{"westernThenCzech", QStringLiteral("Café Řeřich"), QStringLiteral("Café Řeřich"), 2},
        PrintedCase{"czechThenWestern", QStringLiteral("Řeřich Ærø"), QStringLiteral("Řeřich Ærø"), 2},
        PrintedCase{"turkishBetweenCzech", QStringLiteral("Ěva Ğül Ůna"), QStringLiteral("Ěva Ğül Ůna"), 3},
        PrintedCase{"maltese", QStringLiteral("Ħal Għargħur, Ċikku Ġużè"), QStringLiteral("Ħal Għargħur, Ċikku Ġużè"), 1},
        PrintedCase{"esperanto", QStringLiteral("Ĉiuĵaŭde ĝis Ŝanĥajo"), QStringLiteral("Ĉiuĵaŭde ĝis Ŝanĥajo"), 1},
        PrintedCase{"welsh", QStringLiteral("Gŵyl Ŷŵ ẁ ẃ ẅ ỳ"), QStringLiteral("Gŵyl Ŷŵ ẁ ẃ ẅ ỳ"), 1},
        PrintedCase{"greek", QStringLiteral("Γάτα Ωραία Μάρμαρο"), QStringLiteral("Γάτα Ωραία Μάρ\u00B5αρο"), 1},
        PrintedCase{"irishDottedLettersHaveNoGlyphName", QStringLiteral("Ḃ ḋ ṡ"), QStringLiteral("B d s"), 1},
        PrintedCase{"cyrillic", QStringLiteral("Барсик й Ёлка"), QStringLiteral("Барсик й Ёлка"), 1},
        // Letters no encoding holds keep what marks they can; other scripts become "?".
        PrintedCase{"mixedWithLettersNoEncodingHolds", QStringLiteral("Café Łódź ħ Ğ ŵ Ŧ ử Барсик שלום 小 😺"),
                    QStringLiteral("Café Łódź ħ Ğ ŵ T u Барсик ???? ? ?"), 5},
        PrintedCase{"decomposedCaron", QString::fromUtf8("Dvor\xCC\x8C\xC3\xA1k"), QStringLiteral("Dvořák"), 1},
        PrintedCase{"everyLetter", allEuropeanLetters(), allEuropeanLetters(), 5}),
    caseName<PrintedCase>);

TEST(PdfEncodedText, EveryLatinLetterOfHelveticaPrintsAsItself)
{
    for (const char32_t glyph : haru().glyphs()) {
        // libharu keeps 16-bit code points in this table, so the letter is a single QChar and
        // at(0) sees all of it.
        const QString letter = QString::fromUcs4(&glyph, 1);
        // The fi and fl ligatures are presentation forms, not letters typed.
        if (!letter.at(0).isLetter() || letter.at(0).script() != QChar::Script_Latin || glyph == 0xFB01 || glyph == 0xFB02)
            continue;
        EXPECT_EQ(haru().printed(encodePdfText(letter)), letter) << "U+" << std::hex << uint32_t(glyph);
    }
}

TEST(PdfEncodedText, EveryCodePointGivesPrintableBytes)
{
    // Covers U+0000 to U+2FFFF. Surrogates are left out because they are halves of a UTF-16 pair,
    // not characters. Text that converts to nothing, as invisible format characters do, passes
    // because the inner loop has no byte to check.
    for (char32_t c = 0; c < 0x30000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const PdfEncodedText text = encodePdfText(QString::fromUcs4(&c, 1));
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char32_t printed = haru().unicode(text.encodingAt(i), text.byteAt(i));
            // The byte must be 0x20 or more, and the character it decodes to must also avoid 0x7F
            // to 0x9F, the delete and C1 controls. ASSERT ends the sweep at the first failure,
            // where EXPECT could report thousands.
            ASSERT_TRUE(text.byteAt(i) >= 0x20 && printed >= 0x20 && !(printed >= 0x7F && printed < 0xA0))
                << "U+" << std::hex << uint32_t(c);
            // Readers find glyph and character by the name the encoding gives the byte.
            ASSERT_EQ(HPDF_GryphNameToUnicode(HPDF_UnicodeToGryphName(printed)), printed)
                << "U+" << std::hex << uint32_t(c);
            // The standard fonts draw WinAnsi: only glyphs Helvetica has.
            if (text.encodingAt(i) == PdfEncoding::winAnsi)
                ASSERT_TRUE(haru().glyphs().contains(printed)) << "U+" << std::hex << uint32_t(c);
        }
    }
}
