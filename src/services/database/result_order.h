#pragma once

#include "services/database/sql_result.h"
#include "services/database/sql_row_block.h"
#include "services/database/sql_statement.h"

#include <vector>

// Sorts the rows of a result by the terms, as the statement's ORDER BY would for the
// stored values under the BINARY collation: NULL, then numbers by value, then texts by code
// point (the order of their UTF-8 bytes; QString's own comparison orders UTF-16 code units,
// which puts characters beyond U+FFFF before U+E000..U+FFFF). Rows whose keys are equal keep
// their order in the result. A term naming no result column is left out.
void orderResultRows(SqlResult& result, const QList<OrderTerm>& terms);
// The same order as positions of the rows read; empty when it leaves them as they are
// (no term names a result column, or fewer than two rows).
std::vector<qsizetype> resultRowOrder(const SqlResult& result, const QList<OrderTerm>& terms);

// The same order, worked out block by block while the rows are still being read: each
// block is sorted when it is added and merged with those before it, so that little is
// left to do once the last block is in. Texts compare as the UTF-8 bytes they were read
// as, which is the BINARY collation itself.
class RunningRowOrder {
public:
    RunningRowOrder(const QStringList& columns, const QList<OrderTerm>& terms);

    // The rows of the block follow those of the blocks added before.
    void add(const SqlRowBlock& block);
    // The positions of all rows added, in order; empty as resultRowOrder's.
    std::vector<qsizetype> finish();

    struct Cell {
        int storage = 0;  // 0 NULL, 1 number, 2 text: SQLite's order of storage classes
        bool integer = false;
        qint64 whole = 0;
        double real = 0;
        qsizetype offset = 0;  // of a text's bytes
        qsizetype bytes = 0;
    };

private:
    struct Key {
        int column;
        bool descending;
    };
    bool _less(qsizetype a, qsizetype b) const;
    void _mergeLastRuns();

    std::vector<Key> _keys;
    std::vector<Cell> _cells;          // the keys of every row added, row after row
    std::vector<unsigned char> _text;  // the bytes of their texts
    std::vector<std::vector<qsizetype>> _runs;  // sorted, each at least twice the next
    qsizetype _rows = 0;
};
