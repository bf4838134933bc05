/*
 * Joins the contract row and companion types to the shared SqlTable base; buildSchema supplies the
 * columns.
 */
#pragma once

#include "services/database/contracts_companion.h"
#include "services/database/contract_row.h"
#include "services/database/sql_table.h"

// The description of the table "contracts".
class ContractsTable : public SqlTable<ContractsTable, ContractRow, ContractsCompanion> {
public:
    using SqlTable::SqlTable;
    static Schema buildSchema();
};
