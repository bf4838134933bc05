#pragma once

#include "services/database/litters_companion.h"
#include "services/database/litter_row.h"
#include "services/database/sql_table.h"

// The description of the table "litters".
class LittersTable : public SqlTable<LittersTable, LitterRow, LittersCompanion> {
public:
    using SqlTable::SqlTable;
    static Schema buildSchema();
};
