#include "presentation/cats/cats_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "l10n/app_localizations.h"
#include "presentation/cats/parts/cat_list_model.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"
#include "presentation/parts/filter_chip.h"
#include "presentation/parts/text_field.h"
#include "repositories/cat_repository.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using L = AppLocalizations;

CatsScreen::CatsScreen(AppContext& context, QWidget* parent)
    : QWidget(parent), _context(context), _model(new CatListModel(this))
{
    // The list is asked for before any widget is made, so that it is read while the page
    // is built; it comes from the event loop, after the constructor.
    if (CatRepository* cats = AppDataScope::of(_context).catRepository) {
        // A failed read leaves what was shown: the progress indicator, or the last list.
        _cats = cats->watchSummaries().listen(this, [this](const QList<CatSummary>& list) {
            _model->setCats(list);
            _showContent();
        });
    }

    _bar = new AppBar(context, this);
    _search = new TextField(this);
    _favoritesChip = new FilterChip(&L::catsFavoritesOnly, u"star"_qs, this);
    _content = new ListPageStates(this);

    _search->setObjectName(u"catsSearch"_qs);
    _search->setLeadingGlyph(u"search"_qs);
    _search->setPlaceholder(&L::catsSearchHint);
    connect(_search, &TextField::textChanged, this, &CatsScreen::_applyFilter);

    _favoritesChip->setObjectName(u"catsFavoritesOnly"_qs);
    connect(_favoritesChip, &FilterChip::toggled, this, &CatsScreen::_applyFilter);

    CardListView* list = _content->listView();
    list->setModel(_model);
    list->setBottomClearance(ExtendedFab::kFabClearance);
    connect(list, &CardListView::rowClicked, this, &CatsScreen::_openCat);
    connect(list, &CardListView::trailingClicked, this, &CatsScreen::_toggleFavorite);

    EmptyState* empty = _content->emptyState();
    empty->setGlyph(u"pets"_qs);
    empty->setTitle(&L::catsEmptyTitle);
    empty->setBody(&L::catsEmptyBody);

    auto* filterRow = new QHBoxLayout;
    filterRow->setContentsMargins(16, 0, 16, 4);
    filterRow->addWidget(_favoritesChip);
    filterRow->addStretch(1);

    auto* searchRow = new QVBoxLayout;
    searchRow->setContentsMargins(16, 8, 16, 8);
    searchRow->addWidget(_search);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_bar);
    column->addLayout(searchRow);
    column->addLayout(filterRow);
    column->addWidget(_content, 1);

    _add = addRouteButton(_context, &L::catsAddCat, u"/cats/new"_qs, this);
    _add->setObjectName(u"catsAddCat"_qs);

    _retranslate();
    _showContent();
}

CatsScreen::~CatsScreen() = default;

QLineEdit* CatsScreen::searchField() const
{
    return _search->lineEdit();
}

void CatsScreen::_applyFilter()
{
    _model->setFilter({CatListFilter::normalizedQuery(_search->text()), _favoritesChip->isChecked()});
    // Other rows now: start again from the first.
    _content->listView()->scrollToTop();
    _showContent();
}

void CatsScreen::_showContent()
{
    _content->showReady(_model->hasCats());
}

void CatsScreen::_toggleFavorite(const QModelIndex& index)
{
    CatRepository* cats = AppDataScope::of(_context).catRepository;
    if (!cats || !index.isValid())
        return;
    // The list holds what it shows of the cat; the write stores the whole record, read
    // for it. The write re-runs the list query, which redraws the star; its result is
    // not awaited, and a cat gone meanwhile is not written again.
    const CatSummary& shown = _model->catAt(index.row());
    const CatChanges changes{.updatedAt = QDateTime::currentDateTime(), .isFavorite = !shown.isFavorite};
    cats->getById(shown.id).then(this, [cats, changes](const std::optional<Cat>& cat) {
        if (cat)
            cats->upsert(cat->copyWith(changes));
    });
}

void CatsScreen::_openCat(const QModelIndex& index)
{
    if (_context.router && index.isValid())
        _context.router->push(AppRoutes::catDetail(_model->catAt(index.row()).id));
}

void CatsScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
}

void CatsScreen::_retranslate()
{
    const L& l10n = L::of(this);
    _bar->setTitle(l10n.navCats());
    // Row texts come from the catalog at paint time.
    _content->listView()->viewport()->update();
}

