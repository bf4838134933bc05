/*
 * Gives a health_records row its equality, JSON, text and hash through HealthRecordsTable; the
 * attachment list is not treated specially in these functions.
 */
#include "services/database/health_record_row.h"

#include "services/database/health_records_table.h"

bool HealthRecordRow::operator==(const HealthRecordRow& other) const
{
    return HealthRecordsTable::rowsEqual(*this, other);
}

nlohmann::ordered_json HealthRecordRow::toJson() const
{
    return HealthRecordsTable::rowToJson(*this);
}

QString HealthRecordRow::toString() const
{
    return HealthRecordsTable::rowText(*this);
}

size_t qHash(const HealthRecordRow& row, size_t seed)
{
    return HealthRecordsTable::rowHash(row, seed);
}
