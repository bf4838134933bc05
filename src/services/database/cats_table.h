#pragma once

#include "services/database/cats_companion.h"
#include "services/database/cat_row.h"
#include "services/database/sql_table.h"

// The description of the table "cats".
class CatsTable : public SqlTable<CatsTable, CatRow, CatsCompanion> {
public:
    using SqlTable::SqlTable;
    static Schema buildSchema();
};
