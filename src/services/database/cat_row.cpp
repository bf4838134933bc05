/*
 * Equality, JSON, text and hash of a cat row, all handed to CatsTable, which knows the columns and
 * their codecs.
 */
#include "services/database/cat_row.h"

#include "services/database/cats_table.h"

bool CatRow::operator==(const CatRow& other) const
{
    return CatsTable::rowsEqual(*this, other);
}

nlohmann::ordered_json CatRow::toJson() const
{
    return CatsTable::rowToJson(*this);
}

QString CatRow::toString() const
{
    return CatsTable::rowText(*this);
}

size_t qHash(const CatRow& row, size_t seed)
{
    return CatsTable::rowHash(row, seed);
}
