/*
 * Builds the whole type scale in one colour, with a helper that makes each font and stores its
 * pixel size and line height beside it.
 */
#include "core/theme/text_theme.h"

#include "core/theme/app_fonts.h"

namespace {

TextStyle style(const QString& family, qreal size, qreal lineHeight, int weight, qreal letterSpacing,
                const QColor& color)
{
    return TextStyle{makeFont(family, size, weight, letterSpacing), size, lineHeight, color};
}

} // namespace

TextTheme TextTheme::make(const QColor& color)
{
    const QString& display = kDisplayFontFamily;
    const QString& text = kTextFontFamily;
    constexpr int kDisplayWeight = 600;
    // The rows are positional and must follow the order of the fields in TextTheme; swapped rows
    // would still compile. Each gives family, size, line height, weight, letter spacing and
    // colour. The first size, 57 pixels, becomes a font of 42.75 pt.
    return TextTheme{
        style(display, 57, 64, kDisplayWeight, -0.25, color),
        style(display, 45, 52, kDisplayWeight, 0, color),
        style(display, 36, 44, kDisplayWeight, 0, color),
        style(display, 32, 40, kDisplayWeight, 0, color),
        style(display, 28, 36, kDisplayWeight, 0, color),
        style(display, 24, 32, kDisplayWeight, 0, color),
        style(display, 22, 28, kDisplayWeight, 0, color),
        style(text, 16, 24, 500, 0.15, color),
        style(text, 14, 20, 500, 0.1, color),
        style(text, 16, 24, 400, 0.5, color),
        style(text, 14, 20, 400, 0.25, color),
        style(text, 12, 16, 400, 0.4, color),
        style(text, 14, 20, 500, 0.1, color),
        style(text, 12, 16, 500, 0.5, color),
        style(text, 11, 16, 500, 0.5, color),
    };
}
