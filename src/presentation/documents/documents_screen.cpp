#include "presentation/documents/documents_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/documents/parts/document_list_model.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"
#include "repositories/cat_repository.h"
#include "repositories/document_repository.h"

#include <QEvent>
#include <QVBoxLayout>

using L = AppLocalizations;

DocumentsScreen::DocumentsScreen(AppContext& context, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _bar(new AppBar(context, this)),
      _content(new ListPageStates(this)),
      _add(nullptr),
      _model(new DocumentListModel(this))
{
    CardListView* list = _content->listView();
    list->setObjectName(u"documentsList"_qs);
    list->setModel(_model);
    list->setBottomClearance(ExtendedFab::kFabClearance);
    connect(list, &CardListView::rowClicked, this, &DocumentsScreen::_open);
    connect(list, &CardListView::trailingClicked, this, &DocumentsScreen::_open);

    EmptyState* empty = _content->emptyState();
    empty->setGlyph(u"folder_open_outlined"_qs);
    empty->setTitle(&L::documentsEmptyTitle);
    empty->setBody(&L::documentsEmptyBody);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_bar);
    column->addWidget(_content, 1);

    _add = addRouteButton(_context, &L::documentsAddDocument, u"/documents/new"_qs, this);
    _add->setObjectName(u"documentsAddDocument"_qs);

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

void DocumentsScreen::_showContent()
{
    _content->showReady(_model->hasDocuments() && _model->hasCats());
}

void DocumentsScreen::_open(const QModelIndex& index)
{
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
    _content->listView()->viewport()->update();
}
