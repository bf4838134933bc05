#include "core/theme/text_style.h"

QFont makeFont(const QString& family, qreal pixelSize, int weight, qreal letterSpacing)
{
    QFont font(family);
    font.setPointSizeF(pointsFromPixels(pixelSize));
    font.setWeight(static_cast<QFont::Weight>(weight));
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}
