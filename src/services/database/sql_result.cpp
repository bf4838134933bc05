/*
 * Fills a query result stored as one flat list of cells and looks values up by column name.
 */
#include "services/database/sql_result.h"

SqlResult::SqlResult(QStringList columns) : _columns(std::move(columns))
{
    // A repeated name keeps its last position: for id, name, id the index gives 2 for "id".
    for (int i = 0; i < _columns.size(); ++i)
        _index.insert(_columns.at(i), i);
}

SqlRow SqlResult::row(qsizetype row) const
{
    return SqlRow(this, row);
}

void SqlResult::appendRow(QList<SqlValue> values)
{
    Q_ASSERT(values.size() == _columns.size());
    // A row order lists exactly the rows present when it was set, so no row may follow it.
    Q_ASSERT(_rowOrder.empty());
    for (SqlValue& v : values)
        _cells.append(std::move(v));
}

void SqlResult::setRowOrder(std::vector<qsizetype> order)
{
    Q_ASSERT(qsizetype(order.size()) == rowCount());
    Q_ASSERT(_rowOrder.empty());
    _rowOrder = std::move(order);
}

SqlValue SqlRow::value(const QString& name) const
{
    const int column = _result->columnIndex(name);
    if (column < 0)
        return {};
    return _result->cell(_row, column);
}
