#pragma once

#include "domain/models/breeding_record.h"
#include "repositories/subscription.h"

#include <QList>
#include <QWidget>

class AppBar;
class BreedingRecordListModel;
class BusyIndicator;
class CardListView;
class EmptyState;
class KitLabel;
class QModelIndex;
class QStackedWidget;
struct AppContext;

// The "/pregnancy" section: the number of confirmed pregnancies still under way and their
// records, then the breedings that ended in a kittening, each leading to its detail.
// Records only mated are not shown.
class PregnancyScreen : public QWidget {
    Q_OBJECT
public:
    explicit PregnancyScreen(AppContext& context, QWidget* parent = nullptr);
    ~PregnancyScreen() override;

    KitLabel* countLine() const { return _count; }
    BreedingRecordListModel* activeModel() const { return _activeModel; }
    BreedingRecordListModel* pastModel() const { return _pastModel; }
    CardListView* activeList() const { return _activeList; }
    CardListView* pastList() const { return _pastList; }
    EmptyState* emptyState() const { return _empty; }
    KitLabel* pastHeading() const { return _pastHeading; }
    bool hasRecords() const { return _delivered; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _showRecords(const QList<BreedingRecord>& records);
    void _open(BreedingRecordListModel* model, const QModelIndex& index);
    void _retranslate();

    AppContext& _context;
    AppBar* _bar;
    QStackedWidget* _pages;
    BusyIndicator* _progress;
    KitLabel* _count;
    CardListView* _activeList;
    EmptyState* _empty;
    QWidget* _pastGap;
    KitLabel* _pastHeading;
    CardListView* _pastList;
    BreedingRecordListModel* _activeModel;
    BreedingRecordListModel* _pastModel;
    bool _delivered = false;
    // Last: dropped before the widgets go.
    Subscription _recordsSubscription;
    Subscription _catsSubscription;
};
