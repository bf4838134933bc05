#pragma once

#include "repositories/subscription.h"

#include <QWidget>

class AppBar;
class BusyIndicator;
class CardListView;
class DocumentListModel;
class EmptyState;
class ExtendedFab;
class QModelIndex;
class QStackedWidget;
struct AppContext;

// The "/documents" section: every filed document, newest first, naming its cat; a tap
// opens the document's form and the button adds one.
class DocumentsScreen : public QWidget {
    Q_OBJECT
public:
    explicit DocumentsScreen(AppContext& context, QWidget* parent = nullptr);
    ~DocumentsScreen() override;

    DocumentListModel* model() const { return _model; }
    CardListView* listView() const { return _list; }
    EmptyState* emptyState() const { return _empty; }
    ExtendedFab* addButton() const { return _add; }
    // The progress indicator (until both lists have answered), the list or the empty state.
    QWidget* shownContent() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _showContent();
    void _open(const QModelIndex& index);
    void _retranslate();

    AppContext& _context;
    AppBar* _bar;
    QStackedWidget* _content;
    BusyIndicator* _progress;
    CardListView* _list;
    EmptyState* _empty;
    ExtendedFab* _add;
    DocumentListModel* _model;
    Subscription _cats;       // last: dropped before the widgets go
    Subscription _documents;
};
