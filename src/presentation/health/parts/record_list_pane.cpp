#include "presentation/health/parts/record_list_pane.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"

RecordListPane::RecordListPane(AppContext& context, QWidget* parent)
    : ListPageStates(parent), _context(context), _model(new RecordCardModel(this))
{
    listView()->setModel(_model);
    connect(listView(), &CardListView::rowClicked, this, [this](const QModelIndex& index) {
        // A record whose cat is gone has no route and stays where it is.
        const std::optional<QString> route = _model->routeAt(index.row());
        if (route && _context.router)
            _context.router->push(*route);
    });
}

void RecordListPane::showCards(QList<RecordCard> cards)
{
    _model->setCards(std::move(cards));
    showLoaded();
}

bool RecordListPane::showsEmptyState() const
{
    return currentWidget() == emptyState();
}
