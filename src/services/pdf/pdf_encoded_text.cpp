#include "services/pdf/pdf_encoded_text.h"

#include "services/pdf/pdf_font_tables.h"

#include <algorithm>
#include <bit>
#include <iterator>

void PdfEncodedText::append(unsigned char byte, PdfEncoding encoding)
{
    bytes.append(char(byte));
    encodings.append(char(encoding));
}

PdfEncodedText PdfEncodedText::mid(qsizetype from, qsizetype length) const
{
    return {bytes.mid(from, length), encodings.mid(from, length)};
}

QList<PdfEncodedText::Run> PdfEncodedText::runs() const
{
    QList<Run> runs;
    for (qsizetype i = 0; i < size(); ++i) {
        if (runs.isEmpty() || runs.last().encoding != encodingAt(i))
            runs.append({encodingAt(i), QByteArray()});
        runs.last().bytes.append(bytes[i]);
    }
    return runs;
}

namespace {

constexpr char32_t drop = 0;

struct Mapping {
    char32_t unicode;
    char32_t printed; // 0 drops the character
};

// Characters printed as another one, sorted by code point.
constexpr Mapping substitutes[] = {
    {U'\t', U' '},
    {U'\n', U' '},
    {U'\r', U' '},
    {0x00A0, U' '},         // no-break space
    {0x00AD, drop},         // soft hyphen
    // T and t with comma below: the library names their glyphs as those of the letters
    // with cedilla, so readers find no glyph for them.
    {0x021A, 0x0162},
    {0x021B, 0x0163},
    {0x03BC, 0x00B5},       // Greek mu: the library names it as the micro sign, which looks the same
    {0x1680, U' '},         // ogham space mark
    {0x2000, U' '}, {0x2001, U' '}, {0x2002, U' '}, {0x2003, U' '}, {0x2004, U' '},
    {0x2005, U' '}, {0x2006, U' '}, {0x2007, U' '}, {0x2008, U' '}, {0x2009, U' '},
    {0x200A, U' '},
    {0x200B, drop}, {0x200C, drop}, {0x200D, drop}, // zero-width space and joiners
    {0x2010, U'-'},         // hyphen
    {0x2011, U'-'},         // non-breaking hyphen
    {0x2028, U' '}, {0x2029, U' '}, // line and paragraph separators
    {0x202F, U' '},         // narrow no-break space
    {0x205F, U' '},         // medium mathematical space
    {0x2060, drop},         // word joiner
    {0x2212, U'-'},         // minus sign
    {0x3000, U' '},         // ideographic space
    {0xFE00, drop}, {0xFE01, drop}, {0xFE02, drop}, {0xFE03, drop}, // variation selectors
    {0xFE04, drop}, {0xFE05, drop}, {0xFE06, drop}, {0xFE07, drop},
    {0xFE08, drop}, {0xFE09, drop}, {0xFE0A, drop}, {0xFE0B, drop},
    {0xFE0C, drop}, {0xFE0D, drop}, {0xFE0E, drop}, {0xFE0F, drop},
    {0xFEFF, drop},         // byte-order mark
};

// Latin letters without a canonical decomposition, printed as the letter they are
// built on where no encoding at hand has them.
constexpr Mapping baseLetters[] = {
    {0x0110, U'D'}, // Đ
    {0x0111, U'd'}, // đ
    {0x0126, U'H'}, // Ħ
    {0x0127, U'h'}, // ħ
    {0x0131, U'i'}, // ı
    {0x0141, U'L'}, // Ł
    {0x0142, U'l'}, // ł
    {0x0166, U'T'}, // Ŧ
    {0x0167, U't'}, // ŧ
};

constexpr auto byCodePoint = [](const Mapping& a, const Mapping& b) { return a.unicode < b.unicode; };
static_assert(std::is_sorted(std::begin(substitutes), std::end(substitutes), byCodePoint));
static_assert(std::is_sorted(std::begin(baseLetters), std::end(baseLetters), byCodePoint));

template <size_t N>
const Mapping* findIn(const Mapping (&table)[N], char32_t c)
{
    const Mapping* found = std::lower_bound(std::begin(table), std::end(table), c,
                                            [](const Mapping& m, char32_t value) { return m.unicode < value; });
    return found != std::end(table) && found->unicode == c ? found : nullptr;
}

constexpr unsigned allEncodings = (1u << pdfEncodingCount) - 1;

constexpr unsigned bit(int encoding)
{
    return 1u << encoding;
}

// One character: its byte in each of the encodings in mask.
struct Glyph {
    std::array<unsigned char, pdfEncodingCount> bytes{};
    unsigned mask = 0;
    bool dropped = false;
};

Glyph lookUp(char32_t c, unsigned allowed)
{
    const auto& table = pdfFontTables().bytes;
    const auto found = table.constFind(c);
    Glyph glyph;
    if (found == table.constEnd())
        return glyph;
    for (int e = 0; e < pdfEncodingCount; ++e) {
        if ((allowed & bit(e)) && found.value()[e] != 0) {
            glyph.bytes[e] = found.value()[e];
            glyph.mask |= bit(e);
        }
    }
    return glyph;
}

// Accents and other marks that sit on a Latin letter.
bool isCombiningDiacritic(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// A letter the allowed encodings lack: the same letter with as many of its marks as
// they have ("ế" gives "ê", "ř" gives "r" in WinAnsi), else the letter it is built on.
Glyph substituteFor(char32_t c, unsigned allowed)
{
    const QList<uint> parts = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D).toUcs4();
    const bool decomposes = parts.size() > 1 && parts.size() <= 5 &&
                            std::all_of(parts.begin() + 1, parts.end(), [](uint m) { return isCombiningDiacritic(m); });
    if (decomposes) {
        // Subsets of the marks, the most marks first; bit i keeps mark i.
        const int marks = int(parts.size()) - 1;
        QList<uint> subsets;
        for (uint subset = 0; subset < (1u << marks); ++subset)
            subsets.append(subset);
        std::stable_sort(subsets.begin(), subsets.end(),
                         [](uint a, uint b) { return std::popcount(a) > std::popcount(b); });
        const auto* units = reinterpret_cast<const char32_t*>(parts.constData());
        for (const uint subset : subsets) {
            QString candidate = QString::fromUcs4(units, 1);
            for (int m = 0; m < marks; ++m) {
                if (subset & (1u << m))
                    candidate += QString::fromUcs4(units + m + 1, 1);
            }
            const QList<uint> composed = candidate.normalized(QString::NormalizationForm_C).toUcs4();
            if (composed.size() != 1)
                continue;
            if (const Glyph glyph = lookUp(composed.first(), allowed); glyph.mask != 0)
                return glyph;
        }
        c = parts.first();
    }
    if (const Mapping* base = findIn(baseLetters, c))
        return lookUp(base->printed, allowed);
    if (isCombiningDiacritic(c))
        return {{}, 0, true};
    return lookUp(U'?', allowed);
}

QList<Glyph> glyphsOf(const QString& text, unsigned allowed)
{
    const QString normalized = text.normalized(QString::NormalizationForm_C);
    QList<Glyph> glyphs;
    glyphs.reserve(normalized.size());
    for (char32_t c : normalized.toUcs4()) {
        if (const Mapping* substitute = findIn(substitutes, c)) {
            if (substitute->printed == drop)
                continue;
            c = substitute->printed;
        }
        Glyph glyph = lookUp(c, allowed);
        if (glyph.mask == 0)
            glyph = substituteFor(c, allowed);
        if (!glyph.dropped)
            glyphs.append(glyph);
    }
    return glyphs;
}

bool isSpace(const Glyph& glyph)
{
    return glyph.bytes[0] == ' ';
}

// Whether the encoding holds every glyph of [from, to).
bool holds(const QList<Glyph>& glyphs, qsizetype from, qsizetype to, int encoding)
{
    return std::all_of(glyphs.begin() + from, glyphs.begin() + to,
                       [encoding](const Glyph& glyph) { return (glyph.mask & bit(encoding)) != 0; });
}

// The encoding of glyphs[from] that holds the longest stretch of glyphs from there;
// the first in order on a tie.
int longestEncodingFrom(const QList<Glyph>& glyphs, qsizetype from)
{
    int best = 0;
    qsizetype bestLength = -1;
    for (int e = 0; e < pdfEncodingCount; ++e) {
        if (!(glyphs[from].mask & bit(e)))
            continue;
        qsizetype end = from;
        while (end < glyphs.size() && (glyphs[end].mask & bit(e)))
            ++end;
        if (end - from > bestLength) {
            best = e;
            bestLength = end - from;
        }
    }
    return best;
}

} // namespace

PdfEncodedText encodePdfText(const QString& text)
{
    const QList<Glyph> glyphs = glyphsOf(text, allEncodings);
    PdfEncodedText out;
    constexpr int winAnsi = static_cast<int>(PdfEncoding::winAnsi);
    int current = winAnsi;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // A word is drawn in one font where one encoding holds it: the current one,
        // else WinAnsi, else the one holding the most from there on.
        if (!isSpace(glyphs[i]) && (i == 0 || isSpace(glyphs[i - 1]))) {
            qsizetype end = i;
            while (end < glyphs.size() && !isSpace(glyphs[end]))
                ++end;
            if (!holds(glyphs, i, end, current))
                current = holds(glyphs, i, end, winAnsi) ? winAnsi : longestEncodingFrom(glyphs, i);
        }
        if (!(glyphs[i].mask & bit(current)))
            current = longestEncodingFrom(glyphs, i);
        out.append(glyphs[i].bytes[current], PdfEncoding(current));
    }
    return out;
}

QString PdfEncodedText::printed() const
{
    const auto& characters = pdfFontTables().characters;
    QString out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out += QChar(characters[static_cast<int>(encodingAt(i))][byteAt(i)]);
    return out;
}
