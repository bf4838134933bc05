#include "presentation/pedigree/pedigree_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/pedigree/parts/pedigree_list_model.h"
#include "repositories/cat_repository.h"

#include <QEvent>
#include <QVBoxLayout>

using L = AppLocalizations;

PedigreeScreen::PedigreeScreen(AppContext& context, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _bar(new AppBar(context, this)),
      _content(new ListPageStates(this)),
      _model(new PedigreeListModel(this))
{
    CardListView* list = _content->listView();
    list->setObjectName(u"pedigreeList"_qs);
    list->setModel(_model);
    connect(list, &CardListView::rowClicked, this, &PedigreeScreen::_open);
    connect(list, &CardListView::trailingClicked, this, &PedigreeScreen::_open);

    EmptyState* empty = _content->emptyState();
    empty->setGlyph(u"account_tree_outlined"_qs);
    empty->setTitle(&L::pedigreePickerEmptyTitle);
    empty->setBody(&L::pedigreePickerEmptyBody);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_bar);
    column->addWidget(_content, 1);

    _retranslate();

    if (CatRepository* cats = AppDataScope::of(_context).catRepository) {
        // A failed read leaves what was shown.
        _cats = cats->watchAll().listen(this, [this](const QList<Cat>& list) {
            _model->setCats(list);
            _content->showLoaded();
        });
    }
}

PedigreeScreen::~PedigreeScreen() = default;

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
    _content->listView()->viewport()->update();
}
