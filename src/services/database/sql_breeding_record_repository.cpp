/*
 * Stores and reads breeding records, offering both one-time reads and watches that deliver results
 * as an Observable. The operations build their SQL through StatementBuilder and run it on the
 * shared AppDatabase. _toRow and _toDomain are the two halves of the mapping between record and
 * row, and must be changed together. The public statement methods give the same SQL to code that
 * combines several steps in one transaction.
 */
#include "services/database/sql_breeding_record_repository.h"

#include "services/database/sql_record_readers.h"
#include "services/database/statement_builder.h"

namespace {

// True means descending, so the latest mating comes first.
const QList<OrderTerm> kOrder = {{QStringLiteral("mating_date"), true}};

} // namespace

SqlBreedingRecordRepository::SqlBreedingRecordRepository(std::shared_ptr<AppDatabase> database) : _database(std::move(database))
{
}

// The table is named beside the query, and this name must stay that of the table which
// selectAllStatement reads.
Observable<QList<BreedingRecord>> SqlBreedingRecordRepository::watchAll()
{
    return _database->watch<QList<BreedingRecord>>(selectAllStatement(), {QStringLiteral("breeding_records")},
                                          recordListReader<BreedingRecordsTable, BreedingRecord>(&_toDomain));
}

// The same query and reader as getById, but watched instead of read once. The optional covers an
// id with no row.
Observable<std::optional<BreedingRecord>> SqlBreedingRecordRepository::watchById(const QString& id)
{
    return _database->watch<std::optional<BreedingRecord>>(
        StatementBuilder::select(_database->breedingRecords(), ColumnEquals{QStringLiteral("id"), id}, {}),
        {QStringLiteral("breeding_records")}, singleRecordReader<BreedingRecordsTable, BreedingRecord>(&_toDomain));
}

QFuture<std::optional<BreedingRecord>> SqlBreedingRecordRepository::getById(const QString& id)
{
    return _database->select<std::optional<BreedingRecord>>(
        StatementBuilder::select(_database->breedingRecords(), ColumnEquals{QStringLiteral("id"), id}, {}),
        singleRecordReader<BreedingRecordsTable, BreedingRecord>(&_toDomain));
}

// An exception from upsertStatement is turned into a failed future, so a caller need not guard the
// call itself as well as its result.
QFuture<void> SqlBreedingRecordRepository::upsert(const BreedingRecord& record)
{
    SqlStatement statement;
    try {
        statement = upsertStatement(record);
    } catch (...) {
        return _database->failure<void>(std::current_exception());
    }
    return _database->execute(std::move(statement));
}

QFuture<void> SqlBreedingRecordRepository::remove(const QString& id)
{
    return _database->execute(removeStatement(id));
}

// Removes every breeding record, as its statement carries no condition.
QFuture<void> SqlBreedingRecordRepository::clearAll()
{
    return _database->execute(clearAllStatement());
}

SqlStatement SqlBreedingRecordRepository::selectAllStatement() const
{
    return StatementBuilder::select(_database->breedingRecords(), std::nullopt, kOrder);
}

SqlStatement SqlBreedingRecordRepository::upsertStatement(const BreedingRecord& record) const
{
    const BreedingRecordsCompanion row = _toRow(record);
    // The callback holds a reference to the local row and must not be kept beyond this call.
    return StatementBuilder::upsert(_database->breedingRecords(), row.toColumns(), [&row] { return row.toString(); });
}

SqlStatement SqlBreedingRecordRepository::removeStatement(const QString& id) const
{
    return StatementBuilder::remove(_database->breedingRecords(), ColumnEquals{QStringLiteral("id"), id});
}

// Here nullopt stands for no condition, where removeStatement passes the id to match.
SqlStatement SqlBreedingRecordRepository::clearAllStatement() const
{
    return StatementBuilder::remove(_database->breedingRecords(), std::nullopt);
}

// Uses the same reader as watchAll, so a result fetched inside a transaction gives the same
// records.
QList<BreedingRecord> SqlBreedingRecordRepository::recordsOf(const SqlResult& result)
{
    return recordListReader<BreedingRecordsTable, BreedingRecord>(&_toDomain)(result);
}

BreedingRecordsCompanion SqlBreedingRecordRepository::_toRow(const BreedingRecord& record)
{
    // These arguments go by position: the sire's id before the dam's, and createdAt before
    // updatedAt. Swapping two of the same type would still compile and store them the wrong way
    // round.
    BreedingRecordsCompanion row = BreedingRecordsCompanion::insert(record.id, record.sireId, record.damId, record.matingDate, record.matingMethod, record.pregnancyConfirmationMethod, record.createdAt, record.updatedAt);
    row.progesteroneNotes = record.progesteroneNotes;
    row.pregnancyConfirmed = record.pregnancyConfirmed;
    row.pregnancyConfirmedDate = record.pregnancyConfirmedDate;
    row.estimatedDueDate = record.estimatedDueDate;
    row.kitteningDate = record.kitteningDate;
    // The counts are widened to the 64-bit integers of the row; _toDomain narrows them again.
    row.liveBirths = std::optional<qint64>(record.liveBirths);
    row.stillbirths = std::optional<qint64>(record.stillbirths);
    row.kitteningComplicationsNotes = record.kitteningComplicationsNotes;
    row.generalNotes = record.generalNotes;
    return row;
}

BreedingRecord SqlBreedingRecordRepository::_toDomain(const BreedingRecordRow& row)
{
    BreedingRecord record;
    record.id = row.id;
    record.sireId = row.sireId;
    record.damId = row.damId;
    record.matingDate = row.matingDate;
    record.matingMethod = row.matingMethod;
    record.progesteroneNotes = row.progesteroneNotes;
    record.pregnancyConfirmed = row.pregnancyConfirmed;
    record.pregnancyConfirmedDate = row.pregnancyConfirmedDate;
    record.pregnancyConfirmationMethod = row.pregnancyConfirmationMethod;
    record.estimatedDueDate = row.estimatedDueDate;
    record.kitteningDate = row.kitteningDate;
    // A count without a value in the row leaves the record's initial value in place. The check
    // must come before the dereference, which is undefined for an empty optional.
    if (row.liveBirths)
        record.liveBirths = static_cast<int>(*row.liveBirths);
    if (row.stillbirths)
        record.stillbirths = static_cast<int>(*row.stillbirths);
    record.kitteningComplicationsNotes = row.kitteningComplicationsNotes;
    record.generalNotes = row.generalNotes;
    record.createdAt = row.createdAt;
    record.updatedAt = row.updatedAt;
    return record;
}
