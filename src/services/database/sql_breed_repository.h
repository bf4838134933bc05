#pragma once

#include "repositories/breed_repository.h"
#include "services/database/app_database.h"
#include "services/database/sql_statement.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// BreedRepository over the table "breeds".
class SqlBreedRepository : public BreedRepository {
public:
    explicit SqlBreedRepository(std::shared_ptr<AppDatabase> database);

    Observable<QList<Breed>> watchAll() override;
    QFuture<std::optional<Breed>> getById(const QString& id) override;
    QFuture<QList<Breed>> search(const QString& query) override;
    QFuture<void> upsert(const Breed& breed) override;

    // The statements of these operations, for jobs that run several statements in one
    // transaction (AppDatabase::transaction). upsertStatement throws StorageError when
    // the record cannot be written.
    SqlStatement selectAllStatement() const;
    SqlStatement upsertStatement(const Breed& breed) const;
    SqlStatement searchStatement(const QString& query) const;
    // The records of a result of selectAllStatement (or of any select of this table).
    static QList<Breed> recordsOf(const SqlResult& result);
    // The database the statements run on.
    const std::shared_ptr<AppDatabase>& database() const { return _database; }

private:
    static BreedsCompanion _toRow(const Breed& breed);
    static Breed _toDomain(const BreedRow& row);

    std::shared_ptr<AppDatabase> _database;
};
