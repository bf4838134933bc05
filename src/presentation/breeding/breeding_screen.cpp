/*
 * Shows the breeding records as a list under a dashboard of counts and keeps both current from
 * repository streams. Records, litters and kittens are cached as they arrive, and each arrival
 * recalculates the counts from all three caches; cats go only to the list model. The page shows a
 * waiting state until the first records come in. Clicking a row opens that record's detail through
 * the router.
 */
#include "presentation/breeding/breeding_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "l10n/app_localizations.h"
#include "presentation/breeding/parts/breeding_record_list_model.h"
#include "presentation/breeding/parts/cattery_dashboard.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"
#include "repositories/breeding_record_repository.h"
#include "repositories/cat_repository.h"
#include "repositories/kitten_repository.h"
#include "repositories/litter_repository.h"

#include <QEvent>
#include <QVBoxLayout>

using L = AppLocalizations;

// Widgets, model and waiting state are set up before the streams are joined, so data that arrives
// at once finds everything ready and is not covered by the waiting state. Each repository is
// optional, and one that is absent simply gets no subscription.
BreedingScreen::BreedingScreen(AppContext& context, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _bar(new AppBar(context, this)),
      _dashboard(new CatteryDashboard(this)),
      _content(new ListPageStates(this)),
      _add(nullptr),
      _model(new BreedingRecordListModel(BreedingRecordListModel::Style::breedingList, this))
{
    CardListView* list = _content->listView();
    list->setModel(_model);
    list->setBottomClearance(ExtendedFab::kFabClearance);
    connect(list, &CardListView::rowClicked, this, &BreedingScreen::_open);
    connect(list, &CardListView::trailingClicked, this, &BreedingScreen::_open);

    EmptyState* empty = _content->emptyState();
    empty->setGlyph(u"favorite_border"_qs);
    empty->setTitle(&L::breedingEmptyTitle);
    empty->setBody(&L::breedingEmptyBody);

    auto* dashboardRow = new QVBoxLayout;
    dashboardRow->setContentsMargins(16, 12, 16, 4);
    dashboardRow->addWidget(_dashboard);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_bar);
    column->addLayout(dashboardRow);
    column->addWidget(_content, 1);

    // The button is not part of the column, so the list keeps the full height; the bottom
    // clearance set above leaves room for the button.
    _add = addRouteButton(_context, &L::breedingAddRecord, u"/breeding/new"_qs, this);
    _add->setObjectName(u"breedingAddRecord"_qs);

    _retranslate();
    _content->showWaiting();

    const AppDataScope& data = AppDataScope::of(_context);
    // A failed read leaves what was shown; the counts start at zero.
    if (data.breedingRecordRepository)
        _recordsSubscription = data.breedingRecordRepository->watchAll().listen(
            this, [this](const QList<BreedingRecord>& records) { _showRecords(records); });
    if (data.litterRepository)
        _littersSubscription = data.litterRepository->watchAll().listen(this, [this](const QList<Litter>& litters) {
            _litters = litters;
            _showCounts();
        });
    if (data.kittenRepository)
        _kittensSubscription = data.kittenRepository->watchAll().listen(this, [this](const QList<Kitten>& kittens) {
            _kittens = kittens;
            _showCounts();
        });
    if (data.catRepository)
        _catsSubscription = data.catRepository->watchAll().listen(
            this, [this](const QList<Cat>& cats) { _model->setCats(cats); });
}

BreedingScreen::~BreedingScreen() = default;

// The model gets its rows before the page leaves the waiting state, so the switch never reveals
// outdated rows.
void BreedingScreen::_showRecords(const QList<BreedingRecord>& records)
{
    _records = records;
    _model->setRecords(records);
    _content->showLoaded();
    _showCounts();
}

// Streams may deliver in any order. If records arrive before kittens, the counts are first worked
// out with an empty kitten list and corrected when the kittens come.
void BreedingScreen::_showCounts()
{
    _dashboard->setCounts(catteryCounts(_records, _litters, _kittens));
}

// Serves both the row and its trailing part. The index is checked first because its row is used to
// look up the record.
void BreedingScreen::_open(const QModelIndex& index)
{
    if (_context.router && index.isValid())
        _context.router->push(AppRoutes::breedingDetail(_model->recordAt(index.row()).id));
}

void BreedingScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
}

void BreedingScreen::_retranslate()
{
    _bar->setTitle(L::of(this).navBreeding());
    // The model's data has not changed, so the rows are repainted explicitly to show the new
    // language.
    _content->listView()->viewport()->update();
}
