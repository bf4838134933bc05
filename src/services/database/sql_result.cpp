#include "services/database/sql_result.h"

SqlResult::SqlResult(QStringList columns) : _columns(std::move(columns))
{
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
    Q_ASSERT(_rowOrder.empty());
    for (SqlValue& v : values)
        _cells.append(std::move(v));
}

void SqlResult::setRowOrder(std::vector<qsizetype> order)
{
    Q_ASSERT(qsizetype(order.size()) == rowCount());
    std::vector<qsizetype> stored(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        stored[i] = _rowOrder.empty() ? order[i] : _rowOrder[std::size_t(order[i])];
    _rowOrder = std::move(stored);
}

SqlValue SqlRow::value(const QString& name) const
{
    const int column = _result->columnIndex(name);
    if (column < 0)
        return {};
    return _result->cell(_row, column);
}
