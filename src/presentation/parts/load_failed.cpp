/*
 * Shows a failure page in a form's page stack, built on the first call and found again by its
 * object name on later ones.
 */
#include "presentation/parts/load_failed.h"

#include "l10n/app_localizations.h"
#include "presentation/parts/empty_state.h"

#include <QStackedWidget>

void showLoadFailed(QStackedWidget* pages, const QList<QWidget*>& actions, const UiText& message)
{
    // The pages of a stack are its direct children, so a failure page in a nested stack is not
    // mistaken for this one.
    auto* failed = pages->findChild<EmptyState*>(u"loadFailed"_qs, Qt::FindDirectChildrenOnly);
    if (!failed) {
        failed = new EmptyState;
        failed->setObjectName(u"loadFailed"_qs);
        failed->setGlyph(u"error_outline"_qs);
        pages->addWidget(failed);
    }
    failed->setTitle(message);
    pages->setCurrentWidget(failed);
    // Null entries are skipped.
    for (QWidget* action : actions)
        if (action)
            action->hide();
}

void showLoadFailed(QStackedWidget* pages, const QList<QWidget*>& actions)
{
    showLoadFailed(pages, actions, &AppLocalizations::formLoadFailed);
}
