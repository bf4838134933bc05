/*
 * Builds the companion for a new litter and hands its column and text forms to LittersTable, which
 * knows the columns.
 */
#include "services/database/litters_companion.h"

#include "services/database/litters_table.h"

LittersCompanion LittersCompanion::insert(QString id, QString damId, QString sireId, QDateTime kitteningDate, QDateTime createdAt, QDateTime updatedAt)
{
    // breedingRecordId, breedId and notes stay absent, which differs from present and null: an
    // absent entry is left out of the columns.
    LittersCompanion c;
    c.id = std::move(id);
    c.damId = std::move(damId);
    c.sireId = std::move(sireId);
    c.kitteningDate = std::move(kitteningDate);
    c.createdAt = std::move(createdAt);
    c.updatedAt = std::move(updatedAt);
    return c;
}

ColumnValues LittersCompanion::toColumns() const
{
    return LittersTable::toColumns(*this);
}

QString LittersCompanion::toString() const
{
    return LittersTable::companionText(*this);
}
