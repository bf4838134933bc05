#pragma once

#include "repositories/health_record_repository.h"
#include "services/database/app_database.h"
#include "services/database/sql_statement.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// HealthRecordRepository over the table "health_records".
class SqlHealthRecordRepository : public HealthRecordRepository {
public:
    explicit SqlHealthRecordRepository(std::shared_ptr<AppDatabase> database);

    Observable<QList<HealthRecord>> watchAll() override;
    Observable<QList<HealthRecord>> watchForCat(const QString& catId) override;
    QFuture<void> upsert(const HealthRecord& record) override;
    QFuture<void> remove(const QString& id) override;
    QFuture<void> clearAll() override;

    // The statements of these operations, for jobs that run several statements in one
    // transaction (AppDatabase::transaction). upsertStatement throws StorageError when
    // the record cannot be written.
    SqlStatement selectAllStatement() const;
    SqlStatement upsertStatement(const HealthRecord& record) const;
    SqlStatement removeStatement(const QString& id) const;
    SqlStatement clearAllStatement() const;
    // The records of a result of selectAllStatement (or of any select of this table).
    static QList<HealthRecord> recordsOf(const SqlResult& result);
    // The database the statements run on.
    const std::shared_ptr<AppDatabase>& database() const { return _database; }

private:
    static HealthRecordsCompanion _toRow(const HealthRecord& record);
    static HealthRecord _toDomain(const HealthRecordRow& row);

    std::shared_ptr<AppDatabase> _database;
};
