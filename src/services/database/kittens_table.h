/*
 * Passes KittensTable itself to SqlTable, so the base can reach its static buildSchema(), and adds
 * no state of its own.
 */
#pragma once

#include "services/database/kittens_companion.h"
#include "services/database/kitten_row.h"
#include "services/database/sql_table.h"

// The description of the table "kittens".
class KittensTable : public SqlTable<KittensTable, KittenRow, KittensCompanion> {
public:
    using SqlTable::SqlTable;
    static Schema buildSchema();
};
