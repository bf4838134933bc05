#pragma once

#include "repositories/kitten_repository.h"
#include "services/database/app_database.h"
#include "services/database/sql_statement.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// KittenRepository over the table "kittens".
class SqlKittenRepository : public KittenRepository {
public:
    explicit SqlKittenRepository(std::shared_ptr<AppDatabase> database);

    Observable<QList<Kitten>> watchAll() override;
    Observable<QList<Kitten>> watchForLitter(const QString& litterId) override;
    QFuture<void> upsert(const Kitten& kitten) override;
    QFuture<void> remove(const QString& id) override;
    QFuture<void> clearAll() override;

    // The statements of these operations, for jobs that run several statements in one
    // transaction (AppDatabase::transaction). upsertStatement throws StorageError when
    // the record cannot be written.
    SqlStatement selectAllStatement() const;
    SqlStatement upsertStatement(const Kitten& kitten) const;
    SqlStatement removeStatement(const QString& id) const;
    SqlStatement clearAllStatement() const;
    // The records of a result of selectAllStatement (or of any select of this table).
    static QList<Kitten> recordsOf(const SqlResult& result);
    // The database the statements run on.
    const std::shared_ptr<AppDatabase>& database() const { return _database; }

private:
    static KittensCompanion _toRow(const Kitten& kitten);
    static Kitten _toDomain(const KittenRow& row);

    std::shared_ptr<AppDatabase> _database;
};
