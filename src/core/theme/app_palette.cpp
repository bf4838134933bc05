/*
 * Maps the theme's colours onto the roles of a QPalette, so that widgets drawn from the palette
 * match the theme. All three colour groups first get the same colours, then the disabled group has
 * its content and button roles replaced by faded ones.
 */
#include "core/theme/app_palette.h"

#include "core/theme/app_theme.h"

namespace {

// Replaces the alpha and does not multiply it: 0.38 gives about 97 of 255, whatever the colour had
// before. The colour is a copy, so the theme's own stays as it is.
QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

} // namespace

QPalette buildAppPalette(const AppTheme& theme)
{
    const ColorScheme& scheme = theme.scheme();
    QPalette palette;
    // Active and Inactive stay equal, so a window does not change its colours when it loses the
    // focus. Disabled is filled too, for the roles that are not replaced below, such as Window and
    // Link.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, theme.pageBackground());
        palette.setColor(group, QPalette::WindowText, theme.onSurface());
        palette.setColor(group, QPalette::Base, theme.cardColor());
        palette.setColor(group, QPalette::AlternateBase, scheme.surfaceContainerLow);
        palette.setColor(group, QPalette::Text, theme.onSurface());
        palette.setColor(group, QPalette::PlaceholderText, theme.onSurfaceVariant());
        palette.setColor(group, QPalette::Button, theme.cardColor());
        palette.setColor(group, QPalette::ButtonText, theme.onSurface());
        palette.setColor(group, QPalette::BrightText, scheme.onError);
        palette.setColor(group, QPalette::Light, theme.cardColor());
        palette.setColor(group, QPalette::Midlight, theme.outlineVariant());
        palette.setColor(group, QPalette::Mid, theme.outline());
        palette.setColor(group, QPalette::Dark, theme.onSurfaceVariant());
        palette.setColor(group, QPalette::Shadow, scheme.shadow);
        palette.setColor(group, QPalette::Highlight, theme.accentContainer());
        palette.setColor(group, QPalette::HighlightedText, theme.onSurface());
        palette.setColor(group, QPalette::Link, theme.accentInk());
        palette.setColor(group, QPalette::LinkVisited, theme.accentInk());
        palette.setColor(group, QPalette::ToolTipBase, scheme.inverseSurface);
        palette.setColor(group, QPalette::ToolTipText, scheme.inverseOnSurface);
    }
    // Disabled content is onSurface at 38 %, disabled containers at 12 %.
    const QColor disabledContent = withAlpha(theme.onSurface(), 0.38);
    // Must come after the loop, which would otherwise write the full colours over these.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                           QPalette::PlaceholderText, QPalette::HighlightedText})
        palette.setColor(QPalette::Disabled, role, disabledContent);
    palette.setColor(QPalette::Disabled, QPalette::Button, withAlpha(theme.onSurface(), 0.12));
    return palette;
}
