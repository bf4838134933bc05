#pragma once

#include "services/database/sql_value.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class SqlRow;

// The rows of one query, column by column in result order.
class SqlResult {
public:
    SqlResult() = default;
    explicit SqlResult(QStringList columns);

    const QStringList& columns() const { return _columns; }
    qsizetype rowCount() const { return _columns.isEmpty() ? 0 : _cells.size() / _columns.size(); }
    bool isEmpty() const { return rowCount() == 0; }
    // The position of the result column with that name, or -1.
    int columnIndex(const QString& name) const { return _index.value(name, -1); }
    const SqlValue& cell(qsizetype row, int column) const
    {
        const qsizetype stored = _rowOrder.empty() ? row : _rowOrder[std::size_t(row)];
        return _cells.at(stored * _columns.size() + column);
    }
    SqlRow row(qsizetype row) const;

    // Appends one row; the values are in column order.
    void appendRow(QList<SqlValue> values);
    void reserveRows(qsizetype rows) { _cells.reserve(rows * _columns.size()); }
    void appendCell(SqlValue value) { _cells.append(std::move(value)); }
    // Puts the rows in the order given: row i of the result is then the row read i-th
    // in `order`. The cells stay where they are; every row is appended before, and the
    // order is set once.
    void setRowOrder(std::vector<qsizetype> order);

private:
    QStringList _columns;
    QHash<QString, int> _index;
    QList<SqlValue> _cells;
    std::vector<qsizetype> _rowOrder;
};

// One row of a result, read by column name.
class SqlRow {
public:
    SqlRow(const SqlResult* result, qsizetype row) : _result(result), _row(row) {}

    // The value under that name; NULL when the row has no such column.
    SqlValue value(const QString& name) const;
    const SqlResult& result() const { return *_result; }
    qsizetype index() const { return _row; }

private:
    const SqlResult* _result;
    qsizetype _row;
};
