/*
 * Derives a semi-bold font from a theme text style and uses it for a small heading label.
 */
#include "presentation/settings/parts/section_label.h"

#include "core/theme/app_theme.h"

ThemeFont semiBoldTextFont(TextStyle TextTheme::*style)
{
    // Captures only the style member, so each call works from the theme it is given.
    return [style](const AppTheme& theme) {
        QFont font = themeTextFont(style)(theme);
        font.setWeight(QFont::DemiBold);
        return font;
    };
}

SectionLabel::SectionLabel(const UiText& text, QWidget* parent)
    : KitLabel(semiBoldTextFont(&TextTheme::titleSmall), &AppTheme::accentInk, parent)
{
    setText(text);
}
