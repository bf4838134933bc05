/*
 * Makes a wrapping label whose italic font is derived from the theme's bodySmall on a copy; it has
 * no parent until the caller places it.
 */
#include "presentation/cats/parts/review_disclaimer.h"

#include "core/theme/app_theme.h"
#include "presentation/parts/kit_label.h"

KitLabel* reviewDisclaimer(const UiText& text)
{
    auto* label = new KitLabel(
        [](const AppTheme& theme) {
            QFont font = theme.textTheme().bodySmall.font;
            font.setItalic(true);
            return font;
        },
        &AppTheme::onSurfaceVariant);
    label->setText(text);
    label->setWordWrap(true);
    return label;
}
