#pragma once

#include "services/database/buyers_companion.h"
#include "services/database/buyer_row.h"
#include "services/database/sql_table.h"

// The description of the table "buyers".
class BuyersTable : public SqlTable<BuyersTable, BuyerRow, BuyersCompanion> {
public:
    using SqlTable::SqlTable;
    static Schema buildSchema();
};
