/*
 * Describes "tasks" once, tying each SQL column to its member in TaskRow and in TasksCompanion.
 * The row and companion functions for comparison, hash, JSON, text and binding go through this
 * description, so a field missing here is missing there as well.
 */
#include "services/database/tasks_table.h"

TasksTable::Schema TasksTable::buildSchema()
{
    Schema s;
    s.name = QStringLiteral("tasks");
    s.rowClass = QStringLiteral("TaskRow");
    s.companionClass = QStringLiteral("TasksCompanion");
    // Keep this in the order of the members of TaskRow, which is the column order. The default "0"
    // for is_completed matches the false in TaskRow. Both references use SET NULL, so catId and
    // litterId have to stay optional, and each has an update rule for "tasks" in kRules of
    // widen_table_changes.cpp; change a clause and its rule together.
    s.fields = {
        bindColumn("id", &TaskRow::id, &TasksCompanion::id),
        bindColumn("title", &TaskRow::title, &TasksCompanion::title),
        bindColumn("notes", &TaskRow::notes, &TasksCompanion::notes),
        bindColumn("category", &TaskRow::category, &TasksCompanion::category),
        bindColumn("due_date", &TaskRow::dueDate, &TasksCompanion::dueDate),
        bindColumn("is_completed", &TaskRow::isCompleted, &TasksCompanion::isCompleted, {.defaultValue = QStringLiteral("0")}),
        bindColumn("completed_at", &TaskRow::completedAt, &TasksCompanion::completedAt),
        bindColumn("cat_id", &TaskRow::catId, &TasksCompanion::catId, {.constraint = QStringLiteral("REFERENCES cats (id) ON DELETE SET NULL")}),
        bindColumn("litter_id", &TaskRow::litterId, &TasksCompanion::litterId, {.constraint = QStringLiteral("REFERENCES litters (id) ON DELETE SET NULL")}),
        bindColumn("created_at", &TaskRow::createdAt, &TasksCompanion::createdAt),
        bindColumn("updated_at", &TaskRow::updatedAt, &TasksCompanion::updatedAt),
    };
    return s;
}
