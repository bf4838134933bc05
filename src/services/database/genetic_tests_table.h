/*
 * Joins GeneticTestRow and GeneticTestsCompanion into one SqlTable, with buildSchema() supplying
 * the table's name and columns.
 */
#pragma once

#include "services/database/genetic_tests_companion.h"
#include "services/database/genetic_test_row.h"
#include "services/database/sql_table.h"

// The description of the table "genetic_tests".
class GeneticTestsTable : public SqlTable<GeneticTestsTable, GeneticTestRow, GeneticTestsCompanion> {
public:
    using SqlTable::SqlTable;
    static Schema buildSchema();
};
