#pragma once

#include "services/database/sql_result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <vector>

// Rows of a result as the database worker reads them, texts kept as their UTF-8 bytes in
// one buffer: cheap to fill while stepping, turned into an SqlResult elsewhere.
class SqlRowBlock {
public:
    enum class Kind : quint8 { null, integer, real, text };

    SqlRowBlock() = default;
    // Room for `rows` rows is made at once.
    SqlRowBlock(QStringList columns, qsizetype rows);

    const QStringList& columns() const { return _columns; }
    qsizetype rowCount() const { return _columns.isEmpty() ? 0 : qsizetype(_cells.size()) / _columns.size(); }

    // Cells are appended in column order, row after row.
    void appendNull() { _cells.push_back({Kind::null, 0, 0}); }
    void appendInteger(qint64 value) { _cells.push_back({Kind::integer, 0, value}); }
    void appendReal(double value);
    void appendText(const char* utf8, qsizetype bytes);

    Kind kind(qsizetype row, int column) const { return at(row, column).kind; }
    qint64 integer(qsizetype row, int column) const { return at(row, column).value; }
    double real(qsizetype row, int column) const;
    QByteArrayView text(qsizetype row, int column) const
    {
        const Cell& c = at(row, column);
        return QByteArrayView(_text.constData() + c.value, c.bytes);
    }

    // The rows as values: texts decoded from UTF-8.
    SqlResult toResult() const;

private:
    struct Cell {
        Kind kind;
        quint32 bytes;  // of a text
        qint64 value;   // the integer, the real's bits, or where a text starts
    };
    const Cell& at(qsizetype row, int column) const { return _cells[std::size_t(row * _columns.size() + column)]; }

    QStringList _columns;
    std::vector<Cell> _cells;
    QByteArray _text;
};
