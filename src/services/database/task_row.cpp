/*
 * Hands comparison, JSON, text and hash of a row to TasksTable, where the columns are described.
 * Equality and hash must stay in step, because QHash and QSet need equal rows to have equal
 * hashes.
 */
#include "services/database/task_row.h"

#include "services/database/tasks_table.h"

bool TaskRow::operator==(const TaskRow& other) const
{
    return TasksTable::rowsEqual(*this, other);
}

nlohmann::ordered_json TaskRow::toJson() const
{
    return TasksTable::rowToJson(*this);
}

QString TaskRow::toString() const
{
    return TasksTable::rowText(*this);
}

size_t qHash(const TaskRow& row, size_t seed)
{
    return TasksTable::rowHash(row, seed);
}
