/*
 * Describes the table documents by pairing each SQL column with its member in the row and in the
 * companion.
 */
#include "services/database/documents_table.h"

DocumentsTable::Schema DocumentsTable::buildSchema()
{
    Schema s;
    s.name = QStringLiteral("documents");
    s.rowClass = QStringLiteral("DocumentRow");
    s.companionClass = QStringLiteral("DocumentsCompanion");
    // Entries follow the field order of DocumentRow, which is the column order. SET NULL lets a
    // document outlive its cat with cat_id emptied, so catId has to stay optional in both structs.
    s.fields = {
        bindColumn("id", &DocumentRow::id, &DocumentsCompanion::id),
        bindColumn("title", &DocumentRow::title, &DocumentsCompanion::title),
        bindColumn("category", &DocumentRow::category, &DocumentsCompanion::category),
        bindColumn("cat_id", &DocumentRow::catId, &DocumentsCompanion::catId, {.constraint = QStringLiteral("REFERENCES cats (id) ON DELETE SET NULL")}),
        bindColumn("date", &DocumentRow::date, &DocumentsCompanion::date),
        bindColumn("file_reference", &DocumentRow::fileReference, &DocumentsCompanion::fileReference),
        bindColumn("notes", &DocumentRow::notes, &DocumentsCompanion::notes),
        bindColumn("created_at", &DocumentRow::createdAt, &DocumentsCompanion::createdAt),
        bindColumn("updated_at", &DocumentRow::updatedAt, &DocumentsCompanion::updatedAt),
    };
    return s;
}
