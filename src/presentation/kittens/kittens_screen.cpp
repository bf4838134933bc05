/*
 * Feeds one list from two live queries, litters and kittens, and switches a stacked widget between
 * a spinner, the list and an empty state. Each delivery goes into the shared KittenListModel first
 * and then through _showContent, which picks the page from the model's state alone, so the two
 * streams may report in either order. A clicked row is turned back into its kitten through the
 * model and opened as a route.
 */
#include "presentation/kittens/kittens_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/kittens/parts/kitten_list_model.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/kit_glyph.h"
#include "repositories/kitten_repository.h"
#include "repositories/litter_repository.h"

#include <QEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

using L = AppLocalizations;

KittensScreen::KittensScreen(AppContext& context, QWidget* parent)
    : QWidget(parent), _context(context), _bar(new AppBar(context, this)), _content(new QStackedWidget(this)),
      _progress(new BusyIndicator), _list(new CardListView), _empty(new EmptyState), _model(new KittenListModel(this))
{
    _bar->setTitle(L::of(this).navKittens());
    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(_progress, 0, Qt::AlignCenter);
    _list->setObjectName(u"kittensList"_qs);
    _list->setModel(_model);
    connect(_list, &CardListView::rowClicked, this, &KittensScreen::_open);
    _empty->setGlyph(kKittenFaceGlyph);
    _empty->setTitle(&L::kittensEmptyTitle);
    _empty->setBody(&L::kittensEmptyBody);
    // The waiting page has to be added first, because _showContent and shownContent address it as
    // index 0; the other two pages are selected by pointer.
    _content->addWidget(waiting);
    _content->addWidget(_list);
    _content->addWidget(_empty);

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

QWidget* KittensScreen::shownContent() const
{
    // Page 0 is only the wrapper that centres the spinner, so the spinner itself is returned in
    // its place.
    return _content->currentIndex() == 0 ? _progress : _content->currentWidget();
}

void KittensScreen::_showContent()
{
    // Readiness is tested before the row count: a model still waiting for its kittens also has
    // zero rows and would otherwise show the empty state during loading.
    if (!_model->isReady())
        _content->setCurrentIndex(0);
    else if (_model->rowCount() == 0)
        _content->setCurrentWidget(_empty);
    else
        _content->setCurrentWidget(_list);
}

void KittensScreen::_open(const QModelIndex& index)
{
    // A kitten whose litter is gone still opens under the litter id it keeps.
    if (!_context.router || !index.isValid())
        return;
    // The reference points into the model's own list, so it holds only until the next setKittens.
    const Kitten& kitten = _model->kittenAt(index.row());
    _context.router->push(AppRoutes::litterKittenEdit(kitten.litterId, kitten.id));
}

void KittensScreen::changeEvent(QEvent* event)
{
    // The bar holds a finished string and needs it set again, while the model builds its texts on
    // each data call and only has to announce a change.
    if (event->type() == QEvent::LanguageChange) {
        _bar->setTitle(L::of(this).navKittens());
        _model->retranslate();
    }
    QWidget::changeEvent(event);
}
