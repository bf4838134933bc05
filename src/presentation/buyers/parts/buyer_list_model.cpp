/*
 * Keeps the delivered buyers and offers a view those whose name matches the search. setBuyers and
 * setSearch both end in _filter, which rebuilds _rows, a list of positions in _buyers. data and
 * buyerAt go through _rows, so a view row is not itself a position in _buyers.
 */
#include "presentation/buyers/parts/buyer_list_model.h"

#include "core/theme/apply_app_theme.h"
#include "presentation/parts/card_list_delegate.h"

BuyerListModel::BuyerListModel(QObject* parent) : QAbstractListModel(parent) {}

void BuyerListModel::setBuyers(const QList<Buyer>& buyers)
{
    // Set even for an empty list, so hasBuyers tells an empty delivery from none yet.
    _delivered = true;
    _buyers = buyers;
    // _filter reads _keys by the buyer's position, so both lists must keep the same length and
    // order.
    _keys.clear();
    _keys.reserve(buyers.size());
    for (const Buyer& buyer : buyers)
        _keys.append(buyer.name.toLower());
    _filter();
}

void BuyerListModel::setSearch(const QString& text)
{
    const QString search = text.trimmed().toLower();
    if (search == _search)
        return;
    _search = search;
    _filter();
}

void BuyerListModel::_filter()
{
    beginResetModel();
    _rows.clear();
    for (qsizetype i = 0; i < _buyers.size(); ++i)
        if (_search.isEmpty() || _keys.at(i).contains(_search))
            _rows.push_back(static_cast<int>(i));
    endResetModel();
}

QString BuyerListModel::subtitleOf(const Buyer& buyer)
{
    // Absent or empty parts are dropped, so a lone phone number gets no separator.
    QStringList parts;
    for (const std::optional<QString>& part : {buyer.email, buyer.phone})
        if (part && !part->isEmpty())
            parts.append(*part);
    return parts.join(u" · "_qs);
}

int BuyerListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

QVariant BuyerListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const Buyer& buyer = buyerAt(index.row());
    switch (role) {
    case BuyerIdRole: return buyer.id;
    case CardListDelegate::TitleRole: return buyer.name;
    case CardListDelegate::SubtitleRole: return subtitleOf(buyer);
    case CardListDelegate::AvatarGlyphRole: return u"person"_qs;
    case CardListDelegate::TrailingGlyphRole: return u"chevron_right"_qs;
    default: return {};
    }
}
