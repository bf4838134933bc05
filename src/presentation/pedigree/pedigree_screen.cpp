/*
 * Lets the user pick a cat and routes to its pedigree. A subscription to the cat repository feeds
 * the list model and, with each delivery, switches the stacked pages between list and empty state;
 * until the first one the waiting page stays up. A click on a row or on its trailing glyph goes
 * through _open() to the router.
 */
#include "presentation/pedigree/pedigree_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/pedigree/parts/pedigree_list_model.h"
#include "repositories/cat_repository.h"

#include <QEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

using L = AppLocalizations;

PedigreeScreen::PedigreeScreen(AppContext& context, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _bar(new AppBar(context, this)),
      _content(new QStackedWidget(this)),
      _progress(new BusyIndicator),
      _list(new CardListView),
      _empty(new EmptyState),
      _model(new PedigreeListModel(this))
{
    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(_progress, 0, Qt::AlignCenter);

    _list->setObjectName(u"pedigreeList"_qs);
    _list->setModel(_model);
    connect(_list, &CardListView::rowClicked, this, &PedigreeScreen::_open);
    connect(_list, &CardListView::trailingClicked, this, &PedigreeScreen::_open);

    _empty->setGlyph(u"account_tree_outlined"_qs);
    _empty->setTitle(&L::pedigreePickerEmptyTitle);
    _empty->setBody(&L::pedigreePickerEmptyBody);

    // The waiting page must be added first: the stack starts on index 0, and shownContent() takes
    // that index to mean progress.
    _content->addWidget(waiting);
    _content->addWidget(_list);
    _content->addWidget(_empty);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_bar);
    column->addWidget(_content, 1);

    _retranslate();

    // Without a repository nothing is subscribed and the waiting page stays.
    if (CatRepository* cats = AppDataScope::of(_context).catRepository) {
        // A failed read leaves what was shown.
        _cats = cats->watchAll().listen(this, [this](const QList<Cat>& list) {
            _model->setCats(list);
            // The two branches are unrelated pointer types, so one is cast to give the conditional
            // a common type.
            _content->setCurrentWidget(list.isEmpty() ? static_cast<QWidget*>(_empty) : _list);
        });
    }
}

PedigreeScreen::~PedigreeScreen() = default;

QWidget* PedigreeScreen::shownContent() const
{
    // Page 0 is a plain wrapper around the indicator, so the indicator itself is returned instead
    // of the page.
    return _content->currentIndex() == 0 ? _progress : _content->currentWidget();
}

void PedigreeScreen::_open(const QModelIndex& index)
{
    if (_context.router && index.isValid())
        _context.router->push(AppRoutes::catPedigree(_model->catAt(index.row()).id));
}

void PedigreeScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
}

void PedigreeScreen::_retranslate()
{
    _bar->setTitle(L::of(this).navPedigree());
    // The model looks up its subtitle on each data() call, so a repaint can fetch it in the new
    // language without a model signal.
    _list->viewport()->update();
}
