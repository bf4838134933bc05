/*
 * Builds the column values for a breed insert from its three required entries, leaving conversion
 * and printing to BreedsTable.
 */
#include "services/database/breeds_companion.h"

#include "services/database/breeds_table.h"

BreedsCompanion BreedsCompanion::insert(QString id, LocalizedText name, BreedKind kind)
{
    BreedsCompanion c;
    c.id = std::move(id);
    c.name = std::move(name);
    c.kind = std::move(kind);
    return c;
}

ColumnValues BreedsCompanion::toColumns() const
{
    return BreedsTable::toColumns(*this);
}

QString BreedsCompanion::toString() const
{
    return BreedsTable::companionText(*this);
}
