#pragma once

#include "presentation/parts/list_page_states.h"
#include "repositories/subscription.h"

#include <QWidget>

class AppBar;
class PedigreeListModel;
class QModelIndex;
struct AppContext;

// The "/pedigree" section: every cat, to choose whose pedigree to see; a tap opens it.
class PedigreeScreen : public QWidget {
    Q_OBJECT
public:
    explicit PedigreeScreen(AppContext& context, QWidget* parent = nullptr);
    ~PedigreeScreen() override;

    PedigreeListModel* model() const { return _model; }
    CardListView* listView() const { return _content->listView(); }
    EmptyState* emptyState() const { return _content->emptyState(); }
    // The progress indicator, the list or the empty state.
    QWidget* shownContent() const { return _content->shown(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _open(const QModelIndex& index);
    void _retranslate();

    AppContext& _context;
    AppBar* _bar;
    ListPageStates* _content;
    PedigreeListModel* _model;
    Subscription _cats;  // last: dropped before the widgets go
};
