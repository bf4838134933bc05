/*
 * Joins ExpenseRow and ExpensesCompanion into one SqlTable, with buildSchema() supplying the
 * table's name and columns.
 */
#pragma once

#include "services/database/expenses_companion.h"
#include "services/database/expense_row.h"
#include "services/database/sql_table.h"

// The description of the table "expenses".
class ExpensesTable : public SqlTable<ExpensesTable, ExpenseRow, ExpensesCompanion> {
public:
    using SqlTable::SqlTable;
    static Schema buildSchema();
};
