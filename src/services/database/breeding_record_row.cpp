/*
 * Forwards comparison, JSON, text and hashing of a breeding record to BreedingRecordsTable, so a
 * change to how rows compare or print belongs there, not here.
 */
#include "services/database/breeding_record_row.h"

#include "services/database/breeding_records_table.h"

bool BreedingRecordRow::operator==(const BreedingRecordRow& other) const
{
    return BreedingRecordsTable::rowsEqual(*this, other);
}

nlohmann::ordered_json BreedingRecordRow::toJson() const
{
    return BreedingRecordsTable::rowToJson(*this);
}

QString BreedingRecordRow::toString() const
{
    return BreedingRecordsTable::rowText(*this);
}

size_t qHash(const BreedingRecordRow& row, size_t seed)
{
    return BreedingRecordsTable::rowHash(row, seed);
}
