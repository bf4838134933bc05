/*
 * Builds and renders cat companions; CatsTable does the column work.
 */
#include "services/database/cats_companion.h"

#include "services/database/cats_table.h"

CatsCompanion CatsCompanion::insert(QString id, QString registeredName, Sex sex, QDateTime createdAt, QDateTime updatedAt)
{
    // Unassigned entries stay absent, including non-optional ones such as bloodType and isRetired,
    // for which the table declares column defaults.
    CatsCompanion c;
    c.id = std::move(id);
    c.registeredName = std::move(registeredName);
    c.sex = std::move(sex);
    c.createdAt = std::move(createdAt);
    c.updatedAt = std::move(updatedAt);
    return c;
}

ColumnValues CatsCompanion::toColumns() const
{
    return CatsTable::toColumns(*this);
}

QString CatsCompanion::toString() const
{
    return CatsTable::companionText(*this);
}
