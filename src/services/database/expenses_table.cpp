/*
 * Describes the table expenses by pairing each SQL column with its member in the row and in the
 * companion.
 */
#include "services/database/expenses_table.h"

ExpensesTable::Schema ExpensesTable::buildSchema()
{
    Schema s;
    s.name = QStringLiteral("expenses");
    s.rowClass = QStringLiteral("ExpenseRow");
    s.companionClass = QStringLiteral("ExpensesCompanion");
    // An expense may point to a litter, a cat, both or neither. Deleting the parent only empties
    // the reference (SET NULL), so the amount stays on record and both members have to stay
    // optional.
    s.fields = {
        bindColumn("id", &ExpenseRow::id, &ExpensesCompanion::id),
        bindColumn("category", &ExpenseRow::category, &ExpensesCompanion::category),
        bindColumn("amount", &ExpenseRow::amount, &ExpensesCompanion::amount),
        bindColumn("date", &ExpenseRow::date, &ExpensesCompanion::date),
        bindColumn("litter_id", &ExpenseRow::litterId, &ExpensesCompanion::litterId, {.constraint = QStringLiteral("REFERENCES litters (id) ON DELETE SET NULL")}),
        bindColumn("cat_id", &ExpenseRow::catId, &ExpensesCompanion::catId, {.constraint = QStringLiteral("REFERENCES cats (id) ON DELETE SET NULL")}),
        bindColumn("notes", &ExpenseRow::notes, &ExpensesCompanion::notes),
        bindColumn("created_at", &ExpenseRow::createdAt, &ExpensesCompanion::createdAt),
        bindColumn("updated_at", &ExpenseRow::updatedAt, &ExpensesCompanion::updatedAt),
    };
    return s;
}
