/*
 * Forwards the row's operations to ContractsTable, included here because its header already
 * includes the row's.
 */
#include "services/database/contract_row.h"

#include "services/database/contracts_table.h"

bool ContractRow::operator==(const ContractRow& other) const
{
    return ContractsTable::rowsEqual(*this, other);
}

nlohmann::ordered_json ContractRow::toJson() const
{
    return ContractsTable::rowToJson(*this);
}

QString ContractRow::toString() const
{
    return ContractsTable::rowText(*this);
}

// Equal rows must hash equally, so rowHash has to agree with rowsEqual.
size_t qHash(const ContractRow& row, size_t seed)
{
    return ContractsTable::rowHash(row, seed);
}
