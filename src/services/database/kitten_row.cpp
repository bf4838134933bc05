/*
 * Equality, JSON, text and hash of a row are all delegated to KittensTable, so no list of fields
 * is repeated here.
 */
#include "services/database/kitten_row.h"

#include "services/database/kittens_table.h"

bool KittenRow::operator==(const KittenRow& other) const
{
    return KittensTable::rowsEqual(*this, other);
}

nlohmann::ordered_json KittenRow::toJson() const
{
    return KittensTable::rowToJson(*this);
}

QString KittenRow::toString() const
{
    return KittensTable::rowText(*this);
}

size_t qHash(const KittenRow& row, size_t seed)
{
    return KittensTable::rowHash(row, seed);
}
