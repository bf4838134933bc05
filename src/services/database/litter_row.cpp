/*
 * Forwards comparison, JSON, text and hashing to LittersTable, so equality and hash both go
 * through the same table description and stay consistent.
 */
#include "services/database/litter_row.h"

#include "services/database/litters_table.h"

bool LitterRow::operator==(const LitterRow& other) const
{
    return LittersTable::rowsEqual(*this, other);
}

nlohmann::ordered_json LitterRow::toJson() const
{
    return LittersTable::rowToJson(*this);
}

QString LitterRow::toString() const
{
    return LittersTable::rowText(*this);
}

size_t qHash(const LitterRow& row, size_t seed)
{
    return LittersTable::rowHash(row, seed);
}
