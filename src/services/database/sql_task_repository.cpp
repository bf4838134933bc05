/*
 * Turns task operations into statements on the table "tasks" and hands them to the shared
 * database, which answers with futures or an observable. Writes map the task to its column entries
 * and pass through the upsert builder; reads end in a record reader that turns rows back into
 * tasks. Jobs that batch statements take them from the same methods as watchAll and the writes, so
 * both run the same SQL.
 */
#include "services/database/sql_task_repository.h"

#include "services/database/sql_record_readers.h"
#include "services/database/statement_builder.h"

namespace {

// Tasks not yet completed (0) come before completed ones (1). SQLite puts NULL first in ascending
// order, so within each group a task without a due date comes before the dated ones.
const QList<OrderTerm> kOrder = {{QStringLiteral("is_completed"), false}, {QStringLiteral("due_date"), false}};

} // namespace

SqlTaskRepository::SqlTaskRepository(std::shared_ptr<AppDatabase> database) : _database(std::move(database))
{
}

Observable<QList<Task>> SqlTaskRepository::watchAll()
{
    return _database->watch<QList<Task>>(selectAllStatement(), {QStringLiteral("tasks")},
                                          recordListReader<TasksTable, Task>(&_toDomain));
}

QFuture<std::optional<Task>> SqlTaskRepository::getById(const QString& id)
{
    return _database->select<std::optional<Task>>(
        StatementBuilder::select(_database->tasks(), ColumnEquals{QStringLiteral("id"), id}, {}),
        singleRecordReader<TasksTable, Task>(&_toDomain));
}

QFuture<void> SqlTaskRepository::upsert(const Task& task)
{
    SqlStatement statement;
    // Building the statement can throw on the caller's thread, before the database is given
    // anything. Catching it here makes the error arrive through the future, so callers have one
    // place to handle failures.
    try {
        statement = upsertStatement(task);
    } catch (...) {
        return _database->failure<void>(std::current_exception());
    }
    return _database->execute(std::move(statement));
}

QFuture<void> SqlTaskRepository::remove(const QString& id)
{
    return _database->execute(removeStatement(id));
}

QFuture<void> SqlTaskRepository::clearAll()
{
    return _database->execute(clearAllStatement());
}

SqlStatement SqlTaskRepository::selectAllStatement() const
{
    return StatementBuilder::select(_database->tasks(), std::nullopt, kOrder);
}

SqlStatement SqlTaskRepository::upsertStatement(const Task& task) const
{
    const TasksCompanion row = _toRow(task);
    // The lambda may hold `row` by reference because the builder calls it, if at all, before it
    // returns.
    return StatementBuilder::upsert(_database->tasks(), row.toColumns(), [&row] { return row.toString(); });
}

SqlStatement SqlTaskRepository::removeStatement(const QString& id) const
{
    return StatementBuilder::remove(_database->tasks(), ColumnEquals{QStringLiteral("id"), id});
}

SqlStatement SqlTaskRepository::clearAllStatement() const
{
    // No condition means no WHERE, so every task goes.
    return StatementBuilder::remove(_database->tasks(), std::nullopt);
}

QList<Task> SqlTaskRepository::recordsOf(const SqlResult& result)
{
    return recordListReader<TasksTable, Task>(&_toDomain)(result);
}

TasksCompanion SqlTaskRepository::_toRow(const Task& task)
{
    TasksCompanion row = TasksCompanion::insert(task.id, task.title, task.category, task.createdAt, task.updatedAt);
    // Optional fields are set even when the task holds no value. An entry left absent is dropped
    // by toColumns, and the upsert would then keep the old stored value instead of clearing it.
    row.notes = task.notes;
    row.dueDate = task.dueDate;
    row.isCompleted = task.isCompleted;
    row.completedAt = task.completedAt;
    row.catId = task.catId;
    row.litterId = task.litterId;
    return row;
}

Task SqlTaskRepository::_toDomain(const TaskRow& row)
{
    // Must cover the same fields as _toRow: one missed here would keep its default on reading, and
    // the next upsert of that record would store the default over the column.
    Task record;
    record.id = row.id;
    record.title = row.title;
    record.notes = row.notes;
    record.category = row.category;
    record.dueDate = row.dueDate;
    record.isCompleted = row.isCompleted;
    record.completedAt = row.completedAt;
    record.catId = row.catId;
    record.litterId = row.litterId;
    record.createdAt = row.createdAt;
    record.updatedAt = row.updatedAt;
    return record;
}
