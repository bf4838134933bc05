#pragma once

#include "presentation/health/parts/record_card_model.h"

#include <QStackedWidget>

class BusyIndicator;
class CardListView;
class EmptyState;
struct AppContext;

// The body of a record list: a progress indicator until the data is there, then the
// cards or, without any, the empty state. A tap on a card with a route pushes it.
class RecordListPane : public QStackedWidget {
    Q_OBJECT
public:
    RecordListPane(AppContext& context, QWidget* parent = nullptr);

    void showCards(QList<RecordCard> cards);
    bool isLoading() const { return currentIndex() == 0; }
    bool showsEmptyState() const;

    RecordCardModel* model() const { return _model; }
    CardListView* listView() const { return _list; }
    EmptyState* emptyState() const { return _empty; }

private:
    AppContext& _context;
    BusyIndicator* _progress;
    CardListView* _list;
    EmptyState* _empty;
    RecordCardModel* _model;
};
