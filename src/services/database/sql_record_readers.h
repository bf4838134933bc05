#pragma once

#include "services/database/sql_result.h"

#include <QList>

#include <functional>
#include <optional>

// Turns the rows of a result into records: the table's row reader, then the
// repository's mapping, row by row in result order. Any row that cannot be read fails
// the whole result.
template <class Table, class Record>
std::function<QList<Record>(const SqlResult&)> recordListReader(Record (*toDomain)(const typename Table::Row&))
{
    return [toDomain](const SqlResult& result) {
        const QList<typename Table::Row> rows = Table::mapAll(result);
        QList<Record> records;
        records.reserve(rows.size());
        for (const auto& row : rows)
            records.append(toDomain(row));
        return records;
    };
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
