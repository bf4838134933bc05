#include "repository_fixture.h"

#include "services/database/sql_record_readers.h"

#include <atomic>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kRows = 1000;  // several blocks of rows

// "k|v" for every row of a result, in result order; counts its calls. A row whose v is
// failOn cannot be read.
RecordListReader<QString> textReader(std::shared_ptr<std::atomic<int>> calls, qint64 failOn = -1)
{
    return {[calls, failOn](const SqlResult& result) {
        ++*calls;
        QList<QString> texts;
        for (qsizetype r = 0; r < result.rowCount(); ++r) {
            const QString text = sqlValueText(result.cell(r, 0)) + u'|' + sqlValueText(result.cell(r, 1));
            if (result.cell(r, 1) == SqlValue(failOn))
                throw std::runtime_error("a row that cannot be read");
            texts.append(text);
        }
        return texts;
    }};
}

} // namespace

using RecordListReading = RepositoryFixture;

// A large read is turned into records block by block while it goes on; the records come
// in the same order as from the whole result, whoever sorts the rows.
TEST_F(RecordListReading, RecordsReadInBlocksComeInResultOrder)
{
    QList<SqlStatement> writes = {SqlStatement{u"CREATE TABLE t (k, v);"_qs, {}, std::nullopt}};
    for (int i = 0; i < kRows; ++i) {
        const SqlValue key = i % 7 == 0 ? SqlValue() : SqlValue(u"key %1"_qs.arg((i * 7919) % 503));
        writes.append(SqlStatement{u"INSERT INTO t VALUES (?, ?);"_qs, {key, SqlValue(qint64(i))}, std::nullopt});
    }
    writeAll(writes);

    SqlStatement byReader{u"SELECT k, v FROM t ORDER BY k DESC;"_qs, {}, std::nullopt};
    byReader.unorderedSql = u"SELECT k, v FROM t;"_qs;
    byReader.order = {{u"k"_qs, true}};
    const struct {
        const char* what;
        SqlStatement statement;
    } cases[] = {
        {"sorted after the read", byReader},
        {"sorted by SQLite", SqlStatement{u"SELECT k, v FROM t ORDER BY k, v DESC;"_qs, {}, std::nullopt}},
        {"as stored", SqlStatement{u"SELECT k, v FROM t;"_qs, {}, std::nullopt}},
    };
    for (const auto& c : cases) {
        auto calls = std::make_shared<std::atomic<int>>(0);
        const RecordListReader<QString> reader = textReader(calls);
        const QList<QString> whole = reader(await(db->select<SqlResult>(c.statement, [](const SqlResult& r) { return r; })));
        *calls = 0;
        const QList<QString> inBlocks = await(db->select<QList<QString>>(c.statement, reader));
        EXPECT_GT(calls->load(), 1) << c.what << ": read in blocks";
        EXPECT_EQ(inBlocks.size(), kRows) << c.what;
        EXPECT_EQ(inBlocks, whole) << c.what;
    }
}

// A row that cannot be read in a later block fails the whole read, which ends.
TEST_F(RecordListReading, ARowThatCannotBeReadFailsTheWholeRead)
{
    QList<SqlStatement> writes = {SqlStatement{u"CREATE TABLE t (k, v);"_qs, {}, std::nullopt}};
    for (int i = 0; i < kRows; ++i)
        writes.append(SqlStatement{u"INSERT INTO t VALUES (?, ?);"_qs, {SqlValue(u"k%1"_qs.arg(i)), SqlValue(qint64(i))}, std::nullopt});
    writeAll(writes);

    auto calls = std::make_shared<std::atomic<int>>(0);
    const SqlStatement all{u"SELECT k, v FROM t;"_qs, {}, std::nullopt};
    EXPECT_THROW(await(db->select<QList<QString>>(all, textReader(calls, 900))), std::runtime_error);
    // The connection goes on serving reads.
    EXPECT_EQ(await(db->select<QList<QString>>(all, textReader(calls))).size(), kRows);
}
