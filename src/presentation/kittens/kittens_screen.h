#pragma once

#include "repositories/subscription.h"

#include <QWidget>

class AppBar;
class BusyIndicator;
class CardListView;
class EmptyState;
class KittenListModel;
class QStackedWidget;
struct AppContext;

// The "/kittens" section: every kitten of the cattery across its litters. A row opens the
// kitten's form under its stored litter, also when that litter is gone.
class KittensScreen : public QWidget {
    Q_OBJECT
public:
    explicit KittensScreen(AppContext& context, QWidget* parent = nullptr);
    ~KittensScreen() override;

    KittenListModel* model() const { return _model; }
    CardListView* listView() const { return _list; }
    QWidget* shownContent() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _showContent();
    void _open(const QModelIndex& index);

    AppContext& _context;
    AppBar* _bar;
    QStackedWidget* _content;
    BusyIndicator* _progress;
    CardListView* _list;
    EmptyState* _empty;
    KittenListModel* _model;
    Subscription _litters;
    Subscription _kittens;
};
