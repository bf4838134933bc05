/*
 * Sets up a clickable list tile that ends in a chevron; what a click does is left to whoever
 * connects to it.
 */
#include "presentation/settings/parts/settings_row.h"

#include "core/theme/app_theme.h"
#include "presentation/parts/glyph_view.h"

SettingsRow::SettingsRow(const QString& glyph, const UiText& title, QWidget* parent) : ListTile(parent)
{
    setLeadingGlyph(glyph);
    setTitle(title);
    setClickable(true);
    setCursor(Qt::PointingHandCursor);
    // "Forward" is to the left in a right-to-left layout, so the glyph is chosen by direction,
    // once, at construction.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    addTrailing(new GlyphView(rightToLeft ? u"chevron_left"_qs : u"chevron_right"_qs, 24, &AppTheme::onSurfaceVariant));
}
