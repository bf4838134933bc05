#pragma once

#include "repositories/subscription.h"

#include <QWidget>

class AppBar;
class BusyIndicator;
class CardListView;
class EmptyState;
class PedigreeListModel;
class QModelIndex;
class QStackedWidget;
struct AppContext;

// The "/pedigree" section: every cat, to choose whose pedigree to see; a tap opens it.
class PedigreeScreen : public QWidget {
    Q_OBJECT
public:
    explicit PedigreeScreen(AppContext& context, QWidget* parent = nullptr);
    ~PedigreeScreen() override;

    PedigreeListModel* model() const { return _model; }
    CardListView* listView() const { return _list; }
    EmptyState* emptyState() const { return _empty; }
    // The progress indicator, the list or the empty state.
    QWidget* shownContent() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _open(const QModelIndex& index);
    void _retranslate();

    AppContext& _context;
    AppBar* _bar;
    QStackedWidget* _content;
    BusyIndicator* _progress;
    CardListView* _list;
    EmptyState* _empty;
    PedigreeListModel* _model;
    Subscription _cats;  // last: dropped before the widgets go
};
