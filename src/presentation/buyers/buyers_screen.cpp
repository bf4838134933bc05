/*
 * Shows a searchable list of buyers and leads to the form of one of them or of a new one.
 * Deliveries from the repository and edits of the search text both go into _model, and after
 * either one _showContent picks the page of the stack that fits. Clicks go the other way: a row
 * index is turned into a buyer id by the same model and pushed to the router. The subscription
 * comes last in the constructor, because its callback uses the model and the pages.
 */
#include "presentation/buyers/buyers_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "l10n/app_localizations.h"
#include "presentation/buyers/parts/buyer_list_model.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"
#include "presentation/parts/text_field.h"
#include "repositories/buyer_repository.h"

#include <QEvent>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

using L = AppLocalizations;

BuyersScreen::BuyersScreen(AppContext& context, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _bar(new AppBar(context, this)),
      _search(new TextField(this)),
      _content(new QStackedWidget(this)),
      _progress(new BusyIndicator),
      _list(new CardListView),
      _empty(new EmptyState),
      _add(nullptr),
      _model(new BuyerListModel(this))
{
    _search->setObjectName(u"buyersSearch"_qs);
    _search->setLeadingGlyph(u"search"_qs);
    _search->setPlaceholder(&L::buyersSearchHint);
    // The model must narrow its rows first, since _showContent decides by the row count that
    // results.
    connect(_search, &TextField::textChanged, this, [this](const QString& text) {
        _model->setSearch(text);
        _showContent();
    });

    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(_progress, 0, Qt::AlignCenter);

    _list->setModel(_model);
    // Leaves room below the last row, which the floating button would otherwise cover.
    _list->setBottomClearance(ExtendedFab::kFabClearance);
    connect(_list, &CardListView::rowClicked, this, &BuyersScreen::_open);
    connect(_list, &CardListView::trailingClicked, this, &BuyersScreen::_open);

    _empty->setGlyph(u"people"_qs);
    _empty->setTitle(&L::buyersEmptyTitle);
    _empty->setBody(&L::buyersEmptyBody);

    // The waiting page must be added first: _showContent and shownContent both refer to it as
    // index 0.
    _content->addWidget(waiting);
    _content->addWidget(_list);
    _content->addWidget(_empty);

    auto* searchRow = new QVBoxLayout;
    searchRow->setContentsMargins(16, 8, 16, 8);
    searchRow->addWidget(_search);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_bar);
    column->addLayout(searchRow);
    column->addWidget(_content, 1);

    // The button is in no layout. Being created after the other children, it is stacked above
    // them.
    _add = new ExtendedFab(u"add"_qs, &L::buyersAddBuyer, this);
    _add->setObjectName(u"buyersAddBuyer"_qs);
    connect(_add, &ExtendedFab::clicked, this, [this] {
        if (_context.router)
            _context.router->push(u"/buyers/new"_qs);
    });

    _bar->setTitle(L::of(this).navBuyers());
    // Selects the page before any data is there; without a buyer repository this choice stays.
    _showContent();

    if (BuyerRepository* buyers = AppDataScope::of(_context).buyerRepository) {
        // A failed read leaves what was shown.
        _buyers = buyers->watchAll().listen(this, [this](const QList<Buyer>& list) {
            _model->setBuyers(list);
            _showContent();
        });
    }
}

BuyersScreen::~BuyersScreen() = default;

QLineEdit* BuyersScreen::searchField() const
{
    return _search->lineEdit();
}

// Page 0 is only a wrapper that centres the indicator, so the indicator itself is returned in its
// place.
QWidget* BuyersScreen::shownContent() const
{
    return _content->currentIndex() == 0 ? _progress : _content->currentWidget();
}

// The order of the checks matters: a model without buyers also has no rows, and would show the
// empty page instead of the progress page if the row count were asked first. A search that matches
// no buyer ends on the empty page.
void BuyersScreen::_showContent()
{
    if (!_model->hasBuyers())
        _content->setCurrentIndex(0);
    else if (_model->rowCount() == 0)
        _content->setCurrentWidget(_empty);
    else
        _content->setCurrentWidget(_list);
}

// The row counts within the model as currently narrowed, so buyerAt must be asked on that same
// model. An invalid index has row -1 and is ignored.
void BuyersScreen::_open(const QModelIndex& index)
{
    if (_context.router && index.isValid())
        _context.router->push(AppRoutes::buyerEdit(_model->buyerAt(index.row()).id));
}

// The bar holds a plain string and needs its title set again; the repaint makes the visible rows
// draw anew.
void BuyersScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        _bar->setTitle(L::of(this).navBuyers());
        _list->viewport()->update();
    }
}
