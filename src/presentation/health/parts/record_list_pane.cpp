/*
 * Stacks a busy indicator, a card list and an empty state. showCards fills the model and then
 * picks the list or the empty state; no method here leads back to the indicator. A click on a row
 * asks the model for its route and pushes that on the router.
 */
#include "presentation/health/parts/record_list_pane.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"

#include <QVBoxLayout>

RecordListPane::RecordListPane(AppContext& context, QWidget* parent)
    : QStackedWidget(parent),
      _context(context),
      _progress(new BusyIndicator),
      _list(new CardListView),
      _empty(new EmptyState),
      _model(new RecordCardModel(this))
{
    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(_progress, 0, Qt::AlignCenter);
    _list->setModel(_model);
    connect(_list, &CardListView::rowClicked, this, [this](const QModelIndex& index) {
        // A record whose cat is gone has no route and stays where it is.
        const std::optional<QString> route = _model->routeAt(index.row());
        if (route && _context.router)
            _context.router->push(*route);
    });
    // The order counts: the first page added becomes the current one, and isLoading tests for
    // index 0.
    addWidget(waiting);
    addWidget(_list);
    addWidget(_empty);
}

void RecordListPane::showCards(QList<RecordCard> cards)
{
    _model->setCards(std::move(cards));
    // The cast gives both branches one pointer type.
    setCurrentWidget(_model->rowCount() == 0 ? static_cast<QWidget*>(_empty) : _list);
}

bool RecordListPane::showsEmptyState() const
{
    return currentWidget() == _empty;
}
