#include "services/pdf/win_ansi_text.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <bit>
#include <iterator>

namespace {

constexpr char drop = 0;

struct Mapping {
    char32_t unicode;
    char byte; // 0 drops the character
};

// The one conversion table: every character that maps to something other than
// itself, sorted by code point. Printable ASCII and 0xA1..0xFF (but the soft
// hyphen) map to the byte of the same value; anything else becomes "?".
constexpr Mapping conversionTable[] = {
    {U'\t', ' '},
    {U'\n', ' '},
    {U'\r', ' '},
    {0x00A0, ' '},          // no-break space
    {0x00AD, drop},         // soft hyphen
    {0x0152, char(0x8C)},   // Œ
    {0x0153, char(0x9C)},   // œ
    {0x0160, char(0x8A)},   // Š
    {0x0161, char(0x9A)},   // š
    {0x0178, char(0x9F)},   // Ÿ
    {0x017D, char(0x8E)},   // Ž
    {0x017E, char(0x9E)},   // ž
    {0x0192, char(0x83)},   // ƒ
    {0x02C6, char(0x88)},   // ˆ
    {0x02DC, char(0x98)},   // ˜
    {0x1680, ' '},          // ogham space mark
    {0x2000, ' '}, {0x2001, ' '}, {0x2002, ' '}, {0x2003, ' '}, {0x2004, ' '},
    {0x2005, ' '}, {0x2006, ' '}, {0x2007, ' '}, {0x2008, ' '}, {0x2009, ' '},
    {0x200A, ' '},
    {0x200B, drop}, {0x200C, drop}, {0x200D, drop}, // zero-width space and joiners
    {0x2010, '-'},          // hyphen
    {0x2011, '-'},          // non-breaking hyphen
    {0x2013, char(0x96)},   // –
    {0x2014, char(0x97)},   // —
    {0x2018, char(0x91)},   // ‘
    {0x2019, char(0x92)},   // ’
    {0x201A, char(0x82)},   // ‚
    {0x201C, char(0x93)},   // “
    {0x201D, char(0x94)},   // ”
    {0x201E, char(0x84)},   // „
    {0x2020, char(0x86)},   // †
    {0x2021, char(0x87)},   // ‡
    {0x2022, char(0x95)},   // •
    {0x2026, char(0x85)},   // …
    {0x2028, ' '}, {0x2029, ' '}, // line and paragraph separators
    {0x202F, ' '},          // narrow no-break space
    {0x2030, char(0x89)},   // ‰
    {0x2039, char(0x8B)},   // ‹
    {0x203A, char(0x9B)},   // ›
    {0x205F, ' '},          // medium mathematical space
    {0x2060, drop},         // word joiner
    {0x20AC, char(0x80)},   // €
    {0x2122, char(0x99)},   // ™
    {0x2212, '-'},          // minus sign
    {0x3000, ' '},          // ideographic space
    {0xFE00, drop}, {0xFE01, drop}, {0xFE02, drop}, {0xFE03, drop}, // variation selectors
    {0xFE04, drop}, {0xFE05, drop}, {0xFE06, drop}, {0xFE07, drop},
    {0xFE08, drop}, {0xFE09, drop}, {0xFE0A, drop}, {0xFE0B, drop},
    {0xFE0C, drop}, {0xFE0D, drop}, {0xFE0E, drop}, {0xFE0F, drop},
    {0xFEFF, drop},         // byte-order mark
};

static_assert(std::is_sorted(std::begin(conversionTable), std::end(conversionTable),
                             [](const Mapping& a, const Mapping& b) { return a.unicode < b.unicode; }));

// Latin letters without a canonical decomposition, printed as the letter they are built on.
constexpr Mapping baseLetterTable[] = {
    {0x0110, 'D'}, // Đ
    {0x0111, 'd'}, // đ
    {0x0126, 'H'}, // Ħ
    {0x0127, 'h'}, // ħ
    {0x0131, 'i'}, // ı
    {0x0141, 'L'}, // Ł
    {0x0142, 'l'}, // ł
    {0x0166, 'T'}, // Ŧ
    {0x0167, 't'}, // ŧ
};

static_assert(std::is_sorted(std::begin(baseLetterTable), std::end(baseLetterTable),
                             [](const Mapping& a, const Mapping& b) { return a.unicode < b.unicode; }));

enum class Outcome { byte, dropped, missing };

struct Encoded {
    Outcome outcome;
    char byte = 0;
};

const Mapping* findIn(const Mapping* begin, const Mapping* end, char32_t c)
{
    const Mapping* found =
        std::lower_bound(begin, end, c, [](const Mapping& m, char32_t value) { return m.unicode < value; });
    return found != end && found->unicode == c ? found : nullptr;
}

// The character's own byte, if the encoding has it.
Encoded encodeDirectly(char32_t c)
{
    if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA1 && c <= 0xFF && c != 0xAD))
        return {Outcome::byte, char(c)};
    if (const Mapping* found = findIn(std::begin(conversionTable), std::end(conversionTable), c))
        return found->byte == drop ? Encoded{Outcome::dropped} : Encoded{Outcome::byte, found->byte};
    return {Outcome::missing};
}

// Accents and other marks that sit on a Latin letter.
bool isCombiningDiacritic(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// A letter the encoding lacks: the same letter with as many of its marks as the encoding
// has ("ế" gives "ê", "ộ" gives "ô", "ř" gives "r"), else the letter it is built on
// ("Ł" gives "L").
Encoded encodeByBaseLetter(char32_t c)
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
        for (const uint subset : subsets) {
            QString candidate = QString::fromUcs4(reinterpret_cast<const char32_t*>(parts.constData()), 1);
            for (int m = 0; m < marks; ++m) {
                if (subset & (1u << m))
                    candidate += QString::fromUcs4(reinterpret_cast<const char32_t*>(parts.constData()) + m + 1, 1);
            }
            const QList<uint> composed = candidate.normalized(QString::NormalizationForm_C).toUcs4();
            if (composed.size() != 1)
                continue;
            if (const Encoded encoded = encodeDirectly(composed.first()); encoded.outcome == Outcome::byte)
                return encoded;
        }
        c = parts.first();
    }
    if (const Mapping* found = findIn(std::begin(baseLetterTable), std::end(baseLetterTable), c))
        return {Outcome::byte, found->byte};
    if (isCombiningDiacritic(c))
        return {Outcome::dropped};
    return {Outcome::missing};
}

} // namespace

QByteArray toWinAnsi(const QString& text)
{
    const QString normalized = text.normalized(QString::NormalizationForm_C);
    QByteArray out;
    out.reserve(normalized.size());
    for (char32_t c : normalized.toUcs4()) {
        Encoded encoded = encodeDirectly(c);
        if (encoded.outcome == Outcome::missing)
            encoded = encodeByBaseLetter(c);
        switch (encoded.outcome) {
        case Outcome::byte:
            out.append(encoded.byte);
            break;
        case Outcome::dropped:
            break;
        case Outcome::missing:
            out.append('?');
            break;
        }
    }
    return out;
}
