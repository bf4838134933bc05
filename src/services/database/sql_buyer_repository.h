#pragma once

#include "repositories/buyer_repository.h"
#include "services/database/app_database.h"
#include "services/database/sql_statement.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// BuyerRepository over the table "buyers".
class SqlBuyerRepository : public BuyerRepository {
public:
    explicit SqlBuyerRepository(std::shared_ptr<AppDatabase> database);

    Observable<QList<Buyer>> watchAll() override;
    Observable<std::optional<Buyer>> watchById(const QString& id) override;
    QFuture<void> upsert(const Buyer& buyer) override;
    QFuture<void> remove(const QString& id) override;
    QFuture<void> clearAll() override;

    // The statements of these operations, for jobs that run several statements in one
    // transaction (AppDatabase::transaction). upsertStatement throws StorageError when
    // the record cannot be written.
    SqlStatement selectAllStatement() const;
    SqlStatement upsertStatement(const Buyer& buyer) const;
    // The buyer's references in kittens, payments and contracts cleared, then its row
    // deleted: one transaction.
    QList<SqlStatement> removeStatements(const QString& id) const;
    SqlStatement clearAllStatement() const;
    // The records of a result of selectAllStatement (or of any select of this table).
    static QList<Buyer> recordsOf(const SqlResult& result);
    // The database the statements run on.
    const std::shared_ptr<AppDatabase>& database() const { return _database; }

private:
    static BuyersCompanion _toRow(const Buyer& buyer);
    static Buyer _toDomain(const BuyerRow& row);

    std::shared_ptr<AppDatabase> _database;
};
