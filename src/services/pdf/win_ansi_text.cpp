#include "services/pdf/win_ansi_text.h"

#include <QList>
#include <QStringView>

#include <algorithm>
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

} // namespace

QByteArray toWinAnsi(const QString& text)
{
    const QString normalized = text.normalized(QString::NormalizationForm_C);
    QByteArray out;
    out.reserve(normalized.size());
    for (char32_t c : normalized.toUcs4()) {
        if (c >= 0x20 && c <= 0x7E) {
            out.append(char(c));
            continue;
        }
        if (c >= 0xA1 && c <= 0xFF && c != 0xAD) {
            out.append(char(c));
            continue;
        }
        const auto found = std::lower_bound(std::begin(conversionTable), std::end(conversionTable), c,
                                            [](const Mapping& m, char32_t value) { return m.unicode < value; });
        if (found == std::end(conversionTable) || found->unicode != c)
            out.append('?');
        else if (found->byte != drop)
            out.append(found->byte);
    }
    return out;
}
