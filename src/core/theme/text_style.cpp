#include "core/theme/text_style.h"

QFont makeFont(const QString& family, qreal pixelSize, int weight, qreal letterSpacing)
{
    QFont font(family);
    font.setPointSizeF(pointsFromPixels(pixelSize));
    font.setWeight(static_cast<QFont::Weight>(weight));
    // Set even when zero: a font that leaves it open takes the spacing of the font it is
    // painted over (the application's body text), and would no longer match its measure.
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}
