#pragma once

#include "repositories/expense_repository.h"
#include "services/database/app_database.h"
#include "services/database/sql_statement.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// ExpenseRepository over the table "expenses".
class SqlExpenseRepository : public ExpenseRepository {
public:
    explicit SqlExpenseRepository(std::shared_ptr<AppDatabase> database);

    Observable<QList<Expense>> watchAll() override;
    Observable<QList<Expense>> watchForLitter(const QString& litterId) override;
    QFuture<void> upsert(const Expense& expense) override;
    QFuture<void> remove(const QString& id) override;
    QFuture<void> clearAll() override;

    // The statements of these operations, for jobs that run several statements in one
    // transaction (AppDatabase::transaction). upsertStatement throws StorageError when
    // the record cannot be written.
    SqlStatement selectAllStatement() const;
    SqlStatement upsertStatement(const Expense& expense) const;
    SqlStatement removeStatement(const QString& id) const;
    SqlStatement clearAllStatement() const;
    // The records of a result of selectAllStatement (or of any select of this table).
    static QList<Expense> recordsOf(const SqlResult& result);
    // The database the statements run on.
    const std::shared_ptr<AppDatabase>& database() const { return _database; }

private:
    static ExpensesCompanion _toRow(const Expense& expense);
    static Expense _toDomain(const ExpenseRow& row);

    std::shared_ptr<AppDatabase> _database;
};
