/*
 * Turns HealthRecord objects into statements on the "health_records" table and turns its rows back
 * into HealthRecord objects. A write goes through _toRow into a statement that the shared
 * AppDatabase executes; a read hands the database a select together with a reader that applies
 * _toDomain to each row. The statement methods only build and run nothing, so the operations here
 * and callers that batch statements use the same SQL.
 */
#include "services/database/sql_health_record_repository.h"

#include "services/database/sql_record_readers.h"
#include "services/database/statement_builder.h"

namespace {

// Shared by selectAllStatement and watchForCat, so the full and the filtered list sort by the same
// column.
const QList<OrderTerm> kOrder = {{QStringLiteral("date"), true}};

} // namespace

SqlHealthRecordRepository::SqlHealthRecordRepository(std::shared_ptr<AppDatabase> database) : _database(std::move(database))
{
}

Observable<QList<HealthRecord>> SqlHealthRecordRepository::watchAll()
{
    // readWith recognises this reader by its stored type, RecordListReader; wrapped in another
    // lambda it would still map rows, but no longer in blocks.
    return _database->watch<QList<HealthRecord>>(selectAllStatement(), {QStringLiteral("health_records")},
                                          recordListReader<HealthRecordsTable, HealthRecord>(&_toDomain));
}

Observable<QList<HealthRecord>> SqlHealthRecordRepository::watchForCat(const QString& catId)
{
    return _database->watch<QList<HealthRecord>>(
        StatementBuilder::select(_database->healthRecords(), ColumnEquals{QStringLiteral("cat_id"), catId}, kOrder),
        {QStringLiteral("health_records")}, recordListReader<HealthRecordsTable, HealthRecord>(&_toDomain));
}

QFuture<void> SqlHealthRecordRepository::upsert(const HealthRecord& record)
{
    SqlStatement statement;
    // Building the statement can throw before there is any future, so the exception is handed to
    // failure and reaches the caller through the returned future, like an error of the execution.
    try {
        statement = upsertStatement(record);
    } catch (...) {
        return _database->failure<void>(std::current_exception());
    }
    return _database->execute(std::move(statement));
}

QFuture<void> SqlHealthRecordRepository::remove(const QString& id)
{
    return _database->execute(removeStatement(id));
}

QFuture<void> SqlHealthRecordRepository::clearAll()
{
    return _database->execute(clearAllStatement());
}

SqlStatement SqlHealthRecordRepository::selectAllStatement() const
{
    return StatementBuilder::select(_database->healthRecords(), std::nullopt, kOrder);
}

SqlStatement SqlHealthRecordRepository::upsertStatement(const HealthRecord& record) const
{
    const HealthRecordsCompanion row = _toRow(record);
    // The callback refers to the local row, so it is valid only during this call and must not be
    // kept in the statement.
    return StatementBuilder::upsert(_database->healthRecords(), row.toColumns(), [&row] { return row.toString(); });
}

SqlStatement SqlHealthRecordRepository::removeStatement(const QString& id) const
{
    return StatementBuilder::remove(_database->healthRecords(), ColumnEquals{QStringLiteral("id"), id});
}

SqlStatement SqlHealthRecordRepository::clearAllStatement() const
{
    // With no filter the delete covers every row, unlike removeStatement, which matches one id.
    return StatementBuilder::remove(_database->healthRecords(), std::nullopt);
}

QList<HealthRecord> SqlHealthRecordRepository::recordsOf(const SqlResult& result)
{
    return recordListReader<HealthRecordsTable, HealthRecord>(&_toDomain)(result);
}

// Values passed to insert are the ones a row is created with; the others are assigned one by one.
// A field added to HealthRecord needs a line here and in _toDomain, or it is lost between saving
// and loading.
HealthRecordsCompanion SqlHealthRecordRepository::_toRow(const HealthRecord& record)
{
    HealthRecordsCompanion row = HealthRecordsCompanion::insert(record.id, record.catId, record.type, record.date, record.createdAt, record.updatedAt);
    row.veterinarian = record.veterinarian;
    row.reason = record.reason;
    row.diagnosis = record.diagnosis;
    row.treatment = record.treatment;
    row.medication = record.medication;
    row.dosage = record.dosage;
    row.durationDays = std::optional<qint64>(record.durationDays);
    row.weightKg = record.weightKg;
    row.notes = record.notes;
    row.attachmentsJson = record.attachments;
    return row;
}

HealthRecord SqlHealthRecordRepository::_toDomain(const HealthRecordRow& row)
{
    HealthRecord record;
    record.id = row.id;
    record.catId = row.catId;
    record.type = row.type;
    record.date = row.date;
    record.veterinarian = row.veterinarian;
    record.reason = row.reason;
    record.diagnosis = row.diagnosis;
    record.treatment = row.treatment;
    record.medication = row.medication;
    record.dosage = row.dosage;
    // The column is 64 bits wide and the record's field is an int, hence the cast. A null column
    // leaves the field at its default.
    if (row.durationDays)
        record.durationDays = static_cast<int>(*row.durationDays);
    record.weightKg = row.weightKg;
    record.notes = row.notes;
    record.attachments = row.attachmentsJson;
    record.createdAt = row.createdAt;
    record.updatedAt = row.updatedAt;
    return record;
}
