#pragma once

#include "repositories/litter_repository.h"
#include "services/database/app_database.h"
#include "services/database/sql_statement.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// LitterRepository over the table "litters".
class SqlLitterRepository : public LitterRepository {
public:
    explicit SqlLitterRepository(std::shared_ptr<AppDatabase> database);

    Observable<QList<Litter>> watchAll() override;
    Observable<std::optional<Litter>> watchById(const QString& id) override;
    QFuture<std::optional<Litter>> getById(const QString& id) override;
    QFuture<void> upsert(const Litter& litter) override;
    QFuture<void> remove(const QString& id) override;
    QFuture<void> clearAll() override;

    // The statements of these operations, for jobs that run several statements in one
    // transaction (AppDatabase::transaction). upsertStatement throws StorageError when
    // the record cannot be written.
    SqlStatement selectAllStatement() const;
    SqlStatement upsertStatement(const Litter& litter) const;
    SqlStatement removeStatement(const QString& id) const;
    SqlStatement clearAllStatement() const;
    // The records of a result of selectAllStatement (or of any select of this table).
    static QList<Litter> recordsOf(const SqlResult& result);
    // The database the statements run on.
    const std::shared_ptr<AppDatabase>& database() const { return _database; }

private:
    static LittersCompanion _toRow(const Litter& litter);
    static Litter _toDomain(const LitterRow& row);

    std::shared_ptr<AppDatabase> _database;
};
