/*
 * Gives a documents row its equality, JSON, text and hash by passing each call to DocumentsTable,
 * so none of these functions names a column itself.
 */
#include "services/database/document_row.h"

#include "services/database/documents_table.h"

bool DocumentRow::operator==(const DocumentRow& other) const
{
    return DocumentsTable::rowsEqual(*this, other);
}

nlohmann::ordered_json DocumentRow::toJson() const
{
    return DocumentsTable::rowToJson(*this);
}

QString DocumentRow::toString() const
{
    return DocumentsTable::rowText(*this);
}

size_t qHash(const DocumentRow& row, size_t seed)
{
    return DocumentsTable::rowHash(row, seed);
}
