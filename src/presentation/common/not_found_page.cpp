/*
 * Shows a title bar and a centred message that names the location it was given. Both texts are set
 * by _retranslate, once from the constructor and again on each language change.
 */
#include "presentation/common/not_found_page.h"

#include "core/data/app_context.h"
#include "presentation/common/app_bar.h"
#include "l10n/app_localizations.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

NotFoundPage::NotFoundPage(AppContext& context, QString location, QWidget* parent)
    : QWidget(parent), _location(std::move(location)), _bar(new AppBar(context, this)), _body(new QLabel(this))
{
    // The location is inserted into this text, so it must be shown literally and not read as
    // markup.
    _body->setTextFormat(Qt::PlainText);
    _body->setAlignment(Qt::AlignCenter);
    _body->setWordWrap(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_bar);
    column->addWidget(_body, 1);
    // The first texts are set here, since a LanguageChange event comes only with a later switch.
    _retranslate();
}

void NotFoundPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    QWidget::changeEvent(event);
}

void NotFoundPage::_retranslate()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    _bar->setTitle(l10n.routeNotFoundTitle());
    _body->setText(l10n.routeNotFoundBody(_location));
}
