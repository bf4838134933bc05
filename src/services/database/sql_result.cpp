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
    for (SqlValue& v : values)
        _cells.append(std::move(v));
}

void SqlResult::reorderRows(const std::vector<qsizetype>& order)
{
    const qsizetype width = _columns.size();
    Q_ASSERT(qsizetype(order.size()) == rowCount());
    QList<SqlValue> cells;
    cells.reserve(_cells.size());
    for (const qsizetype row : order)
        for (qsizetype c = 0; c < width; ++c)
            cells.append(std::move(_cells[row * width + c]));
    _cells = std::move(cells);
}

SqlValue SqlRow::value(const QString& name) const
{
    const int column = _result->columnIndex(name);
    if (column < 0)
        return {};
    return _result->cell(_row, column);
}
