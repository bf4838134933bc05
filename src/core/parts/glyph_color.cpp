/*
 * Picks a glyph's colour by trying its own colour, then two application palette roles, then black.
 */
#include "core/parts/glyph_color.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

bool usable(const QColor& color)
{
    return color.isValid() && color.alpha() > 0;
}

} // namespace

QColor resolveGlyphColor(const std::optional<QColor>& own, QIcon::Mode mode)
{
    // An own colour has only to be valid, so a fully transparent one is kept; palette colours must
    // also have some opacity.
    if (own && own->isValid()) {
        if (mode != QIcon::Disabled)
            return *own;
        QColor faded = *own;
        // Scales the existing opacity: 1.0 becomes 0.38 and 0.5 becomes 0.19.
        faded.setAlphaF(faded.alphaF() * 0.38f);
        return faded;
    }
    const QPalette palette = QGuiApplication::palette();
    const QPalette::ColorGroup group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
    const QColor ambient = palette.color(group, mode == QIcon::Selected ? QPalette::HighlightedText
                                                                        : QPalette::ButtonText);
    if (usable(ambient))
        return ambient;
    const QColor text = palette.color(group, QPalette::WindowText);
    if (usable(text))
        return text;
    return QColor(0xFF000000);
}
