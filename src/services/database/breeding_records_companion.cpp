/*
 * Builds the set of column values for a breeding record insert and hands its conversion and
 * printing to BreedingRecordsTable.
 */
#include "services/database/breeding_records_companion.h"

#include "services/database/breeding_records_table.h"

// The three ids share one type, as do the two closing timestamps, so swapped arguments still
// compile. The parameters follow column order, with the sire before the dam.
BreedingRecordsCompanion BreedingRecordsCompanion::insert(QString id, QString sireId, QString damId, QDateTime matingDate, MatingMethod matingMethod, PregnancyConfirmationMethod pregnancyConfirmationMethod, QDateTime createdAt, QDateTime updatedAt)
{
    BreedingRecordsCompanion c;
    c.id = std::move(id);
    c.sireId = std::move(sireId);
    c.damId = std::move(damId);
    c.matingDate = std::move(matingDate);
    c.matingMethod = std::move(matingMethod);
    c.pregnancyConfirmationMethod = std::move(pregnancyConfirmationMethod);
    c.createdAt = std::move(createdAt);
    c.updatedAt = std::move(updatedAt);
    return c;
}

ColumnValues BreedingRecordsCompanion::toColumns() const
{
    return BreedingRecordsTable::toColumns(*this);
}

QString BreedingRecordsCompanion::toString() const
{
    return BreedingRecordsTable::companionText(*this);
}
