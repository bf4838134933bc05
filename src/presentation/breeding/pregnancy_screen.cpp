/*
 * Lists pregnant records and, below them, kittened ones on one scrolling page, and opens the
 * detail route of the row clicked. Two repository watches drive it: _showRecords splits the
 * records by stage into two models, and the cats go to both models for the titles. The busy page
 * stays up until the first list of records arrives; cats alone do not end it. _retranslate writes
 * the texts that depend on language or count, so it runs after a change of either.
 */
#include "presentation/breeding/pregnancy_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "core/theme/app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/breeding/parts/breeding_record_list_model.h"
#include "presentation/parts/page_scroll_area.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/kit_label.h"
#include "repositories/breeding_record_repository.h"
#include "repositories/cat_repository.h"

#include <QEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// A card list that shows all its rows and leaves the scrolling to the page around it.
CardListView* pageList()
{
    auto* list = new CardListView;
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Takes no room until fitRows gives it the height of its rows.
    list->setFixedHeight(0);
    return list;
}

void fitRows(CardListView* list)
{
    // Reads the count from the model, so it must run after the model is filled. The height is that
    // of all rows together, which leaves the list nothing to scroll itself; with no rows it is
    // hidden.
    const int rows = list->model() ? list->model()->rowCount() : 0;
    list->setFixedHeight(rows * CardListDelegate::kRowHeight);
    list->setVisible(rows > 0);
}

}  // namespace

PregnancyScreen::PregnancyScreen(AppContext& context, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _bar(new AppBar(context, this)),
      _pages(new QStackedWidget(this)),
      _progress(new BusyIndicator),
      _count(new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurface)),
      _activeList(pageList()),
      _empty(new EmptyState),
      _pastGap(new QWidget),
      _pastHeading(new KitLabel(themeTextFont(&TextTheme::titleSmall), &AppTheme::onSurface)),
      _pastList(pageList()),
      _activeModel(new BreedingRecordListModel(BreedingRecordListModel::Style::pregnancy, this)),
      _pastModel(new BreedingRecordListModel(BreedingRecordListModel::Style::pregnancy, this))
{
    _count->setObjectName(u"pregnancyCount"_qs);
    _activeList->setModel(_activeModel);
    _pastList->setModel(_pastModel);
    // The row and its trailing glyph open the same record. Each list passes its own model, because
    // the row number in the index means something only there.
    connect(_activeList, &CardListView::rowClicked, this, [this](const QModelIndex& i) { _open(_activeModel, i); });
    connect(_activeList, &CardListView::trailingClicked, this, [this](const QModelIndex& i) { _open(_activeModel, i); });
    connect(_pastList, &CardListView::rowClicked, this, [this](const QModelIndex& i) { _open(_pastModel, i); });
    connect(_pastList, &CardListView::trailingClicked, this, [this](const QModelIndex& i) { _open(_pastModel, i); });

    _empty->setGlyph(u"pregnant_woman_outlined"_qs);
    _empty->setTitle(&L::pregnancyEmptyTitle);
    _empty->setBody(&L::pregnancyEmptyBody);
    _empty->setMinimumHeight(220);
    _pastHeading->setText(&L::pregnancyPastBreedings);
    _pastGap->setFixedHeight(16);

    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(_progress, 0, Qt::AlignCenter);

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 12, 0, 16);
    column->setSpacing(0);
    auto* countRow = new QVBoxLayout;
    countRow->setContentsMargins(16, 0, 16, 4);
    countRow->addWidget(_count);
    column->addLayout(countRow);
    column->addWidget(_activeList);
    column->addWidget(_empty);
    column->addWidget(_pastGap);
    auto* headingRow = new QVBoxLayout;
    headingRow->setContentsMargins(16, 0, 16, 4);
    headingRow->addWidget(_pastHeading);
    column->addLayout(headingRow);
    column->addWidget(_pastList);
    column->addStretch(1);

    // The order matters: page 0 is the busy page and page 1 the content, and _showRecords switches
    // by these numbers.
    _pages->addWidget(waiting);
    _pages->addWidget(new PageScrollArea(page, 100000));
    _pages->setCurrentIndex(0);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(_bar);
    outer->addWidget(_pages, 1);

    // Gives the bar its title and the count its text before any records come, which without a
    // repository would be never.
    _retranslate();

    const AppDataScope& data = AppDataScope::of(_context);
    // A failed read leaves what was shown.
    if (data.breedingRecordRepository)
        _recordsSubscription = data.breedingRecordRepository->watchAll().listen(
            this, [this](const QList<BreedingRecord>& records) { _showRecords(records); });
    if (data.catRepository)
        _catsSubscription = data.catRepository->watchAll().listen(this, [this](const QList<Cat>& cats) {
            // Cats change only the titles, not the number of rows, so the lists need no new
            // height.
            _activeModel->setCats(cats);
            _pastModel->setCats(cats);
        });
}

PregnancyScreen::~PregnancyScreen() = default;

void PregnancyScreen::_showRecords(const QList<BreedingRecord>& records)
{
    QList<BreedingRecord> active;
    QList<BreedingRecord> past;
    for (const BreedingRecord& record : records) {
        // Records at other stages appear in neither list. The order of the incoming list is kept
        // within each half.
        if (record.stage() == BreedingStage::pregnant)
            active.append(record);
        else if (record.stage() == BreedingStage::kittened)
            past.append(record);
    }
    _delivered = true;
    _activeModel->setRecords(active);
    _pastModel->setRecords(past);
    // Comes after both setRecords calls, since the heights follow the models' new row counts.
    fitRows(_activeList);
    fitRows(_pastList);
    // Depends on the active list alone, so with only past breedings the empty state is shown above
    // them.
    _empty->setVisible(active.isEmpty());
    _pastGap->setVisible(!past.isEmpty());
    _pastHeading->setVisible(!past.isEmpty());
    // The count is read from the active model, so this has to follow its update.
    _retranslate();
    // Switched last, so the content is already filled when it replaces the busy page; on later
    // deliveries the page is already current.
    _pages->setCurrentIndex(1);
}

void PregnancyScreen::_open(BreedingRecordListModel* model, const QModelIndex& index)
{
    // The row is looked up in the model passed in, so the index must come from that same model.
    // Without a router a click does nothing.
    if (_context.router && index.isValid())
        _context.router->push(AppRoutes::breedingDetail(model->recordAt(index.row()).id));
}

void PregnancyScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
}

void PregnancyScreen::_retranslate()
{
    const L& l = L::of(this);
    _bar->setTitle(l.navPregnancy());
    // The count as a plain number before the noun in its plural form.
    _count->setText(UiText::plain(l.pregnancyActivePregnancyCount(_activeModel->rowCount())));
    // The rows fetch their texts while painting, so a repaint is enough for a new language. It
    // goes to the viewport because that is where an item view draws its rows.
    _activeList->viewport()->update();
    _pastList->viewport()->update();
}
