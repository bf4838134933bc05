#include "services/database/result_order.h"

#include <QStringView>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

// 0 NULL, 1 number, 2 text: SQLite's order of storage classes.
int storageClass(const SqlValue& v)
{
    if (std::holds_alternative<std::monostate>(v))
        return 0;
    if (std::holds_alternative<QString>(v))
        return 2;
    return 1;
}

int compareNumbers(const SqlValue& a, const SqlValue& b)
{
    const auto* ia = std::get_if<qint64>(&a);
    const auto* ib = std::get_if<qint64>(&b);
    if (ia && ib)
        return *ia < *ib ? -1 : (*ia > *ib ? 1 : 0);
    const long double x = ia ? static_cast<long double>(*ia) : static_cast<long double>(std::get<double>(a));
    const long double y = ib ? static_cast<long double>(*ib) : static_cast<long double>(std::get<double>(b));
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Surrogates after every other code unit, U+E000..U+FFFF moved down to make room.
int codePointRank(char16_t unit)
{
    if (unit < 0xD800)
        return unit;
    return unit >= 0xE000 ? unit - 0x800 : unit + 0x2000;
}

// What a row's value in a key column is compared by, read once before sorting: its
// storage class, the value, and for a text where its code points lie in the shared text
// of the keys.
struct SortCell {
    int storage = 0;
    const SqlValue* value = nullptr;
    qsizetype offset = 0;
    qsizetype bytes = 0;
};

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

int compareCells(const SortCell& a, const SortCell& b, const unsigned char* text)
{
    if (a.storage != b.storage)
        return a.storage < b.storage ? -1 : 1;
    if (a.storage == 0)
        return 0;
    if (a.storage == 1)
        return compareNumbers(*a.value, *b.value);
    if (const int c = std::memcmp(text + a.offset, text + b.offset, std::size_t(std::min(a.bytes, b.bytes))); c != 0)
        return c;
    return a.bytes < b.bytes ? -1 : (a.bytes > b.bytes ? 1 : 0);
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
    struct Key {
        int column;
        bool descending;
    };
    std::vector<Key> keys;
    for (const OrderTerm& t : terms) {
        const int column = result.columnIndex(t.column);
        if (column >= 0)
            keys.push_back({column, t.descending});
    }
    if (keys.empty() || result.rowCount() < 2)
        return {};
    const qsizetype rows = result.rowCount();
    const std::size_t width = keys.size();
    std::vector<SortCell> cells(std::size_t(rows) * width);
    std::vector<unsigned char> text;
    for (qsizetype r = 0; r < rows; ++r) {
        for (std::size_t k = 0; k < width; ++k) {
            const SqlValue& v = result.cell(r, keys[k].column);
            SortCell& cell = cells[std::size_t(r) * width + k];
            cell.storage = storageClass(v);
            cell.value = &v;
            if (cell.storage == 2) {
                cell.offset = qsizetype(text.size());
                appendRanks(text, std::get<QString>(v));
                cell.bytes = qsizetype(text.size()) - cell.offset;
            }
        }
    }
    std::vector<qsizetype> order(static_cast<std::size_t>(rows));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype x, qsizetype y) {
        const SortCell* a = &cells[std::size_t(x) * width];
        const SortCell* b = &cells[std::size_t(y) * width];
        for (std::size_t k = 0; k < width; ++k) {
            const int c = compareCells(a[k], b[k], text.data());
            if (c != 0)
                return keys[k].descending ? c > 0 : c < 0;
        }
        return false;
    });
    return order;
}
