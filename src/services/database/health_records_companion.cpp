/*
 * Builds a HealthRecordsCompanion for an insert, and leaves its bound columns and its text to
 * HealthRecordsTable.
 */
#include "services/database/health_records_companion.h"

#include "services/database/health_records_table.h"

HealthRecordsCompanion HealthRecordsCompanion::insert(QString id, QString catId, HealthRecordType type, QDateTime date, QDateTime createdAt, QDateTime updatedAt)
{
    // attachmentsJson stays absent like the optional entries, although its row field is not
    // optional: the column has a default.
    HealthRecordsCompanion c;
    c.id = std::move(id);
    c.catId = std::move(catId);
    c.type = std::move(type);
    c.date = std::move(date);
    c.createdAt = std::move(createdAt);
    c.updatedAt = std::move(updatedAt);
    return c;
}

ColumnValues HealthRecordsCompanion::toColumns() const
{
    return HealthRecordsTable::toColumns(*this);
}

QString HealthRecordsCompanion::toString() const
{
    return HealthRecordsTable::companionText(*this);
}
