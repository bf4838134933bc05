#pragma once

#include "repositories/subscription.h"

#include <QWidget>

class AppBar;
class BusyIndicator;
class CardListView;
class CatListModel;
class EmptyState;
class ExtendedFab;
class FilterChip;
class QLineEdit;
class QModelIndex;
class QStackedWidget;
class TextField;
struct AppContext;

// The "/cats" section: every cat, narrowed by a search text and to favourites, with the
// favourite star toggled in place, a tap opening the cat's profile and a button adding one.
// Follows the cat list of the repository; nothing is reloaded by hand.
class CatsScreen : public QWidget {
    Q_OBJECT
public:
    explicit CatsScreen(AppContext& context, QWidget* parent = nullptr);
    ~CatsScreen() override;

    CatListModel* model() const { return _model; }
    CardListView* listView() const { return _list; }
    QLineEdit* searchField() const;
    FilterChip* favoritesChip() const { return _favoritesChip; }
    EmptyState* emptyState() const { return _empty; }
    ExtendedFab* addButton() const { return _add; }
    // The widget shown below the filter: the progress indicator, the list or the empty state.
    QWidget* shownContent() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _applyFilter();
    void _showContent();
    void _toggleFavorite(const QModelIndex& index);
    void _openCat(const QModelIndex& index);
    void _retranslate();

    AppContext& _context;
    AppBar* _bar;
    TextField* _search;
    FilterChip* _favoritesChip;
    QStackedWidget* _content;
    BusyIndicator* _progress;
    CardListView* _list;
    EmptyState* _empty;
    ExtendedFab* _add;
    CatListModel* _model;
    Subscription _cats;  // last: dropped before the widgets go
};
