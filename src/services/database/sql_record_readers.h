#pragma once

#include "services/database/database_connection.h"
#include "services/database/result_order.h"
#include "services/database/sql_result.h"
#include "services/database/sql_session.h"

#include <QList>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

// Puts the records in the order given as positions (the i-th record is then the one that
// was at positions[i]; empty leaves them as they are), in place: one cycle of the
// permutation after the other.
template <class Record>
void putInOrder(QList<Record>& records, const std::vector<qsizetype>& positions)
{
    if (positions.empty())
        return;
    Q_ASSERT(qsizetype(positions.size()) == records.size());
    Record* r = records.data();
    std::vector<bool> placed(positions.size(), false);
    for (std::size_t start = 0; start < positions.size(); ++start) {
        if (placed[start] || positions[start] == qsizetype(start))
            continue;
        Record first = std::move(r[start]);
        std::size_t to = start;
        for (;;) {
            placed[to] = true;
            const std::size_t from = std::size_t(positions[to]);
            if (from == start) {
                r[to] = std::move(first);
                break;
            }
            r[to] = std::move(r[from]);
            to = from;
        }
    }
}

// Turns every row of a result into a record, in result order. Called with a session and a
// statement, it reads the rows in blocks; a thread of its own turns each block into
// records, and works out the order where the statement leaves it to the reader, while the
// next block is read; then the records are put in the result order. Any row that cannot
// be read fails the whole read.
template <class Record>
struct RecordListReader {
    std::function<QList<Record>(const SqlResult&)> mapRows;

    QList<Record> operator()(const SqlResult& result) const { return mapRows(result); }
    QList<Record> operator()(SqlSession& session, const SqlStatement& statement) const;
};

template <class Record>
QList<Record> RecordListReader<Record>::operator()(SqlSession& session, const SqlStatement& statement) const
{
    const bool ordered = !statement.unorderedSql.isEmpty();
    std::optional<RunningRowOrder> order;
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<SqlRowBlock> blocks;
    bool finished = false;
    QList<Record> records;
    std::exception_ptr failure;  // the decoding thread's, read after it is joined
    std::thread decoder;
    auto take = [&](const SqlRowBlock& block) {
        if (ordered && !order)
            order.emplace(block.columns(), statement.order);
        records.append(mapRows(block.toResult()));
        if (order)
            order->add(block);
    };
    // After a failed read the blocks still waiting are dropped.
    auto stopDecoder = [&](bool dropWaiting) {
        if (!decoder.joinable())
            return;
        {
            std::lock_guard<std::mutex> lock(mutex);
            finished = true;
            if (dropWaiting)
                blocks.clear();
        }
        ready.notify_one();
        decoder.join();
    };
    try {
        session.queryInBlocks(statement, [&](SqlRowBlock block, bool last) {
            if (last && !decoder.joinable()) {
                // One block in all: no thread is worth starting for it.
                take(block);
                return;
            }
            if (!decoder.joinable()) {
                decoder = std::thread([&, stop = databaseReadStopFlag()] {
                    adoptDatabaseReadStopFlag(stop);
                    for (;;) {
                        SqlRowBlock next;
                        {
                            std::unique_lock<std::mutex> lock(mutex);
                            ready.wait(lock, [&] { return finished || !blocks.empty(); });
                            if (blocks.empty())
                                return;
                            next = std::move(blocks.front());
                            blocks.pop_front();
                        }
                        if (failure)
                            continue;
                        try {
                            take(next);
                        } catch (...) {
                            failure = std::current_exception();
                        }
                    }
                });
            }
            {
                std::lock_guard<std::mutex> lock(mutex);
                blocks.push_back(std::move(block));
            }
            ready.notify_one();
        });
    } catch (...) {
        stopDecoder(true);
        throw;
    }
    stopDecoder(false);
    if (failure)
        std::rethrow_exception(failure);
    const std::vector<qsizetype> positions = order ? order->finish() : std::vector<qsizetype>{};
    putInOrder(records, positions);
    return records;
}

// The record list reader of a table: the table's row reader, then the repository's
// mapping, row by row.
template <class Table, class Record>
std::function<QList<Record>(const SqlResult&)> recordListReader(Record (*toDomain)(const typename Table::Row&))
{
    return RecordListReader<Record>{[toDomain](const SqlResult& result) {
        const QList<typename Table::Row> rows = Table::mapAll(result);
        QList<Record> records;
        records.reserve(rows.size());
        for (const auto& row : rows)
            records.append(toDomain(row));
        return records;
    }};
}

// What a reader gives for a statement: a record list reader reads in blocks, any other
// reader maps the whole result.
template <class T>
T readWith(const std::function<T(const SqlResult&)>& map, SqlSession& session, const SqlStatement& statement)
{
    if constexpr (requires { typename T::value_type; }) {
        if constexpr (std::is_same_v<T, QList<typename T::value_type>>) {
            if (const auto* reader = map.template target<RecordListReader<typename T::value_type>>())
                return (*reader)(session, statement);
        }
    }
    return map(session.query(statement));
}

// The record of a result that holds one row or none.
template <class Table, class Record>
std::function<std::optional<Record>(const SqlResult&)> singleRecordReader(Record (*toDomain)(const typename Table::Row&))
{
    return [toDomain](const SqlResult& result) -> std::optional<Record> {
        if (result.isEmpty())
            return std::nullopt;
        return toDomain(Table::mapAll(result, 0, 1).first());
    };
}
