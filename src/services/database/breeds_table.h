#pragma once

#include "services/database/breeds_companion.h"
#include "services/database/breed_row.h"
#include "services/database/sql_table.h"

// The description of the table "breeds".
class BreedsTable : public SqlTable<BreedsTable, BreedRow, BreedsCompanion> {
public:
    using SqlTable::SqlTable;
    static Schema buildSchema();
};
