#pragma once

#include "presentation/health/parts/record_card_model.h"
#include "presentation/parts/list_page_states.h"

struct AppContext;

// The body of a record list: a progress indicator until the data is there, then the
// cards or, without any, the empty state. A tap on a card with a route pushes it.
class RecordListPane : public ListPageStates {
    Q_OBJECT
public:
    RecordListPane(AppContext& context, QWidget* parent = nullptr);

    void showCards(QList<RecordCard> cards);
    bool isLoading() const { return isWaiting(); }
    bool showsEmptyState() const;

    RecordCardModel* model() const { return _model; }

private:
    AppContext& _context;
    RecordCardModel* _model;
};
