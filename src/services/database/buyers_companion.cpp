/*
 * Builds and renders buyer companions; BuyersTable does the column work.
 */
#include "services/database/buyers_companion.h"

#include "services/database/buyers_table.h"

BuyersCompanion BuyersCompanion::insert(QString id, QString name, QDateTime createdAt, QDateTime updatedAt)
{
    // Entries not assigned below, such as email and notes, stay absent and so are missing from
    // toColumns().
    BuyersCompanion c;
    c.id = std::move(id);
    c.name = std::move(name);
    c.createdAt = std::move(createdAt);
    c.updatedAt = std::move(updatedAt);
    return c;
}

ColumnValues BuyersCompanion::toColumns() const
{
    return BuyersTable::toColumns(*this);
}

QString BuyersCompanion::toString() const
{
    return BuyersTable::companionText(*this);
}
