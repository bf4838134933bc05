/*
 * Shows the litters as a list and leads to the detail page or to the form for a new one. Cats,
 * kittens and litters arrive through three separate subscriptions in no fixed order, and all feed
 * the one LitterListModel. The litters also decide, through _showContent, which page of the stack
 * is visible.
 */
#include "presentation/litters/litters_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/litters/parts/litter_list_model.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"
#include "repositories/cat_repository.h"
#include "repositories/kitten_repository.h"
#include "repositories/litter_repository.h"

#include <QEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

using L = AppLocalizations;

LittersScreen::LittersScreen(AppContext& context, QWidget* parent)
    : QWidget(parent), _context(context), _bar(new AppBar(context, this)), _content(new QStackedWidget(this)),
      _progress(new BusyIndicator), _list(new CardListView), _empty(new EmptyState), _add(nullptr),
      _model(new LitterListModel(this))
{
    _bar->setTitle(L::of(this).navLitters());
    // The indicator sits in a wrapper so that it can be centred; the stack therefore holds the
    // wrapper, not the indicator itself.
    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(_progress, 0, Qt::AlignCenter);

    _list->setObjectName(u"littersList"_qs);
    _list->setModel(_model);
    _list->setBottomClearance(ExtendedFab::kFabClearance);
    connect(_list, &CardListView::rowClicked, this, &LittersScreen::_open);
    connect(_list, &CardListView::trailingClicked, this, &LittersScreen::_open);

    _empty->setGlyph(u"grass"_qs);
    _empty->setTitle(&L::littersEmptyTitle);
    _empty->setBody(&L::littersEmptyBody);

    // The waiting page must be added first: _showContent and shownContent both refer to it as
    // index 0.
    _content->addWidget(waiting);
    _content->addWidget(_list);
    _content->addWidget(_empty);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_bar);
    column->addWidget(_content, 1);

    // The button is placed in no layout here and is created after the bar and the stack, so as a
    // later sibling it is stacked above them.
    _add = new ExtendedFab(u"add"_qs, &L::littersAddLitter, this);
    _add->setObjectName(u"littersAddLitter"_qs);
    connect(_add, &ExtendedFab::clicked, this, [this] {
        if (_context.router)
            _context.router->push(u"/litters/new"_qs);
    });

    const AppDataScope& data = AppDataScope::of(_context);
    // Cats and kittens only change the texts of rows, so unlike the litters below they need no new
    // choice of page.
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

// Index 0 is the wrapper around the indicator, so the indicator is returned in its place.
QWidget* LittersScreen::shownContent() const
{
    return _content->currentIndex() == 0 ? _progress : _content->currentWidget();
}

// The order of the tests matters: before the first list arrives the row count is 0 as well, and
// hasLitters is what tells waiting apart from an empty result. Without a litter repository the
// waiting page stays.
void LittersScreen::_showContent()
{
    if (!_model->hasLitters())
        _content->setCurrentIndex(0);
    else if (_model->rowCount() == 0)
        _content->setCurrentWidget(_empty);
    else
        _content->setCurrentWidget(_list);
}

void LittersScreen::_open(const QModelIndex& index)
{
    // The index must be valid because litterAt reads the list at that row without a check of its
    // own.
    if (_context.router && index.isValid())
        _context.router->push(AppRoutes::litterDetail(_model->litterAt(index.row()).id));
}

void LittersScreen::changeEvent(QEvent* event)
{
    // The bar was given a finished string, so the title has to be looked up again; the model then
    // announces its rows as changed, since their texts are built on request.
    if (event->type() == QEvent::LanguageChange) {
        _bar->setTitle(L::of(this).navLitters());
        _model->retranslate();
    }
    QWidget::changeEvent(event);
}
