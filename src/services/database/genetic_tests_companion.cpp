/*
 * Builds a GeneticTestsCompanion for an insert, and leaves its bound columns and its text to
 * GeneticTestsTable.
 */
#include "services/database/genetic_tests_companion.h"

#include "services/database/genetic_tests_table.h"

GeneticTestsCompanion GeneticTestsCompanion::insert(QString id, QString catId, QString geneName, QString diseaseOrTraitName, GeneticInheritancePattern inheritancePattern, GeneticResultStatus result, QDateTime createdAt, QDateTime updatedAt)
{
    // The first four parameters are all QString, so a caller that swaps two of them still
    // compiles. The nine entries not assigned here stay absent; GeneticTestRow holds them as
    // optional.
    GeneticTestsCompanion c;
    c.id = std::move(id);
    c.catId = std::move(catId);
    c.geneName = std::move(geneName);
    c.diseaseOrTraitName = std::move(diseaseOrTraitName);
    c.inheritancePattern = std::move(inheritancePattern);
    c.result = std::move(result);
    c.createdAt = std::move(createdAt);
    c.updatedAt = std::move(updatedAt);
    return c;
}

ColumnValues GeneticTestsCompanion::toColumns() const
{
    return GeneticTestsTable::toColumns(*this);
}

QString GeneticTestsCompanion::toString() const
{
    return GeneticTestsTable::companionText(*this);
}
