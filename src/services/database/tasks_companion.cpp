/*
 * Builds the values of a write to "tasks" and hands their binding and text form to TasksTable,
 * which knows the columns.
 */
#include "services/database/tasks_companion.h"

#include "services/database/tasks_table.h"

// Entries not assigned here stay absent. That suits the optional ones, and isCompleted, whose
// column has the default 0.
TasksCompanion TasksCompanion::insert(QString id, QString title, TaskCategory category, QDateTime createdAt, QDateTime updatedAt)
{
    TasksCompanion c;
    c.id = std::move(id);
    c.title = std::move(title);
    c.category = std::move(category);
    c.createdAt = std::move(createdAt);
    c.updatedAt = std::move(updatedAt);
    return c;
}

ColumnValues TasksCompanion::toColumns() const
{
    return TasksTable::toColumns(*this);
}

QString TasksCompanion::toString() const
{
    return TasksTable::companionText(*this);
}
