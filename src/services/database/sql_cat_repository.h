#pragma once

#include "repositories/cat_repository.h"
#include "services/database/app_database.h"
#include "services/database/sql_statement.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// CatRepository over the table "cats".
class SqlCatRepository : public CatRepository {
public:
    explicit SqlCatRepository(std::shared_ptr<AppDatabase> database);

    Observable<QList<Cat>> watchAll() override;
    Observable<QList<CatSummary>> watchSummaries() override;
    Observable<CatCounts> watchCounts() override;
    Observable<std::optional<Cat>> watchById(const QString& id) override;
    QFuture<std::optional<Cat>> getById(const QString& id) override;
    QFuture<void> upsert(const Cat& cat) override;
    QFuture<void> remove(const QString& id) override;
    QFuture<void> clearAll() override;

    // The statements of these operations, for jobs that run several statements in one
    // transaction (AppDatabase::transaction). upsertStatement throws StorageError when
    // the record cannot be written.
    SqlStatement selectAllStatement() const;
    // The columns of watchSummaries, in the same order.
    SqlStatement selectSummariesStatement() const;
    SqlStatement upsertStatement(const Cat& cat) const;
    SqlStatement removeStatement(const QString& id) const;
    SqlStatement clearAllStatement() const;
    // The records of a result of selectAllStatement (or of any select of this table).
    static QList<Cat> recordsOf(const SqlResult& result);
    // The summaries of a result of selectSummariesStatement.
    static QList<CatSummary> summariesOf(const SqlResult& result);
    // The database the statements run on.
    const std::shared_ptr<AppDatabase>& database() const { return _database; }

private:
    static CatsCompanion _toRow(const Cat& cat);
    static Cat _toDomain(const CatRow& row);


    std::shared_ptr<AppDatabase> _database;
};
