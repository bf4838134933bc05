/*
 * Keeps the results of genetic tests in the table genetic_tests and lets callers watch all of them
 * or those of one cat. A GeneticTest becomes a row in _toRow on its way to the shared AppDatabase,
 * and rows become records again in _toDomain, which both lists and recordsOf use. Methods ending
 * in Statement touch no data themselves, so they can be combined in a transaction; upsert, remove
 * and clearAll pass the same statements to execute.
 */
#include "services/database/sql_genetic_test_repository.h"

#include "services/database/sql_record_readers.h"
#include "services/database/statement_builder.h"

namespace {

// The test date is not among the values that _toRow passes to insert, but is assigned afterwards,
// so the order rests on a column outside that required group.
const QList<OrderTerm> kOrder = {{QStringLiteral("test_date"), true}};

} // namespace

SqlGeneticTestRepository::SqlGeneticTestRepository(std::shared_ptr<AppDatabase> database) : _database(std::move(database))
{
}

Observable<QList<GeneticTest>> SqlGeneticTestRepository::watchAll()
{
    return _database->watch<QList<GeneticTest>>(selectAllStatement(), {QStringLiteral("genetic_tests")},
                                          recordListReader<GeneticTestsTable, GeneticTest>(&_toDomain));
}

Observable<QList<GeneticTest>> SqlGeneticTestRepository::watchForCat(const QString& catId)
{
    // Filters on cat_id and keeps kOrder, so the tests of one cat appear in the same relative
    // order as in watchAll, apart from tests with equal dates.
    return _database->watch<QList<GeneticTest>>(
        StatementBuilder::select(_database->geneticTests(), ColumnEquals{QStringLiteral("cat_id"), catId}, kOrder),
        {QStringLiteral("genetic_tests")}, recordListReader<GeneticTestsTable, GeneticTest>(&_toDomain));
}

QFuture<void> SqlGeneticTestRepository::upsert(const GeneticTest& test)
{
    // Stays empty if building fails; in that case the handler returns and execute is not called
    // with it.
    SqlStatement statement;
    try {
        statement = upsertStatement(test);
    } catch (...) {
        // Turns a thrown error into a failed future, so that a record that cannot be written and a
        // failure while running the statement are handled in one place by the caller.
        return _database->failure<void>(std::current_exception());
    }
    return _database->execute(std::move(statement));
}

QFuture<void> SqlGeneticTestRepository::remove(const QString& id)
{
    return _database->execute(removeStatement(id));
}

QFuture<void> SqlGeneticTestRepository::clearAll()
{
    return _database->execute(clearAllStatement());
}

SqlStatement SqlGeneticTestRepository::selectAllStatement() const
{
    return StatementBuilder::select(_database->geneticTests(), std::nullopt, kOrder);
}

SqlStatement SqlGeneticTestRepository::upsertStatement(const GeneticTest& test) const
{
    const GeneticTestsCompanion row = _toRow(test);
    // The lambda captures row by reference to avoid a copy. This holds only while the builder uses
    // it before returning, since row is destroyed at the end of this method.
    return StatementBuilder::upsert(_database->geneticTests(), row.toColumns(), [&row] { return row.toString(); });
}

SqlStatement SqlGeneticTestRepository::removeStatement(const QString& id) const
{
    // The id is that of the test, not of the cat; removing all tests of a cat takes one such
    // statement for each test.
    return StatementBuilder::remove(_database->geneticTests(), ColumnEquals{QStringLiteral("id"), id});
}

SqlStatement SqlGeneticTestRepository::clearAllStatement() const
{
    return StatementBuilder::remove(_database->geneticTests(), std::nullopt);
}

QList<GeneticTest> SqlGeneticTestRepository::recordsOf(const SqlResult& result)
{
    // The reader is a temporary used for this one result, so no state is carried over between
    // calls.
    return recordListReader<GeneticTestsTable, GeneticTest>(&_toDomain)(result);
}

GeneticTestsCompanion SqlGeneticTestRepository::_toRow(const GeneticTest& test)
{
    // Eight values are passed by position. Neighbours such as geneName and diseaseOrTraitName are
    // easy to exchange, and if their types agree the compiler will not notice, so check the order
    // against insert when changing this line.
    GeneticTestsCompanion row = GeneticTestsCompanion::insert(test.id, test.catId, test.geneName, test.diseaseOrTraitName, test.inheritancePattern, test.result, test.createdAt, test.updatedAt);
    // The nine fields from here on complete the row; with the eight above they make the seventeen
    // that _toDomain reads back.
    row.mutationName = test.mutationName;
    row.variantName = test.variantName;
    row.chromosome = test.chromosome;
    row.laboratory = test.laboratory;
    row.testDate = test.testDate;
    row.genotypeNotation = test.genotypeNotation;
    row.certificateNumber = test.certificateNumber;
    row.source = test.source;
    row.interpretationNotes = test.interpretationNotes;
    return row;
}

GeneticTest SqlGeneticTestRepository::_toDomain(const GeneticTestRow& row)
{
    GeneticTest record;
    record.id = row.id;
    record.catId = row.catId;
    record.geneName = row.geneName;
    record.diseaseOrTraitName = row.diseaseOrTraitName;
    record.mutationName = row.mutationName;
    record.variantName = row.variantName;
    record.inheritancePattern = row.inheritancePattern;
    record.chromosome = row.chromosome;
    record.laboratory = row.laboratory;
    record.testDate = row.testDate;
    // result here is the outcome stored for the test, not the SqlResult that the row came from.
    record.result = row.result;
    record.genotypeNotation = row.genotypeNotation;
    record.certificateNumber = row.certificateNumber;
    record.source = row.source;
    record.interpretationNotes = row.interpretationNotes;
    record.createdAt = row.createdAt;
    record.updatedAt = row.updatedAt;
    return record;
}
