/*
 * Builds the light and dark themes from fixed colours and picks colours and fonts for controls by
 * their state. light and dark each pass their colours to schemeOf, which lays them over a scheme
 * generated from the seed, then to _base, which fills the object, and set the page background
 * last. State colours come partly from the theme's own fields and partly from that scheme. palette
 * and styleSheet hand the finished theme to their builders.
 */
#include "core/theme/app_theme.h"

#include "core/theme/app_fonts.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_style_sheet.h"

namespace {

// The generated roles of the seed, with the roles the application sets itself.
ColorScheme schemeOf(bool dark, QColor primary, QColor secondary, QColor surface, QColor onSurface,
                     QColor onSurfaceVariant, QColor outline, QColor outlineVariant)
{
    // The scheme is generated first and seven of its roles are then replaced, so the order
    // matters. Roles not set here, such as onPrimary, error and the surface containers, keep their
    // generated values.
    ColorScheme scheme = ColorScheme::tonalSpot(AppTheme::kSeed, dark);
    scheme.primary = primary;
    scheme.secondary = secondary;
    scheme.surface = surface;
    scheme.onSurface = onSurface;
    scheme.onSurfaceVariant = onSurfaceVariant;
    scheme.outline = outline;
    scheme.outlineVariant = outlineVariant;
    return scheme;
}

} // namespace

AppTheme AppTheme::light()
{
    const QColor onSurface(0xFF1D1526);
    const QColor onSurfaceVariant(0xFF5F566B);
    const QColor outline(0xFFE2DAEA);
    const QColor outlineVariant(0xFFEEE9F3);
    const ColorScheme scheme = schemeOf(false, QColor(0xFF1E0A36), QColor(0xFF765010), QColor(0xFFFFFFFF),
                                        onSurface, onSurfaceVariant, outline, outlineVariant);
    // The light theme has two accent tones: 946514 for fills and the darker 765010 for text and
    // outlines.
    AppTheme theme = _base(QColor(0xFF946514), QColor(0xFF765010), QColor(0xFFF6ECD4), outline, outlineVariant,
                           onSurface, onSurfaceVariant, scheme, QColor(0xFFFFFFFF));
    // Replaces the value _base took from the surface, so the page is slightly darker than the
    // white cards on it.
    theme._pageBackground = QColor(0xFFF6F2F8);
    return theme;
}

AppTheme AppTheme::dark()
{
    const QColor onSurface(0xFFF2ECF6);
    const QColor onSurfaceVariant(0xFFB6A9C6);
    const QColor outline(0xFF3B2659);
    const QColor outlineVariant(0xFF2F1D49);
    // Both outline colours go here and to _base, which keeps the theme's fields equal to the
    // scheme's roles; the methods below read either.
    const ColorScheme scheme = schemeOf(true, QColor(0xFFEBC466), QColor(0xFF946514), QColor(0xFF211040),
                                        onSurface, onSurfaceVariant, outline, outlineVariant);
    // Accent and accent ink are the same colour here, unlike in the light theme.
    AppTheme theme = _base(QColor(0xFFEBC466), QColor(0xFFEBC466), QColor(0xFF3A2C1A), outline, outlineVariant,
                           onSurface, onSurfaceVariant, scheme, QColor(0xFF2B174C));
    theme._pageBackground = QColor(0xFF150828);
    return theme;
}

AppTheme AppTheme::_base(QColor accent, QColor accentInk, QColor accentContainer, QColor outline,
                         QColor outlineVariant, QColor onSurface, QColor onSurfaceVariant, ColorScheme scheme,
                         QColor cardColor)
{
    AppTheme theme;
    theme._scheme = std::move(scheme);
    theme._textTheme = TextTheme::make(onSurface);
    theme._accent = accent;
    theme._accentInk = accentInk;
    theme._accentContainer = accentContainer;
    theme._outline = outline;
    theme._outlineVariant = outlineVariant;
    theme._onSurface = onSurface;
    theme._onSurfaceVariant = onSurfaceVariant;
    theme._cardColor = cardColor;
    // Read from the theme's scheme, because the parameter was moved from above. It is a starting
    // value that light and dark both replace.
    theme._pageBackground = theme._scheme.surface;
    return theme;
}

QColor AppTheme::bottomBarLabelColor(bool selected) const
{
    // Gives the same colours as the bottomBarDestination rules of the style sheet, checked and
    // unchecked; a change to one needs the other.
    return selected ? _accentInk : QColor(kNavigationUnselected);
}

QColor AppTheme::bottomBarGlyphColor(bool selected) const
{
    return selected ? _accentInk : QColor(kNavigationUnselected);
}

QColor AppTheme::radioFill(bool selected) const
{
    return selected ? _accentInk : _outline;
}

QColor AppTheme::checkboxFill(bool ticked) const
{
    // An unticked box has no fill; AppStyle draws its outline instead and asks here only for the
    // ticked colour.
    return ticked ? _accent : QColor(Qt::transparent);
}

QColor AppTheme::checkboxCheckColor() const
{
    // A generated role: schemeOf replaces primary but leaves onPrimary alone.
    return _scheme.onPrimary;
}

QColor AppTheme::switchThumb(bool on) const
{
    return on ? _accent : _scheme.outline;
}

QColor AppTheme::switchTrack(bool on) const
{
    return on ? _accentContainer : _scheme.surfaceContainerHighest;
}

QColor AppTheme::switchTrackOutline(bool on) const
{
    return on ? QColor(Qt::transparent) : _scheme.outline;
}

QFont AppTheme::buttonFont() const
{
    return makeFont(kTextFontFamily, 14, 700);
}

QFont AppTheme::outlinedButtonFont() const
{
    return makeFont(kTextFontFamily, 13.5, 700);
}

QFont AppTheme::textButtonFont() const
{
    // The last argument has no counterpart in the style sheet's text button font, which carries
    // family, size and weight only.
    return makeFont(kTextFontFamily, _textTheme.labelLarge.pixelSize, 700, 0.1);
}

QFont AppTheme::chipFont() const
{
    return makeFont(kTextFontFamily, 12, 700);
}

QFont AppTheme::tabFont() const
{
    return makeFont(kTextFontFamily, 13.5, 700);
}

QFont AppTheme::snackBarFont() const
{
    return makeFont(kTextFontFamily, _textTheme.bodyMedium.pixelSize, 600);
}

QFont AppTheme::railLabelFont(bool selected) const
{
    // The style sheet's rail rule uses 600 in both states and marks the checked one by colour
    // alone.
    return makeFont(kTextFontFamily, 12.5, selected ? 700 : 600);
}

QFont AppTheme::bottomBarLabelFont() const
{
    return makeFont(kTextFontFamily, 10, 700);
}

QFont AppTheme::appBarTitleFont() const
{
    return makeFont(kDisplayFontFamily, 19, 600);
}

QPalette AppTheme::palette() const
{
    return buildAppPalette(*this);
}

QString AppTheme::styleSheet() const
{
    // The whole text is built anew on each call; nothing is cached in the theme.
    return buildAppStyleSheet(*this);
}
