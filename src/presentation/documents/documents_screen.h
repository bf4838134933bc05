#pragma once

#include "presentation/parts/list_page_states.h"
#include "repositories/subscription.h"

#include <QWidget>

class AppBar;
class DocumentListModel;
class ExtendedFab;
class QModelIndex;
struct AppContext;

// The "/documents" section: every filed document, newest first, naming its cat; a tap
// opens the document's form and the button adds one.
class DocumentsScreen : public QWidget {
    Q_OBJECT
public:
    explicit DocumentsScreen(AppContext& context, QWidget* parent = nullptr);
    ~DocumentsScreen() override;

    DocumentListModel* model() const { return _model; }
    CardListView* listView() const { return _content->listView(); }
    EmptyState* emptyState() const { return _content->emptyState(); }
    ExtendedFab* addButton() const { return _add; }
    // The progress indicator (until both lists have answered), the list or the empty state.
    QWidget* shownContent() const { return _content->shown(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _showContent();
    void _open(const QModelIndex& index);
    void _retranslate();

    AppContext& _context;
    AppBar* _bar;
    ListPageStates* _content;
    ExtendedFab* _add;
    DocumentListModel* _model;
    Subscription _cats;       // last: dropped before the widgets go
    Subscription _documents;
};
