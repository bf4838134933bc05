/*
 * Lists the contracts as cards, fed by three watched queries: contracts, buyers and kittens. The
 * model holds the contracts as rows and the names in hashes keyed by id, and joins them only when
 * data() is asked for a subtitle, so the three lists may arrive in any order. A new contracts list
 * resets the rows and calls _showContent(), so readiness follows the contracts alone; new names
 * only redraw the rows. A click on a row or its trailing glyph pushes that contract's edit route.
 */
#include "presentation/contracts/contracts_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/contracts/parts/contract_type_label.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"
#include "presentation/parts/format_date.h"
#include "repositories/buyer_repository.h"
#include "repositories/contract_repository.h"
#include "repositories/kitten_repository.h"

#include <QColor>
#include <QEvent>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// Written as 0xAARRGGBB; QColor(QRgb) ignores the alpha byte.
constexpr QRgb kSigned = 0xFF4CAF50;
constexpr QRgb kPending = 0xFFFF9800;

}  // namespace

ContractListModel::ContractListModel(QObject* parent) : QAbstractListModel(parent) {}

// An empty list counts as delivered too: hasContracts() says that an answer has come, not that
// there are rows.
void ContractListModel::setContracts(const QList<Contract>& contracts)
{
    _delivered = true;
    // The assignment stays between begin and end, so views never see the row count change
    // unannounced.
    beginResetModel();
    _contracts = contracts;
    endResetModel();
}

void ContractListModel::setBuyers(const QList<Buyer>& buyers)
{
    // Rebuilt from scratch, so a removed or renamed buyer does not linger in the subtitles.
    _buyerNames.clear();
    for (const Buyer& buyer : buyers)
        _buyerNames.insert(buyer.id, buyer.name);
    _redraw();
}

void ContractListModel::setKittens(const QList<Kitten>& kittens)
{
    _kittenNames.clear();
    for (const Kitten& kitten : kittens)
        _kittenNames.insert(kitten.id, kitten.identifier);
    _redraw();
}

// Names change the text of rows, never their number, so dataChanged is enough and no reset is
// needed. Without contracts there is no last row to name, hence the test.
void ContractListModel::_redraw()
{
    if (!_contracts.isEmpty())
        Q_EMIT dataChanged(index(0), index(static_cast<int>(_contracts.size()) - 1));
}

int ContractListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(_contracts.size());
}

QVariant ContractListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const Contract& contract = _contracts.at(index.row());
    switch (role) {
    case CardListDelegate::AvatarGlyphRole: return contract.isSigned ? u"check_circle"_qs : u"pending"_qs;
    case CardListDelegate::AvatarBackgroundRole: return QColor(Qt::transparent);
    case CardListDelegate::AvatarForegroundRole: return QColor(contract.isSigned ? kSigned : kPending);
    case CardListDelegate::TrailingGlyphRole: return u"chevron_right"_qs;
    default: break;
    }
    const auto l10n = AppLocalizations::current();
    switch (role) {
    // Long names give way to whether the contract is signed.
    case CardListDelegate::SubtitleKeptEndRole:
        // Length of the subtitle's tail, separator included: " · " and "Signed" give 3 + 6 = 9. It
        // must match the end that SubtitleRole builds below.
        return int((u" · "_qs + (contract.isSigned ? l10n->contractsSigned() : l10n->contractsPending())).size());
    case CardListDelegate::TitleRole: return contractTypeLabel(*l10n, contract.type);
    case CardListDelegate::SubtitleRole: {
        // A buyer or kitten that is no longer stored is left out.
        QStringList parts{formatDate(contract.date)};
        // Names that have not arrived yet are skipped as well; the redraw after setBuyers() adds
        // them.
        if (contract.buyerId && _buyerNames.contains(*contract.buyerId))
            parts.append(_buyerNames.value(*contract.buyerId));
        if (contract.kittenId && _kittenNames.contains(*contract.kittenId))
            parts.append(_kittenNames.value(*contract.kittenId));
        // The status stays last, because SubtitleKeptEndRole measures it from the end.
        parts.append(contract.isSigned ? l10n->contractsSigned() : l10n->contractsPending());
        return parts.join(u" · "_qs);
    }
    default: return {};
    }
}

ContractsScreen::ContractsScreen(AppContext& context, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _bar(new AppBar(context, this)),
      _content(new ListPageStates(this)),
      _add(nullptr),
      _model(new ContractListModel(this))
{
    CardListView* list = _content->listView();
    list->setModel(_model);
    list->setBottomClearance(ExtendedFab::kFabClearance);
    connect(list, &CardListView::rowClicked, this, &ContractsScreen::_open);
    connect(list, &CardListView::trailingClicked, this, &ContractsScreen::_open);
    EmptyState* empty = _content->emptyState();
    empty->setGlyph(u"description"_qs);
    empty->setTitle(&L::contractsEmptyTitle);
    empty->setBody(&L::contractsEmptyBody);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_bar);
    column->addWidget(_content, 1);

    _add = addRouteButton(_context, &L::contractsAddContract, u"/contracts/new"_qs, this);
    _bar->setTitle(L::of(this).navContracts());
    // No list has been delivered yet, so this first call passes false.
    _showContent();

    const AppDataScope& data = AppDataScope::of(_context);
    // A missing repository is not watched; without this one hasContracts() stays false.
    if (data.contractRepository)
        _contracts = data.contractRepository->watchAll().listen(this, [this](const QList<Contract>& list) {
            // The model goes first, since _showContent() reads hasContracts() from it.
            _model->setContracts(list);
            _showContent();
        });
    if (data.buyerRepository)
        _buyers = data.buyerRepository->watchAll().listen(this, [this](const QList<Buyer>& list) { _model->setBuyers(list); });
    if (data.kittenRepository)
        _kittens = data.kittenRepository->watchAll().listen(this, [this](const QList<Kitten>& list) { _model->setKittens(list); });
}

ContractsScreen::~ContractsScreen() = default;

void ContractsScreen::_showContent()
{
    _content->showReady(_model->hasContracts());
}

// The index is tested first because contractAt() does no range check of its own.
void ContractsScreen::_open(const QModelIndex& index)
{
    if (_context.router && index.isValid())
        _context.router->push(AppRoutes::contractEdit(_model->contractAt(index.row()).id));
}

void ContractsScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        _bar->setTitle(L::of(this).navContracts());
        // data() fetches the localizations on each call, so a repaint is enough to bring the rows
        // into the new language.
        _content->listView()->viewport()->update();
    }
}
