/*
 * Builds an ExpensesCompanion for an insert, and leaves its bound columns and its text to
 * ExpensesTable.
 */
#include "services/database/expenses_companion.h"

#include "services/database/expenses_table.h"

ExpensesCompanion ExpensesCompanion::insert(QString id, ExpenseCategory category, double amount, QDateTime date, QDateTime createdAt, QDateTime updatedAt)
{
    // litterId, catId and notes are not assigned, so they stay absent; ExpenseRow holds those
    // three as optional.
    ExpensesCompanion c;
    c.id = std::move(id);
    c.category = std::move(category);
    c.amount = std::move(amount);
    c.date = std::move(date);
    c.createdAt = std::move(createdAt);
    c.updatedAt = std::move(updatedAt);
    return c;
}

ColumnValues ExpensesCompanion::toColumns() const
{
    return ExpensesTable::toColumns(*this);
}

QString ExpensesCompanion::toString() const
{
    return ExpensesTable::companionText(*this);
}
