/*
 * Shows the filed documents as a list of cards fed by one model. Two listeners, one for cats and
 * one for documents, hand each delivered list to the model and then let _showContent() choose the
 * page. Clicks on a row or on the add button push a route; the screen stores nothing itself.
 */
#include "presentation/documents/documents_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/documents/parts/document_list_model.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"
#include "repositories/cat_repository.h"
#include "repositories/document_repository.h"

#include <QEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

using L = AppLocalizations;

DocumentsScreen::DocumentsScreen(AppContext& context, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _bar(new AppBar(context, this)),
      _content(new QStackedWidget(this)),
      _progress(new BusyIndicator),
      _list(new CardListView),
      _empty(new EmptyState),
      _add(nullptr),
      _model(new DocumentListModel(this))
{
    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(_progress, 0, Qt::AlignCenter);

    _list->setObjectName(u"documentsList"_qs);
    _list->setModel(_model);
    _list->setBottomClearance(ExtendedFab::kFabClearance);
    connect(_list, &CardListView::rowClicked, this, &DocumentsScreen::_open);
    // A click on the chevron arrives as a signal of its own, so it is joined to the same slot as
    // the rest of the row.
    connect(_list, &CardListView::trailingClicked, this, &DocumentsScreen::_open);

    _empty->setGlyph(u"folder_open_outlined"_qs);
    _empty->setTitle(&L::documentsEmptyTitle);
    _empty->setBody(&L::documentsEmptyBody);

    // Added first and so page 0, the number that _showContent() and shownContent() use for
    // waiting.
    _content->addWidget(waiting);
    _content->addWidget(_list);
    _content->addWidget(_empty);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_bar);
    column->addWidget(_content, 1);

    // The button is in no layout and is created after the stack, so it lies above the content. The
    // bottom clearance given to the list leaves room for it.
    _add = new ExtendedFab(u"add"_qs, &L::documentsAddDocument, this);
    _add->setObjectName(u"documentsAddDocument"_qs);
    connect(_add, &ExtendedFab::clicked, this, [this] {
        if (_context.router)
            _context.router->push(u"/documents/new"_qs);
    });

    _retranslate();

    const AppDataScope& data = AppDataScope::of(_context);
    // Failed reads leave what was shown.
    if (data.catRepository)
        _cats = data.catRepository->watchAll().listen(this, [this](const QList<Cat>& cats) {
            _model->setCats(cats);
            _showContent();
        });
    if (data.documentRepository)
        _documents = data.documentRepository->watchAll().listen(this, [this](const QList<CatDocument>& documents) {
            _model->setDocuments(documents);
            _showContent();
        });
}

DocumentsScreen::~DocumentsScreen() = default;

QWidget* DocumentsScreen::shownContent() const
{
    // Page 0 is a wrapper that centres the indicator, so the indicator is returned in its place.
    return _content->currentIndex() == 0 ? _progress : _content->currentWidget();
}

void DocumentsScreen::_showContent()
{
    // The delivered flags are tested before the row count. If an empty document list arrives
    // before the cats, the indicator stays; once the cats arrive, the count of 0 selects the empty
    // state.
    if (!_model->hasDocuments() || !_model->hasCats())
        _content->setCurrentIndex(0);
    else if (_model->rowCount() == 0)
        _content->setCurrentWidget(_empty);
    else
        _content->setCurrentWidget(_list);
}

void DocumentsScreen::_open(const QModelIndex& index)
{
    // documentAt() does not check its row, so an invalid index must stop here.
    if (_context.router && index.isValid())
        _context.router->push(AppRoutes::documentEdit(_model->documentAt(index.row()).id));
}

void DocumentsScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
}

void DocumentsScreen::_retranslate()
{
    _bar->setTitle(L::of(this).navDocuments());
    // The model composes subtitles from the current localizations at each request, so a repaint is
    // enough and the rows need no reset.
    _list->viewport()->update();
}
