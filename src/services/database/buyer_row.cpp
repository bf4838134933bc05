/*
 * Equality, JSON, text and hash of a buyer row, all handed to BuyersTable so that its one column
 * list drives the four.
 */
#include "services/database/buyer_row.h"

#include "services/database/buyers_table.h"

bool BuyerRow::operator==(const BuyerRow& other) const
{
    return BuyersTable::rowsEqual(*this, other);
}

nlohmann::ordered_json BuyerRow::toJson() const
{
    return BuyersTable::rowToJson(*this);
}

QString BuyerRow::toString() const
{
    return BuyersTable::rowText(*this);
}

size_t qHash(const BuyerRow& row, size_t seed)
{
    return BuyersTable::rowHash(row, seed);
}
