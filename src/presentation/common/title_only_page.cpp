/*
 * Shows a title bar over empty space and asks the stored title function for its text again
 * whenever the language changes.
 */
#include "presentation/common/title_only_page.h"

#include "core/data/app_context.h"
#include "presentation/common/app_bar.h"
#include "l10n/app_localizations.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

TitleOnlyPage::TitleOnlyPage(AppContext& context, TitleText title, QWidget* parent)
    : QWidget(parent), _title(std::move(title)), _bar(new AppBar(context, this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_bar);
    column->addStretch(1);
    // Calls the title function at once, so it must not be empty: an empty std::function throws
    // when called.
    _retranslate();
}

void TitleOnlyPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    QWidget::changeEvent(event);
}

void TitleOnlyPage::_retranslate()
{
    _bar->setTitle(_title(AppLocalizations::of(this)));
}
