/*
 * Gives an expenses row its equality, JSON, text and hash through ExpensesTable, which keeps the
 * column list out of these functions.
 */
#include "services/database/expense_row.h"

#include "services/database/expenses_table.h"

bool ExpenseRow::operator==(const ExpenseRow& other) const
{
    return ExpensesTable::rowsEqual(*this, other);
}

nlohmann::ordered_json ExpenseRow::toJson() const
{
    return ExpensesTable::rowToJson(*this);
}

QString ExpenseRow::toString() const
{
    return ExpensesTable::rowText(*this);
}

size_t qHash(const ExpenseRow& row, size_t seed)
{
    return ExpensesTable::rowHash(row, seed);
}
