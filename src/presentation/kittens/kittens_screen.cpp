#include "presentation/kittens/kittens_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/kittens/parts/kitten_list_model.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/kit_glyph.h"
#include "repositories/kitten_repository.h"
#include "repositories/litter_repository.h"

#include <QEvent>
#include <QVBoxLayout>

using L = AppLocalizations;

KittensScreen::KittensScreen(AppContext& context, QWidget* parent)
    : QWidget(parent), _context(context), _bar(new AppBar(context, this)), _content(new ListPageStates(this)),
      _model(new KittenListModel(this))
{
    _bar->setTitle(L::of(this).navKittens());
    CardListView* list = _content->listView();
    list->setObjectName(u"kittensList"_qs);
    list->setModel(_model);
    connect(list, &CardListView::rowClicked, this, &KittensScreen::_open);
    EmptyState* empty = _content->emptyState();
    empty->setGlyph(kKittenFaceGlyph);
    empty->setTitle(&L::kittensEmptyTitle);
    empty->setBody(&L::kittensEmptyBody);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_bar);
    column->addWidget(_content, 1);

    const AppDataScope& data = AppDataScope::of(_context);
    if (data.litterRepository) {
        _litters = data.litterRepository->watchAll().listen(this, [this](const QList<Litter>& litters) {
            _model->setLitters(litters);
            _showContent();
        });
    }
    if (data.kittenRepository) {
        _kittens = data.kittenRepository->watchAll().listen(this, [this](const QList<Kitten>& kittens) {
            _model->setKittens(kittens);
            _showContent();
        });
    }
    _showContent();
}

KittensScreen::~KittensScreen() = default;

void KittensScreen::_showContent()
{
    _content->showReady(_model->isReady());
}

void KittensScreen::_open(const QModelIndex& index)
{
    // A kitten whose litter is gone still opens under the litter id it keeps.
    if (!_context.router || !index.isValid())
        return;
    const Kitten& kitten = _model->kittenAt(index.row());
    _context.router->push(AppRoutes::litterKittenEdit(kitten.litterId, kitten.id));
}

void KittensScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        _bar->setTitle(L::of(this).navKittens());
        _model->retranslate();
    }
    QWidget::changeEvent(event);
}
