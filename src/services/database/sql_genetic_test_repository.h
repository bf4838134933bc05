#pragma once

#include "repositories/genetic_test_repository.h"
#include "services/database/app_database.h"
#include "services/database/sql_statement.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// GeneticTestRepository over the table "genetic_tests".
class SqlGeneticTestRepository : public GeneticTestRepository {
public:
    explicit SqlGeneticTestRepository(std::shared_ptr<AppDatabase> database);

    Observable<QList<GeneticTest>> watchAll() override;
    Observable<QList<GeneticTest>> watchForCat(const QString& catId) override;
    QFuture<void> upsert(const GeneticTest& test) override;
    QFuture<void> remove(const QString& id) override;
    QFuture<void> clearAll() override;

    // The statements of these operations, for jobs that run several statements in one
    // transaction (AppDatabase::transaction). upsertStatement throws StorageError when
    // the record cannot be written.
    SqlStatement selectAllStatement() const;
    SqlStatement upsertStatement(const GeneticTest& test) const;
    SqlStatement removeStatement(const QString& id) const;
    SqlStatement clearAllStatement() const;
    // The records of a result of selectAllStatement (or of any select of this table).
    static QList<GeneticTest> recordsOf(const SqlResult& result);
    // The database the statements run on.
    const std::shared_ptr<AppDatabase>& database() const { return _database; }

private:
    static GeneticTestsCompanion _toRow(const GeneticTest& test);
    static GeneticTest _toDomain(const GeneticTestRow& row);

    std::shared_ptr<AppDatabase> _database;
};
