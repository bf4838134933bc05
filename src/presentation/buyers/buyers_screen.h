#pragma once

#include "repositories/subscription.h"

#include <QWidget>

class AppBar;
class BusyIndicator;
class BuyerListModel;
class CardListView;
class EmptyState;
class ExtendedFab;
class QModelIndex;
class QLineEdit;
class QStackedWidget;
class TextField;
struct AppContext;

// The "/buyers" section: every buyer by name, narrowed by a search on the name; a tap
// opens the buyer's form and the button a new one.
class BuyersScreen : public QWidget {
    Q_OBJECT
public:
    explicit BuyersScreen(AppContext& context, QWidget* parent = nullptr);
    ~BuyersScreen() override;

    BuyerListModel* model() const { return _model; }
    CardListView* listView() const { return _list; }
    QLineEdit* searchField() const;
    EmptyState* emptyState() const { return _empty; }
    ExtendedFab* addButton() const { return _add; }
    QWidget* shownContent() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _showContent();
    void _open(const QModelIndex& index);

    AppContext& _context;
    AppBar* _bar;
    TextField* _search;
    QStackedWidget* _content;
    BusyIndicator* _progress;
    CardListView* _list;
    EmptyState* _empty;
    ExtendedFab* _add;
    BuyerListModel* _model;
    Subscription _buyers;  // last: dropped before the widgets go
};
