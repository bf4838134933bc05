/*
 * Holds card rows that setRows replaces as a whole and answers the roles CardListDelegate paints
 * from, plus an id role for the page.
 */
#include "presentation/litters/parts/record_rows_model.h"

#include "presentation/parts/card_list_delegate.h"

RecordRowsModel::RecordRowsModel(QObject* parent) : QAbstractListModel(parent) {}

void RecordRowsModel::setRows(const QList<Row>& rows)
{
    beginResetModel();
    _rows = rows;
    endResetModel();
}

int RecordRowsModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant RecordRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= _rows.size())
        return {};
    const Row& row = _rows.at(index.row());
    switch (role) {
    case CardListDelegate::TitleRole: return row.title;
    case CardListDelegate::SubtitleRole: return row.subtitle;
    case CardListDelegate::AvatarGlyphRole: return row.glyph;
    case IdRole: return row.id;
    default: return {};
    }
}
