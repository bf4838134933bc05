#pragma once

#include "repositories/contract_repository.h"
#include "services/database/app_database.h"
#include "services/database/sql_statement.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// ContractRepository over the table "contracts".
class SqlContractRepository : public ContractRepository {
public:
    explicit SqlContractRepository(std::shared_ptr<AppDatabase> database);

    Observable<QList<Contract>> watchAll() override;
    QFuture<void> upsert(const Contract& contract) override;
    QFuture<void> remove(const QString& id) override;
    QFuture<void> clearAll() override;

    // The statements of these operations, for jobs that run several statements in one
    // transaction (AppDatabase::transaction). upsertStatement throws StorageError when
    // the record cannot be written.
    SqlStatement selectAllStatement() const;
    SqlStatement upsertStatement(const Contract& contract) const;
    SqlStatement removeStatement(const QString& id) const;
    SqlStatement clearAllStatement() const;
    // The records of a result of selectAllStatement (or of any select of this table).
    static QList<Contract> recordsOf(const SqlResult& result);
    // The database the statements run on.
    const std::shared_ptr<AppDatabase>& database() const { return _database; }

private:
    static ContractsCompanion _toRow(const Contract& contract);
    static Contract _toDomain(const ContractRow& row);

    std::shared_ptr<AppDatabase> _database;
};
