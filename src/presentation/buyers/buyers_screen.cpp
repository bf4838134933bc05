#include "presentation/buyers/buyers_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "l10n/app_localizations.h"
#include "presentation/buyers/parts/buyer_list_model.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"
#include "presentation/parts/text_field.h"
#include "repositories/buyer_repository.h"

#include <QEvent>
#include <QLineEdit>
#include <QVBoxLayout>

using L = AppLocalizations;

BuyersScreen::BuyersScreen(AppContext& context, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _bar(new AppBar(context, this)),
      _search(new TextField(this)),
      _content(new ListPageStates(this)),
      _add(nullptr),
      _model(new BuyerListModel(this))
{
    _search->setObjectName(u"buyersSearch"_qs);
    _search->setLeadingGlyph(u"search"_qs);
    _search->setPlaceholder(&L::buyersSearchHint);
    connect(_search, &TextField::textChanged, this, [this](const QString& text) {
        _model->setSearch(text);
        _showContent();
    });

    CardListView* list = _content->listView();
    list->setModel(_model);
    list->setBottomClearance(ExtendedFab::kFabClearance);
    connect(list, &CardListView::rowClicked, this, &BuyersScreen::_open);
    connect(list, &CardListView::trailingClicked, this, &BuyersScreen::_open);

    EmptyState* empty = _content->emptyState();
    empty->setGlyph(u"people"_qs);
    empty->setTitle(&L::buyersEmptyTitle);
    empty->setBody(&L::buyersEmptyBody);

    auto* searchRow = new QVBoxLayout;
    searchRow->setContentsMargins(16, 8, 16, 8);
    searchRow->addWidget(_search);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_bar);
    column->addLayout(searchRow);
    column->addWidget(_content, 1);

    _add = addRouteButton(_context, &L::buyersAddBuyer, u"/buyers/new"_qs, this);
    _add->setObjectName(u"buyersAddBuyer"_qs);

    _bar->setTitle(L::of(this).navBuyers());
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

void BuyersScreen::_showContent()
{
    _content->showReady(_model->hasBuyers());
}

void BuyersScreen::_open(const QModelIndex& index)
{
    if (_context.router && index.isValid())
        _context.router->push(AppRoutes::buyerEdit(_model->buyerAt(index.row()).id));
}

void BuyersScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        _bar->setTitle(L::of(this).navBuyers());
        _content->listView()->viewport()->update();
    }
}
