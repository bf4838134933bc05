#pragma once

#include "domain/models/breeding_record.h"
#include "domain/models/kitten.h"
#include "domain/models/litter.h"
#include "presentation/parts/list_page_states.h"
#include "repositories/subscription.h"

#include <QList>
#include <QWidget>

class AppBar;
class BreedingRecordListModel;
class CatteryDashboard;
class ExtendedFab;
class QModelIndex;
struct AppContext;

// The "/breeding" section: the three cattery counts above every breeding record, newest
// mating first, each leading to its detail; the add button opens a new record's form.
class BreedingScreen : public QWidget {
    Q_OBJECT
public:
    explicit BreedingScreen(AppContext& context, QWidget* parent = nullptr);
    ~BreedingScreen() override;

    CatteryDashboard* dashboard() const { return _dashboard; }
    BreedingRecordListModel* model() const { return _model; }
    CardListView* listView() const { return _content->listView(); }
    EmptyState* emptyState() const { return _content->emptyState(); }
    ExtendedFab* addButton() const { return _add; }
    // The progress indicator, the list or the empty state.
    QWidget* shownContent() const { return _content->shown(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _showRecords(const QList<BreedingRecord>& records);
    void _showCounts();
    void _open(const QModelIndex& index);
    void _retranslate();

    AppContext& _context;
    AppBar* _bar;
    CatteryDashboard* _dashboard;
    ListPageStates* _content;
    ExtendedFab* _add;
    BreedingRecordListModel* _model;
    QList<BreedingRecord> _records;
    QList<Litter> _litters;
    QList<Kitten> _kittens;
    // Last: dropped before the widgets go.
    Subscription _recordsSubscription;
    Subscription _littersSubscription;
    Subscription _kittensSubscription;
    Subscription _catsSubscription;
};
