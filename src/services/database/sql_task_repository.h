#pragma once

#include "repositories/task_repository.h"
#include "services/database/app_database.h"
#include "services/database/sql_statement.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// TaskRepository over the table "tasks".
class SqlTaskRepository : public TaskRepository {
public:
    explicit SqlTaskRepository(std::shared_ptr<AppDatabase> database);

    Observable<QList<Task>> watchAll() override;
    QFuture<std::optional<Task>> getById(const QString& id) override;
    QFuture<void> upsert(const Task& task) override;
    QFuture<void> remove(const QString& id) override;
    QFuture<void> clearAll() override;

    // The statements of these operations, for jobs that run several statements in one
    // transaction (AppDatabase::transaction). upsertStatement throws StorageError when
    // the record cannot be written.
    SqlStatement selectAllStatement() const;
    SqlStatement upsertStatement(const Task& task) const;
    SqlStatement removeStatement(const QString& id) const;
    SqlStatement clearAllStatement() const;
    // The records of a result of selectAllStatement (or of any select of this table).
    static QList<Task> recordsOf(const SqlResult& result);
    // The database the statements run on.
    const std::shared_ptr<AppDatabase>& database() const { return _database; }

private:
    static TasksCompanion _toRow(const Task& task);
    static Task _toDomain(const TaskRow& row);

    std::shared_ptr<AppDatabase> _database;
};
