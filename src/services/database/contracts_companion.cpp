/*
 * Fills companions for inserts and leaves their conversion to columns and text to ContractsTable.
 */
#include "services/database/contracts_companion.h"

#include "services/database/contracts_table.h"

// The optional members and isSigned stay absent, so the statement omits them; signed then takes
// its column default, 0.
ContractsCompanion ContractsCompanion::insert(QString id, ContractType type, QDateTime date, QDateTime createdAt, QDateTime updatedAt)
{
    ContractsCompanion c;
    c.id = std::move(id);
    c.type = std::move(type);
    c.date = std::move(date);
    c.createdAt = std::move(createdAt);
    c.updatedAt = std::move(updatedAt);
    return c;
}

ColumnValues ContractsCompanion::toColumns() const
{
    return ContractsTable::toColumns(*this);
}

QString ContractsCompanion::toString() const
{
    return ContractsTable::companionText(*this);
}
