/*
 * Builds a DocumentsCompanion for an insert, and leaves its bound columns and its text to
 * DocumentsTable.
 */
#include "services/database/documents_companion.h"

#include "services/database/documents_table.h"

DocumentsCompanion DocumentsCompanion::insert(QString id, QString title, CatDocumentCategory category, QDateTime date, QDateTime createdAt, QDateTime updatedAt)
{
    // catId, fileReference and notes are not assigned, so they stay absent; DocumentRow holds
    // those three as optional.
    DocumentsCompanion c;
    c.id = std::move(id);
    c.title = std::move(title);
    c.category = std::move(category);
    c.date = std::move(date);
    c.createdAt = std::move(createdAt);
    c.updatedAt = std::move(updatedAt);
    return c;
}

ColumnValues DocumentsCompanion::toColumns() const
{
    return DocumentsTable::toColumns(*this);
}

QString DocumentsCompanion::toString() const
{
    return DocumentsTable::companionText(*this);
}
