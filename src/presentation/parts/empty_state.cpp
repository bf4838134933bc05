/*
 * Stacks a glyph, a title, a body text and a button in one column and fills them through setters.
 * The glyph, body and button start hidden, and their setters show them only for a non-empty value;
 * the title has no such switch. A click on the button leaves as actionClicked(), and a language
 * change resolves the button's stored text again.
 */
#include "presentation/parts/empty_state.h"

#include "core/theme/apply_app_theme.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/kit_label.h"

#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

EmptyState::EmptyState(QWidget* parent)
    : QWidget(parent),
      _glyph(new GlyphView(QString(), 56, [](const AppTheme& theme) { return theme.scheme().primary; }, this)),
      _title(new KitLabel(themeTextFont(&TextTheme::titleMedium), &AppTheme::onSurface, this)),
      _body(new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurface, this)),
      _action(new QPushButton(this))
{
    _glyph->setOpacity(0.4);
    _glyph->hide();
    _title->setAlignment(Qt::AlignHCenter);
    _title->setWordWrap(true);
    _body->setAlignment(Qt::AlignHCenter);
    _body->setWordWrap(true);
    _body->hide();
    _action->hide();
    connect(_action, &QPushButton::clicked, this, &EmptyState::actionClicked);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(32, 24, 32, 24);
    column->setSpacing(0);
    // This stretch and the one at the end share the spare height equally, which centres the group.
    // The spacings between are items of their own, so they keep their height even while a
    // neighbouring widget is hidden.
    column->addStretch(1);
    column->addWidget(_glyph, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    column->addWidget(_title);
    column->addSpacing(8);
    column->addWidget(_body);
    column->addSpacing(24);
    column->addWidget(_action, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

void EmptyState::setGlyph(const QString& glyph)
{
    _glyph->setGlyph(glyph);
    _glyph->setVisible(!glyph.isEmpty());
}

void EmptyState::setTitle(const UiText& title)
{
    _title->setText(title);
}

void EmptyState::setBody(const UiText& body)
{
    _body->setText(body);
    _body->setVisible(!body.isEmpty());
}

void EmptyState::setAction(const UiText& label)
{
    // The button holds only the resolved string, so the source text is kept for changeEvent() to
    // resolve in the new language.
    _actionText = label;
    _action->setText(label.resolve());
    _action->setVisible(!label.isEmpty());
}

QString EmptyState::title() const
{
    return _title->text();
}

QString EmptyState::body() const
{
    return _body->text();
}

void EmptyState::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && _actionText.isCatalogText())
        _action->setText(_actionText.resolve());
    QWidget::changeEvent(event);
}
