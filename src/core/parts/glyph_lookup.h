#pragma once

#include <QStringView>

#include <optional>

// Where the glyph of a Material icon name is: its code point, and whether it is drawn
// from the outlined font. "pets" is the filled glyph, "pets_outlined" the outlined one;
// names such as "favorite_border" are glyphs of the filled font in their own right.
struct GlyphCode {
    char32_t codepoint = 0;
    bool outlined = false;
};

std::optional<GlyphCode> lookupGlyph(QStringView name);
