#include "presentation/litters/litters_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/litters/parts/litter_list_model.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"
#include "repositories/cat_repository.h"
#include "repositories/kitten_repository.h"
#include "repositories/litter_repository.h"

#include <QEvent>
#include <QVBoxLayout>

using L = AppLocalizations;

LittersScreen::LittersScreen(AppContext& context, QWidget* parent)
    : QWidget(parent), _context(context), _bar(new AppBar(context, this)), _content(new ListPageStates(this)),
      _add(nullptr), _model(new LitterListModel(this))
{
    _bar->setTitle(L::of(this).navLitters());

    CardListView* list = _content->listView();
    list->setObjectName(u"littersList"_qs);
    list->setModel(_model);
    list->setBottomClearance(ExtendedFab::kFabClearance);
    connect(list, &CardListView::rowClicked, this, &LittersScreen::_open);
    connect(list, &CardListView::trailingClicked, this, &LittersScreen::_open);

    EmptyState* empty = _content->emptyState();
    empty->setGlyph(u"grass"_qs);
    empty->setTitle(&L::littersEmptyTitle);
    empty->setBody(&L::littersEmptyBody);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_bar);
    column->addWidget(_content, 1);

    _add = addRouteButton(_context, &L::littersAddLitter, u"/litters/new"_qs, this);
    _add->setObjectName(u"littersAddLitter"_qs);

    const AppDataScope& data = AppDataScope::of(_context);
    if (data.catRepository)
        _cats = data.catRepository->watchAll().listen(this, [this](const QList<Cat>& cats) { _model->setCats(cats); });
    if (data.kittenRepository) {
        _kittens = data.kittenRepository->watchAll().listen(
            this, [this](const QList<Kitten>& kittens) { _model->setKittens(kittens); });
    }
    if (data.litterRepository) {
        _litters = data.litterRepository->watchAll().listen(this, [this](const QList<Litter>& litters) {
            _model->setLitters(litters);
            _showContent();
        });
    }
    _showContent();
}

LittersScreen::~LittersScreen() = default;

void LittersScreen::_showContent()
{
    _content->showReady(_model->hasLitters());
}

void LittersScreen::_open(const QModelIndex& index)
{
    if (_context.router && index.isValid())
        _context.router->push(AppRoutes::litterDetail(_model->litterAt(index.row()).id));
}

void LittersScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        _bar->setTitle(L::of(this).navLitters());
        _model->retranslate();
    }
    QWidget::changeEvent(event);
}
