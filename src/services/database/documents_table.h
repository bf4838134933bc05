/*
 * Joins DocumentRow and DocumentsCompanion into one SqlTable, with buildSchema() supplying the
 * table's name and columns.
 */
#pragma once

#include "services/database/documents_companion.h"
#include "services/database/document_row.h"
#include "services/database/sql_table.h"

// The description of the table "documents".
class DocumentsTable : public SqlTable<DocumentsTable, DocumentRow, DocumentsCompanion> {
public:
    using SqlTable::SqlTable;
    static Schema buildSchema();
};
