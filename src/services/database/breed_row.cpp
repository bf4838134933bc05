/*
 * Forwards comparison, JSON, text and hashing of a breed row to BreedsTable, so the row itself
 * lists no columns here.
 */
#include "services/database/breed_row.h"

#include "services/database/breeds_table.h"

bool BreedRow::operator==(const BreedRow& other) const
{
    return BreedsTable::rowsEqual(*this, other);
}

nlohmann::ordered_json BreedRow::toJson() const
{
    return BreedsTable::rowToJson(*this);
}

QString BreedRow::toString() const
{
    return BreedsTable::rowText(*this);
}

size_t qHash(const BreedRow& row, size_t seed)
{
    return BreedsTable::rowHash(row, seed);
}
