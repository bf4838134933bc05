/*
 * Holds the cards of a record list and serves them to a view by row and role; setCards replaces
 * them all at once, and the model reset makes the view read every row again.
 */
#include "presentation/health/parts/record_card_model.h"

#include "presentation/parts/card_list_delegate.h"

RecordCardModel::RecordCardModel(QObject* parent) : QAbstractListModel(parent) {}

void RecordCardModel::setCards(QList<RecordCard> cards)
{
    beginResetModel();
    _cards = std::move(cards);
    endResetModel();
}

std::optional<QString> RecordCardModel::routeAt(int row) const
{
    // An invalid index has row -1, so that is turned away here along with rows past the end.
    if (row < 0 || row >= _cards.size())
        return std::nullopt;
    return _cards.at(row).route;
}

int RecordCardModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(_cards.size());
}

QVariant RecordCardModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= _cards.size())
        return {};
    const RecordCard& card = _cards.at(index.row());
    switch (role) {
    case CardListDelegate::TitleRole: return card.title.resolve();
    case CardListDelegate::SubtitleRole: return card.subtitle.resolve();
    case CardListDelegate::AvatarGlyphRole: return card.glyph;
    case RouteRole: return card.route ? QVariant(*card.route) : QVariant();
    default: return {};
    }
}
