/*
 * Keeps a checkable button's icon in step with its state. _applyTheme() chooses the icon and its
 * colour, and runs at construction, on a toggle, for a new glyph and on a style change. The label
 * is stored unresolved so that a language change can resolve it again.
 */
#include "presentation/parts/filter_chip.h"

#include "core/theme/apply_app_theme.h"
#include "presentation/parts/kit_glyph.h"

#include <QEvent>

FilterChip::FilterChip(const UiText& label, const QString& glyph, QWidget* parent)
    : QPushButton(parent), _label(label), _glyph(glyph)
{
    setProperty("kind", QStringLiteral("chip"));
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(18, 18));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setText(_label.resolve());
    // The signal's bool is dropped, as _applyTheme() reads isChecked() itself.
    connect(this, &QPushButton::toggled, this, &FilterChip::_applyTheme);
    _applyTheme();
}

void FilterChip::setLabel(const UiText& label)
{
    _label = label;
    setText(_label.resolve());
}

void FilterChip::setGlyph(const QString& glyph)
{
    _glyph = glyph;
    _applyTheme();
}

void FilterChip::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && _label.isCatalogText())
        setText(_label.resolve());
    else if (event->type() == QEvent::StyleChange)
        _applyTheme();
}

void FilterChip::_applyTheme()
{
    const AppTheme& theme = currentAppTheme();
    // The check mark wins over the glyph, so a glyph set on a checked chip appears once it is
    // unchecked.
    if (isChecked())
        setIcon(kitGlyphIcon(QStringLiteral("check"), theme.accentInk()));
    else if (!_glyph.isEmpty())
        setIcon(kitGlyphIcon(_glyph, theme.onSurfaceVariant()));
    else
        setIcon(QIcon());
}
