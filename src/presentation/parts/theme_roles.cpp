/*
 * Reads fonts from whichever theme is passed, and multiplies alpha: 0.5 on a half-transparent
 * colour leaves 0.25.
 */
#include "presentation/parts/theme_roles.h"

#include "core/theme/app_theme.h"

ThemeFont themeTextFont(TextStyle TextTheme::*style)
{
    return [style](const AppTheme& theme) { return (theme.textTheme().*style).font; };
}

QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}
