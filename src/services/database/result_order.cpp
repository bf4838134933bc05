#include "services/database/result_order.h"

#include <QStringView>

#include <algorithm>
#include <numeric>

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

int compareCodePoints(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return codePointRank(x) < codePointRank(y) ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int compareSqlValues(const SqlValue& a, const SqlValue& b)
{
    const int ca = storageClass(a);
    const int cb = storageClass(b);
    if (ca != cb)
        return ca < cb ? -1 : 1;
    if (ca == 0)
        return 0;
    if (ca == 1)
        return compareNumbers(a, b);
    return compareCodePoints(std::get<QString>(a), std::get<QString>(b));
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
    std::vector<qsizetype> order(std::size_t(result.rowCount()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype x, qsizetype y) {
        for (const Key& k : keys) {
            const int c = compareSqlValues(result.cell(x, k.column), result.cell(y, k.column));
            if (c != 0)
                return k.descending ? c > 0 : c < 0;
        }
        return false;
    });
    return order;
}
