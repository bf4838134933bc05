#include "repository_fixture.h"

#include "services/database/result_order.h"
#include "services/database/sql_record_readers.h"

namespace {

// Every row of a result as "k|v" texts, in result order.
QStringList rowsOf(const SqlResult& result)
{
    QStringList rows;
    for (qsizetype r = 0; r < result.rowCount(); ++r)
        rows.append(sqlValueText(result.cell(r, 0)) + u'|' + sqlValueText(result.cell(r, 1)));
    return rows;
}

} // namespace

using ResultOrder = RepositoryFixture;

// The rows sorted after reading, from the whole result or block by block while they are
// read, come in the order SQLite's ORDER BY gives the same stored values: storage classes,
// numbers of both kinds, texts beyond the Basic Multilingual Plane, several terms and DESC.
TEST_F(ResultOrder, SortingAfterTheReadMatchesTheDatabasesOwnOrder)
{
    const QList<SqlValue> keys = {
        SqlValue(),
        SqlValue(qint64(3)),
        SqlValue(2.5),
        SqlValue(3.0),  // equal to 3: the second term decides
        SqlValue(qint64(-5)),
        SqlValue(qint64(9007199254740993)),
        SqlValue(9007199254740992.0),
        SqlValue(u"abd"_qs),
        SqlValue(u"abc"_qs),
        SqlValue(u"ab"_qs),
        SqlValue(u"Zebra"_qs),
        SqlValue(u"\u00e9clair"_qs),
        SqlValue(u"\ue000"_qs),
        SqlValue(u"\U0001F600"_qs),  // after U+E000 in code point order, before it in UTF-16
        SqlValue(u""_qs),
    };
    // Every key in every block of the read in blocks, so that blocks are merged.
    constexpr int kCopies = 45;
    QList<SqlStatement> writes = {SqlStatement{u"CREATE TABLE t (k, v);"_qs, {}, std::nullopt}};
    int n = 0;
    for (int copy = 0; copy < kCopies; ++copy) {
        for (const SqlValue& k : keys)
            writes.append(SqlStatement{u"INSERT INTO t VALUES (?, ?);"_qs, {k, SqlValue(qint64(n++ % 4))}, std::nullopt});
    }
    writeAll(writes);
    const RecordListReader<QString> inBlocks{[](const SqlResult& result) { return QList<QString>(rowsOf(result)); }};

    const struct {
        const char* orderBy;
        QList<OrderTerm> terms;
    } cases[] = {
        {"k ASC, v ASC", {{u"k"_qs, false}, {u"v"_qs, false}}},
        {"k DESC, v ASC", {{u"k"_qs, true}, {u"v"_qs, false}}},
        {"v ASC, k DESC", {{u"v"_qs, false}, {u"k"_qs, true}}},
    };
    for (const auto& c : cases) {
        SqlStatement byDatabase{u"SELECT k, v FROM t ORDER BY "_qs + QLatin1String(c.orderBy) + u';', {}, std::nullopt};
        SqlStatement byReader = byDatabase;
        byReader.unorderedSql = u"SELECT k, v FROM t;"_qs;
        byReader.order = c.terms;
        const SqlResult expected = await(db->select<SqlResult>(byDatabase, [](const SqlResult& r) { return r; }));
        const SqlResult actual = await(db->select<SqlResult>(byReader, [](const SqlResult& r) { return r; }));
        EXPECT_EQ(rowsOf(actual), rowsOf(expected)) << c.orderBy << ", the whole result";
        EXPECT_EQ(await(db->select<QList<QString>>(byReader, inBlocks)), rowsOf(expected)) << c.orderBy << ", in blocks";
    }
}

// Rows with equal keys keep the order in which they were read.
TEST(OrderResultRows, EqualKeysKeepTheirReadOrder)
{
    SqlResult result({u"k"_qs, u"n"_qs});
    const QList<std::pair<QString, qint64>> rows = {{u"b"_qs, 1}, {u"a"_qs, 2}, {u"b"_qs, 3}, {u"a"_qs, 4}, {u"b"_qs, 5}};
    for (const auto& [k, n] : rows)
        result.appendRow({k, n});
    orderResultRows(result, {{u"k"_qs, false}});
    QList<qint64> order;
    for (qsizetype r = 0; r < result.rowCount(); ++r)
        order.append(std::get<qint64>(result.cell(r, 1)));
    EXPECT_EQ(order, (QList<qint64>{2, 4, 1, 3, 5}));
}
