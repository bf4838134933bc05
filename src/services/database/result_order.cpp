/*
 * Orders rows by copying their sort keys into Cells and sorting row positions, so the rows
 * themselves stay put meanwhile. resultRowOrder does this for a complete SqlResult in one stable
 * sort, while RunningRowOrder sorts block by block and merges the sorted runs. Both compare
 * through compareCells and keep their texts in one byte buffer, which the cells refer to by
 * offset. Blocks go to add in reading order, and finish is called once after the last.
 */
#include "services/database/result_order.h"

#include <QStringView>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

using Cell = RunningRowOrder::Cell;

// Two integers are compared as integers, since beyond 2^53 neighbouring values can become equal
// when rounded to a double. A mixed pair is compared by value, so 2 comes before 2.5 and 3 is
// equal to 3.0.
int compareNumbers(const Cell& a, const Cell& b)
{
    if (a.integer && b.integer)
        return a.whole < b.whole ? -1 : (a.whole > b.whole ? 1 : 0);
    const long double x = a.integer ? static_cast<long double>(a.whole) : static_cast<long double>(a.real);
    const long double y = b.integer ? static_cast<long double>(b.whole) : static_cast<long double>(b.real);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Texts compare by their bytes in `text`, the shorter first when one begins the other.
int compareCells(const Cell& a, const Cell& b, const unsigned char* text)
{
    // The class alone decides between unlike cells; past this line both are of the same class.
    if (a.storage != b.storage)
        return a.storage < b.storage ? -1 : 1;
    if (a.storage == 0)
        return 0;
    if (a.storage == 1)
        return compareNumbers(a, b);
    // Only the shared length is compared here: "ab" against "abc" gives 0, and the lengths below
    // then give -1.
    if (const int c = std::memcmp(text + a.offset, text + b.offset, std::size_t(std::min(a.bytes, b.bytes))); c != 0)
        return c;
    return a.bytes < b.bytes ? -1 : (a.bytes > b.bytes ? 1 : 0);
}

// Rows as their key cells, `width` a row: whether row x comes before row y.
bool rowBefore(const Cell* cells, std::size_t width, const std::vector<bool>& descending, const unsigned char* text,
               qsizetype x, qsizetype y)
{
    const Cell* a = cells + std::size_t(x) * width;
    const Cell* b = cells + std::size_t(y) * width;
    for (std::size_t k = 0; k < width; ++k) {
        const int c = compareCells(a[k], b[k], text);
        // A descending key reverses the whole comparison, so NULL comes last there. Rows equal in
        // every key reach the false below, as the strict ordering of a sort needs.
        if (c != 0)
            return descending[k] ? c > 0 : c < 0;
    }
    return false;
}

// Surrogates after every other code unit, U+E000..U+FFFF moved down to make room.
int codePointRank(char16_t unit)
{
    if (unit < 0xD800)
        return unit;
    // U+E000..U+FFFF become 0xD800..0xF7FF and the surrogates 0xF800..0xFFFF, so ranks stay
    // distinct and fit in two bytes.
    return unit >= 0xE000 ? unit - 0x800 : unit + 0x2000;
}

// Each code unit as its rank, big-endian: comparing the bytes compares the code points,
// as SQLite's BINARY collation compares UTF-8.
void appendRanks(std::vector<unsigned char>& text, QStringView s)
{
    for (const QChar c : s) {
        const int rank = codePointRank(c.unicode());
        text.push_back(static_cast<unsigned char>(rank >> 8));
        text.push_back(static_cast<unsigned char>(rank & 0xFF));
    }
}

// A value that is neither integer, double nor string stays a NULL cell. The offset is taken before
// the ranks are appended: "ab" added to a buffer of 6 bytes gets offset 6 and 4 bytes.
Cell cellOf(const SqlValue& v, std::vector<unsigned char>& text)
{
    Cell cell;
    if (const auto* i = std::get_if<qint64>(&v)) {
        cell.storage = 1;
        cell.integer = true;
        cell.whole = *i;
    } else if (const auto* d = std::get_if<double>(&v)) {
        cell.storage = 1;
        cell.real = *d;
    } else if (const auto* s = std::get_if<QString>(&v)) {
        cell.storage = 2;
        cell.offset = qsizetype(text.size());
        appendRanks(text, *s);
        cell.bytes = qsizetype(text.size()) - cell.offset;
    }
    return cell;
}

// Texts are copied as the block's own bytes, without ranks, so cells of this overload and of the
// one above must not share a buffer. Offsets are kept rather than pointers because the buffer can
// move as it grows.
Cell cellOf(const SqlRowBlock& block, qsizetype row, int column, std::vector<unsigned char>& text)
{
    Cell cell;
    switch (block.kind(row, column)) {
    case SqlRowBlock::Kind::null: break;
    case SqlRowBlock::Kind::integer:
        cell.storage = 1;
        cell.integer = true;
        cell.whole = block.integer(row, column);
        break;
    case SqlRowBlock::Kind::real:
        cell.storage = 1;
        cell.real = block.real(row, column);
        break;
    case SqlRowBlock::Kind::text: {
        const QByteArrayView bytes = block.text(row, column);
        cell.storage = 2;
        cell.offset = qsizetype(text.size());
        cell.bytes = bytes.size();
        text.insert(text.end(), bytes.begin(), bytes.end());
        break;
    }
    }
    return cell;
}

} // namespace

void orderResultRows(SqlResult& result, const QList<OrderTerm>& terms)
{
    std::vector<qsizetype> order = resultRowOrder(result, terms);
    if (!order.empty())
        result.setRowOrder(std::move(order));
}

std::vector<qsizetype> resultRowOrder(const SqlResult& result, const QList<OrderTerm>& terms)
{
    std::vector<int> columns;
    std::vector<bool> descending;
    for (const OrderTerm& t : terms) {
        const int column = result.columnIndex(t.column);
        if (column >= 0) {
            columns.push_back(column);
            descending.push_back(t.descending);
        }
    }
    if (columns.empty() || result.rowCount() < 2)
        return {};
    const qsizetype rows = result.rowCount();
    const std::size_t width = columns.size();
    // Keys are read once, row after row, not at every comparison: with two keys, row 3 has cells 6
    // and 7.
    std::vector<Cell> cells;
    cells.reserve(std::size_t(rows) * width);
    std::vector<unsigned char> text;
    for (qsizetype r = 0; r < rows; ++r) {
        for (const int column : columns)
            cells.push_back(cellOf(result.cell(r, column), text));
    }
    std::vector<qsizetype> order(static_cast<std::size_t>(rows));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype x, qsizetype y) {
        return rowBefore(cells.data(), width, descending, text.data(), x, y);
    });
    return order;
}

RunningRowOrder::RunningRowOrder(const QStringList& columns, const QList<OrderTerm>& terms)
{
    for (const OrderTerm& t : terms) {
        if (const int column = int(columns.indexOf(t.column)); column >= 0)
            _keys.push_back({column, t.descending});
    }
}

// Positions count over all blocks and index _cells directly, which works because add appends one
// cell per key for each row.
bool RunningRowOrder::_less(qsizetype a, qsizetype b) const
{
    const std::size_t width = _keys.size();
    const Cell* x = _cells.data() + std::size_t(a) * width;
    const Cell* y = _cells.data() + std::size_t(b) * width;
    for (std::size_t k = 0; k < width; ++k) {
        const int c = compareCells(x[k], y[k], _text.data());
        if (c != 0)
            return _keys[k].descending ? c > 0 : c < 0;
    }
    return false;
}

void RunningRowOrder::add(const SqlRowBlock& block)
{
    if (_keys.empty() || block.rowCount() == 0) {
        _rows += block.rowCount();
        return;
    }
    for (qsizetype r = 0; r < block.rowCount(); ++r) {
        for (const Key& key : _keys)
            _cells.push_back(cellOf(block, r, key.column, _text));
    }
    std::vector<qsizetype> run(std::size_t(block.rowCount()));
    // Positions go on from the earlier blocks: after 100 rows, a block of 50 gets 100..149. So
    // _rows is raised only afterwards.
    std::iota(run.begin(), run.end(), _rows);
    _rows += block.rowCount();
    std::stable_sort(run.begin(), run.end(), [this](qsizetype a, qsizetype b) { return _less(a, b); });
    // With blocks of 100 rows the run sizes go 100, 200, 300, then 300 and 100, and the fifth
    // block merges them all into 500.
    _runs.push_back(std::move(run));
    // Runs of about equal length are merged at once, so that only a few are left to merge
    // at the end, each at most half the one below it.
    while (_runs.size() >= 2 && _runs[_runs.size() - 2].size() <= 2 * _runs.back().size())
        _mergeLastRuns();
}

void RunningRowOrder::_mergeLastRuns()
{
    std::vector<qsizetype> later = std::move(_runs.back());
    _runs.pop_back();
    // Taken after pop_back, so it is the run before the removed one. Writing the merged run back
    // here keeps the runs in reading order.
    std::vector<qsizetype>& earlier = _runs.back();
    std::vector<qsizetype> merged(earlier.size() + later.size());
    // Equal keys: the earlier run's rows first, so that they keep their read order.
    std::merge(earlier.begin(), earlier.end(), later.begin(), later.end(), merged.begin(),
               [this](qsizetype a, qsizetype b) { return _less(a, b); });
    earlier = std::move(merged);
}

std::vector<qsizetype> RunningRowOrder::finish()
{
    // Past this check there is at least one run, so front() below is valid.
    if (_keys.empty() || _rows < 2)
        return {};
    while (_runs.size() >= 2)
        _mergeLastRuns();
    std::vector<qsizetype> order = std::move(_runs.front());
    _runs.clear();
    return order;
}
