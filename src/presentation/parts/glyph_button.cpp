/*
 * Keeps a push button's text and icon in step with the language and the theme. The constructor
 * sets the style property, text and icon once; changeEvent() then resolves the text again after a
 * language change and tints the icon again after a style or palette change.
 */
#include "presentation/parts/glyph_button.h"

#include "core/theme/apply_app_theme.h"
#include "presentation/parts/kit_glyph.h"

#include <QEvent>

GlyphButton::GlyphButton(Kind kind, const QString& glyph, const UiText& label, QWidget* parent)
    : QPushButton(parent), _kind(kind), _glyph(glyph), _label(label)
{
    if (kind == Kind::outlined)
        setProperty("kind", QStringLiteral("outlined"));
    else if (kind == Kind::text)
        setProperty("kind", QStringLiteral("text"));
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(18, 18));
    setText(_label.resolve());
    _applyTheme();
}

void GlyphButton::setLabel(const UiText& label)
{
    _label = label;
    setText(_label.resolve());
}

void GlyphButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setText(_label.resolve());
    else if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        _applyTheme();
}

void GlyphButton::_applyTheme()
{
    // The flag stops a style or palette change raised while the icon is being set from starting
    // the work again. Without a glyph there is nothing to tint.
    if (_applying || _glyph.isEmpty())
        return;
    _applying = true;
    const AppTheme& theme = currentAppTheme();
    const QColor ink = _kind == Kind::filled ? QColor::fromRgba(AppTheme::kOnAccent) : theme.accentInk();
    setIcon(kitGlyphIcon(_glyph, ink));
    _applying = false;
}
