/*
 * Gives a genetic_tests row its equality, JSON, text and hash through GeneticTestsTable, so the
 * seventeen fields are not listed again in these functions.
 */
#include "services/database/genetic_test_row.h"

#include "services/database/genetic_tests_table.h"

bool GeneticTestRow::operator==(const GeneticTestRow& other) const
{
    return GeneticTestsTable::rowsEqual(*this, other);
}

nlohmann::ordered_json GeneticTestRow::toJson() const
{
    return GeneticTestsTable::rowToJson(*this);
}

QString GeneticTestRow::toString() const
{
    return GeneticTestsTable::rowText(*this);
}

size_t qHash(const GeneticTestRow& row, size_t seed)
{
    return GeneticTestsTable::rowHash(row, seed);
}
