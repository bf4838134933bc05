/*
 * Joins HealthRecordRow and HealthRecordsCompanion into one SqlTable, with buildSchema() supplying
 * the table's name and columns.
 */
#pragma once

#include "services/database/health_records_companion.h"
#include "services/database/health_record_row.h"
#include "services/database/sql_table.h"

// The description of the table "health_records".
class HealthRecordsTable : public SqlTable<HealthRecordsTable, HealthRecordRow, HealthRecordsCompanion> {
public:
    using SqlTable::SqlTable;
    static Schema buildSchema();
};
