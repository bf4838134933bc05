/*
 * Passes itself to the SqlTable template as its first argument, which lets shared table code work
 * from this class's static schema.
 */
#pragma once

#include "services/database/breeding_records_companion.h"
#include "services/database/breeding_record_row.h"
#include "services/database/sql_table.h"

// The description of the table "breeding_records".
class BreedingRecordsTable : public SqlTable<BreedingRecordsTable, BreedingRecordRow, BreedingRecordsCompanion> {
public:
    using SqlTable::SqlTable;
    static Schema buildSchema();
};
