#pragma once

#include "services/database/tasks_companion.h"
#include "services/database/task_row.h"
#include "services/database/sql_table.h"

// The description of the table "tasks".
class TasksTable : public SqlTable<TasksTable, TaskRow, TasksCompanion> {
public:
    using SqlTable::SqlTable;
    static Schema buildSchema();
};
