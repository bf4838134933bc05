#pragma once

#include "presentation/parts/list_page_states.h"
#include "repositories/subscription.h"

#include <QWidget>

class AppBar;
class CatListModel;
class ExtendedFab;
class FilterChip;
class QLineEdit;
class QModelIndex;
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
    CardListView* listView() const { return _content->listView(); }
    QLineEdit* searchField() const;
    FilterChip* favoritesChip() const { return _favoritesChip; }
    EmptyState* emptyState() const { return _content->emptyState(); }
    ExtendedFab* addButton() const { return _add; }
    // The widget shown below the filter: the progress indicator, the list or the empty state.
    QWidget* shownContent() const { return _content->shown(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _applyFilter();
    void _showContent();
    void _toggleFavorite(const QModelIndex& index);
    void _openCat(const QModelIndex& index);
    void _retranslate();

    AppContext& _context;
    CatListModel* _model;
    AppBar* _bar = nullptr;
    TextField* _search = nullptr;
    FilterChip* _favoritesChip = nullptr;
    ListPageStates* _content = nullptr;
    ExtendedFab* _add = nullptr;
    Subscription _cats;  // last: dropped before the widgets go
};
