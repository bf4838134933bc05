/*
 * Switches a list page between a busy indicator, the card list and the empty state. List or empty
 * state is decided from the model's row count at the moment of the call, so showLoaded() or
 * showReady(true) has to be called again once rows arrive or go. Waiting is recognised by page
 * index 0, so the indicator's page has to stay the first one added.
 */
#include "presentation/parts/list_page_states.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"

#include <QVBoxLayout>

ListPageStates::ListPageStates(QWidget* parent)
    : QStackedWidget(parent), _progress(new BusyIndicator), _list(new CardListView), _empty(new EmptyState)
{
    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(_progress, 0, Qt::AlignCenter);
    addWidget(waiting);
    addWidget(_list);
    addWidget(_empty);
}

void ListPageStates::showWaiting()
{
    setCurrentIndex(0);
}

void ListPageStates::showLoaded()
{
    // A list that has no model yet counts as empty.
    const bool empty = !_list->model() || _list->model()->rowCount() == 0;
    setCurrentWidget(empty ? static_cast<QWidget*>(_empty) : _list);
}

void ListPageStates::showReady(bool ready)
{
    if (ready)
        showLoaded();
    else
        showWaiting();
}

QWidget* ListPageStates::shown() const
{
    // The indicator sits inside a wrapper page, so currentWidget() would give the wrapper instead.
    return isWaiting() ? _progress : currentWidget();
}

ExtendedFab* addRouteButton(AppContext& context, const UiText& label, const QString& route, QWidget* page)
{
    auto* button = new ExtendedFab(u"add"_qs, label, page);
    // With page as the receiver the connection ends when page goes. The context is held by
    // reference and has to outlive it; the route is copied.
    QObject::connect(button, &ExtendedFab::clicked, page, [&context, route] {
        if (context.router)
            context.router->push(route);
    });
    return button;
}
