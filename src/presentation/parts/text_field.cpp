/*
 * Wraps a line editor in a labelled field and passes its text changes on. The placeholder and the
 * leading glyph are kept as given, so that a language change can resolve the one and a style
 * change can recolour the other.
 */
#include "presentation/parts/text_field.h"

#include "core/theme/apply_app_theme.h"
#include "presentation/parts/kit_glyph.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>

TextField::TextField(QWidget* parent) : LabelledField(parent), _edit(new QLineEdit(this))
{
    setInput(_edit);
    connect(_edit, &QLineEdit::textChanged, this, &TextField::textChanged);
}

QString TextField::text() const
{
    return _edit->text();
}

void TextField::setText(const QString& text)
{
    _edit->setText(text);
}

void TextField::setPlaceholder(const UiText& placeholder)
{
    _placeholder = placeholder;
    _edit->setPlaceholderText(_placeholder.resolve());
}

void TextField::setLeadingGlyph(const QString& glyph)
{
    _leadingGlyph = glyph;
    // The action is added once; later calls only swap its icon, so glyphs don't pile up in the
    // field.
    if (!_leading)
        _leading = _edit->addAction(QIcon(), QLineEdit::LeadingPosition);
    _applyTheme();
}

void TextField::retranslate()
{
    if (_placeholder.isCatalogText())
        _edit->setPlaceholderText(_placeholder.resolve());
}

void TextField::changeEvent(QEvent* event)
{
    LabelledField::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        _applyTheme();
}

void TextField::_applyTheme()
{
    if (_leading)
        _leading->setIcon(kitGlyphIcon(_leadingGlyph, currentAppTheme().onSurfaceVariant()));
}
