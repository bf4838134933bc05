#pragma once

#include "presentation/parts/ui_text.h"

#include <QStackedWidget>

class BusyIndicator;
class CardListView;
class EmptyState;
class ExtendedFab;
struct AppContext;

// The body of a list page: a centred progress indicator until the data is there, then
// the card list or, while its model has no rows, the empty state.
class ListPageStates : public QStackedWidget {
    Q_OBJECT
public:
    explicit ListPageStates(QWidget* parent = nullptr);

    BusyIndicator* progress() const { return _progress; }
    CardListView* listView() const { return _list; }
    EmptyState* emptyState() const { return _empty; }

    void showWaiting();
    // The list, or the empty state when the list's model has no rows.
    void showLoaded();
    // The progress indicator until ready, then as showLoaded().
    void showReady(bool ready);

    bool isWaiting() const { return currentIndex() == 0; }
    // What is shown: the progress indicator, the list or the empty state.
    QWidget* shown() const;

private:
    BusyIndicator* _progress;
    CardListView* _list;
    EmptyState* _empty;
};

// A list page's add button: the extended FAB with the "add" glyph over page, opening
// route when clicked.
ExtendedFab* addRouteButton(AppContext& context, const UiText& label, const QString& route, QWidget* page);
