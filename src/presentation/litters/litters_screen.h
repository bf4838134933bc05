#pragma once

#include "repositories/subscription.h"

#include <QWidget>

class AppBar;
class BusyIndicator;
class CardListView;
class EmptyState;
class ExtendedFab;
class LitterListModel;
class QStackedWidget;
struct AppContext;

// The "/litters" section: every litter, newest kittening date first, each leading to its
// detail page; the add button opens the form for a new litter.
class LittersScreen : public QWidget {
    Q_OBJECT
public:
    explicit LittersScreen(AppContext& context, QWidget* parent = nullptr);
    ~LittersScreen() override;

    LitterListModel* model() const { return _model; }
    CardListView* listView() const { return _list; }
    EmptyState* emptyState() const { return _empty; }
    ExtendedFab* addButton() const { return _add; }
    // What the list area shows: the progress indicator, the list or the placeholder.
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
    ExtendedFab* _add;
    LitterListModel* _model;
    Subscription _litters;
    Subscription _cats;
    Subscription _kittens;
};
