/*
 * Builds the values for a write to "kittens" and leaves their conversion to columns and text to
 * KittensTable.
 */
#include "services/database/kittens_companion.h"

#include "services/database/kittens_table.h"

KittensCompanion KittensCompanion::insert(QString id, QString litterId, QString identifier, Sex sex, KittenPlacementStatus placementStatus, QDateTime createdAt, QDateTime updatedAt)
{
    // Entries not assigned below stay absent. That includes weightHistoryJson, which is not
    // optional in the row but has a column default.
    KittensCompanion c;
    c.id = std::move(id);
    c.litterId = std::move(litterId);
    c.identifier = std::move(identifier);
    c.sex = std::move(sex);
    c.placementStatus = std::move(placementStatus);
    c.createdAt = std::move(createdAt);
    c.updatedAt = std::move(updatedAt);
    return c;
}

ColumnValues KittensCompanion::toColumns() const
{
    return KittensTable::toColumns(*this);
}

QString KittensCompanion::toString() const
{
    return KittensTable::companionText(*this);
}
