#pragma once

#include "repositories/document_repository.h"
#include "services/database/app_database.h"
#include "services/database/sql_statement.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// DocumentRepository over the table "documents".
class SqlDocumentRepository : public DocumentRepository {
public:
    explicit SqlDocumentRepository(std::shared_ptr<AppDatabase> database);

    Observable<QList<CatDocument>> watchAll() override;
    QFuture<void> upsert(const CatDocument& document) override;
    QFuture<void> remove(const QString& id) override;
    QFuture<void> clearAll() override;

    // The statements of these operations, for jobs that run several statements in one
    // transaction (AppDatabase::transaction). upsertStatement throws StorageError when
    // the record cannot be written.
    SqlStatement selectAllStatement() const;
    SqlStatement upsertStatement(const CatDocument& document) const;
    SqlStatement removeStatement(const QString& id) const;
    SqlStatement clearAllStatement() const;
    // The records of a result of selectAllStatement (or of any select of this table).
    static QList<CatDocument> recordsOf(const SqlResult& result);
    // The database the statements run on.
    const std::shared_ptr<AppDatabase>& database() const { return _database; }

private:
    static DocumentsCompanion _toRow(const CatDocument& document);
    static CatDocument _toDomain(const DocumentRow& row);

    std::shared_ptr<AppDatabase> _database;
};
