/*
 * Keeps CatDocument records in the table documents and offers them as one watched list. A save
 * goes from upsert through upsertStatement and _toRow to the shared AppDatabase, and a read comes
 * back through a list reader that calls _toDomain for the rows. What is stored is the description
 * of a document and a reference to its file; the file itself is not handled here.
 */
#include "services/database/sql_document_repository.h"

#include "services/database/sql_record_readers.h"
#include "services/database/statement_builder.h"

namespace {

const QList<OrderTerm> kOrder = {{QStringLiteral("date"), true}};

} // namespace

SqlDocumentRepository::SqlDocumentRepository(std::shared_ptr<AppDatabase> database) : _database(std::move(database))
{
}

Observable<QList<CatDocument>> SqlDocumentRepository::watchAll()
{
    return _database->watch<QList<CatDocument>>(selectAllStatement(), {QStringLiteral("documents")},
                                          recordListReader<DocumentsTable, CatDocument>(&_toDomain));
}

QFuture<void> SqlDocumentRepository::upsert(const CatDocument& document)
{
    SqlStatement statement;
    try {
        // Building the statement is the part that can throw, so it alone is inside the try;
        // execute is called after it and reports through its own future.
        statement = upsertStatement(document);
    } catch (...) {
        return _database->failure<void>(std::current_exception());
    }
    return _database->execute(std::move(statement));
}

QFuture<void> SqlDocumentRepository::remove(const QString& id)
{
    return _database->execute(removeStatement(id));
}

QFuture<void> SqlDocumentRepository::clearAll()
{
    return _database->execute(clearAllStatement());
}

SqlStatement SqlDocumentRepository::selectAllStatement() const
{
    return StatementBuilder::select(_database->documents(), std::nullopt, kOrder);
}

SqlStatement SqlDocumentRepository::upsertStatement(const CatDocument& document) const
{
    const DocumentsCompanion row = _toRow(document);
    // The text of the row is supplied through a lambda, which the builder can call if it needs it.
    // It refers to the local row and must not be kept after this call.
    return StatementBuilder::upsert(_database->documents(), row.toColumns(), [&row] { return row.toString(); });
}

SqlStatement SqlDocumentRepository::removeStatement(const QString& id) const
{
    // Deletes the row only. Nothing here opens or deletes what fileReference points to, so that is
    // left to the caller.
    return StatementBuilder::remove(_database->documents(), ColumnEquals{QStringLiteral("id"), id});
}

SqlStatement SqlDocumentRepository::clearAllStatement() const
{
    return StatementBuilder::remove(_database->documents(), std::nullopt);
}

QList<CatDocument> SqlDocumentRepository::recordsOf(const SqlResult& result)
{
    // Maps rows exactly as watchAll does, for callers that ran the select themselves.
    return recordListReader<DocumentsTable, CatDocument>(&_toDomain)(result);
}

DocumentsCompanion SqlDocumentRepository::_toRow(const CatDocument& document)
{
    // The values passed by position end here; catId, fileReference and notes are set by name
    // below, and _toDomain has to read back all nine.
    DocumentsCompanion row = DocumentsCompanion::insert(document.id, document.title, document.category, document.date, document.createdAt, document.updatedAt);
    row.catId = document.catId;
    row.fileReference = document.fileReference;
    row.notes = document.notes;
    return row;
}

CatDocument SqlDocumentRepository::_toDomain(const DocumentRow& row)
{
    CatDocument record;
    record.id = row.id;
    record.title = row.title;
    record.category = row.category;
    record.catId = row.catId;
    record.date = row.date;
    record.fileReference = row.fileReference;
    record.notes = row.notes;
    record.createdAt = row.createdAt;
    record.updatedAt = row.updatedAt;
    return record;
}
