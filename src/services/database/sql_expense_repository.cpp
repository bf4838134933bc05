/*
 * Keeps expenses in the table expenses and lets callers watch all of them or those of one litter.
 * Both lists use the same order and the same reader, so an expense looks the same in either.
 * Writes build a statement first, through _toRow for an upsert, and then run it on the shared
 * AppDatabase.
 */
#include "services/database/sql_expense_repository.h"

#include "services/database/sql_record_readers.h"
#include "services/database/statement_builder.h"

namespace {

const QList<OrderTerm> kOrder = {{QStringLiteral("date"), true}};

} // namespace

SqlExpenseRepository::SqlExpenseRepository(std::shared_ptr<AppDatabase> database) : _database(std::move(database))
{
}

Observable<QList<Expense>> SqlExpenseRepository::watchAll()
{
    // The select and the table name belong together: a select that also read another table would
    // need that table named here too.
    return _database->watch<QList<Expense>>(selectAllStatement(), {QStringLiteral("expenses")},
                                          recordListReader<ExpensesTable, Expense>(&_toDomain));
}

Observable<QList<Expense>> SqlExpenseRepository::watchForLitter(const QString& litterId)
{
    // The litter is matched in the query, so expenses of other litters are not read and then
    // dropped. The name passed for watching is still the whole table, not the litter.
    return _database->watch<QList<Expense>>(
        StatementBuilder::select(_database->expenses(), ColumnEquals{QStringLiteral("litter_id"), litterId}, kOrder),
        {QStringLiteral("expenses")}, recordListReader<ExpensesTable, Expense>(&_toDomain));
}

QFuture<void> SqlExpenseRepository::upsert(const Expense& expense)
{
    SqlStatement statement;
    try {
        statement = upsertStatement(expense);
    } catch (...) {
        // std::current_exception must be called inside the handler, where it still refers to the
        // error thrown by upsertStatement. The returned future carries that error to the caller.
        return _database->failure<void>(std::current_exception());
    }
    return _database->execute(std::move(statement));
}

QFuture<void> SqlExpenseRepository::remove(const QString& id)
{
    return _database->execute(removeStatement(id));
}

QFuture<void> SqlExpenseRepository::clearAll()
{
    return _database->execute(clearAllStatement());
}

SqlStatement SqlExpenseRepository::selectAllStatement() const
{
    return StatementBuilder::select(_database->expenses(), std::nullopt, kOrder);
}

SqlStatement SqlExpenseRepository::upsertStatement(const Expense& expense) const
{
    const ExpensesCompanion row = _toRow(expense);
    // toColumns gives the values to store, while the lambda only gives a text of the row; it
    // borrows the local row and is valid just for this call.
    return StatementBuilder::upsert(_database->expenses(), row.toColumns(), [&row] { return row.toString(); });
}

SqlStatement SqlExpenseRepository::removeStatement(const QString& id) const
{
    return StatementBuilder::remove(_database->expenses(), ColumnEquals{QStringLiteral("id"), id});
}

SqlStatement SqlExpenseRepository::clearAllStatement() const
{
    return StatementBuilder::remove(_database->expenses(), std::nullopt);
}

QList<Expense> SqlExpenseRepository::recordsOf(const SqlResult& result)
{
    return recordListReader<ExpensesTable, Expense>(&_toDomain)(result);
}

ExpensesCompanion SqlExpenseRepository::_toRow(const Expense& expense)
{
    // Category, amount and date are passed with the id and both timestamps. litterId and catId are
    // assigned separately and independently, so this mapping does not require an expense to name
    // either.
    ExpensesCompanion row = ExpensesCompanion::insert(expense.id, expense.category, expense.amount, expense.date, expense.createdAt, expense.updatedAt);
    row.litterId = expense.litterId;
    row.catId = expense.catId;
    row.notes = expense.notes;
    return row;
}

Expense SqlExpenseRepository::_toDomain(const ExpenseRow& row)
{
    // Starts from a default Expense and fills the nine fields written by _toRow; a field skipped
    // here would silently keep its default.
    Expense record;
    record.id = row.id;
    record.category = row.category;
    record.amount = row.amount;
    record.date = row.date;
    record.litterId = row.litterId;
    record.catId = row.catId;
    record.notes = row.notes;
    record.createdAt = row.createdAt;
    record.updatedAt = row.updatedAt;
    return record;
}
