#pragma once

#include "presentation/parts/list_page_states.h"
#include "repositories/subscription.h"

#include <QWidget>

class AppBar;
class KittenListModel;
struct AppContext;

// The "/kittens" section: every kitten of the cattery across its litters. A row opens the
// kitten's form under its stored litter, also when that litter is gone.
class KittensScreen : public QWidget {
    Q_OBJECT
public:
    explicit KittensScreen(AppContext& context, QWidget* parent = nullptr);
    ~KittensScreen() override;

    KittenListModel* model() const { return _model; }
    CardListView* listView() const { return _content->listView(); }
    QWidget* shownContent() const { return _content->shown(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _showContent();
    void _open(const QModelIndex& index);

    AppContext& _context;
    AppBar* _bar;
    ListPageStates* _content;
    KittenListModel* _model;
    Subscription _litters;
    Subscription _kittens;
};
