#pragma once

#include "repositories/breeding_record_repository.h"
#include "services/database/app_database.h"
#include "services/database/sql_statement.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// BreedingRecordRepository over the table "breeding_records".
class SqlBreedingRecordRepository : public BreedingRecordRepository {
public:
    explicit SqlBreedingRecordRepository(std::shared_ptr<AppDatabase> database);

    Observable<QList<BreedingRecord>> watchAll() override;
    Observable<std::optional<BreedingRecord>> watchById(const QString& id) override;
    QFuture<std::optional<BreedingRecord>> getById(const QString& id) override;
    QFuture<void> upsert(const BreedingRecord& record) override;
    QFuture<void> remove(const QString& id) override;
    QFuture<void> clearAll() override;

    // The statements of these operations, for jobs that run several statements in one
    // transaction (AppDatabase::transaction). upsertStatement throws StorageError when
    // the record cannot be written.
    SqlStatement selectAllStatement() const;
    SqlStatement upsertStatement(const BreedingRecord& record) const;
    SqlStatement removeStatement(const QString& id) const;
    SqlStatement clearAllStatement() const;
    // The records of a result of selectAllStatement (or of any select of this table).
    static QList<BreedingRecord> recordsOf(const SqlResult& result);
    // The database the statements run on.
    const std::shared_ptr<AppDatabase>& database() const { return _database; }

private:
    static BreedingRecordsCompanion _toRow(const BreedingRecord& record);
    static BreedingRecord _toDomain(const BreedingRecordRow& row);

    std::shared_ptr<AppDatabase> _database;
};
