/*
 * Keeps Litter objects in the "litters" table and reads them as a list or singly by id. List reads
 * use recordListReader and single reads use singleRecordReader, but both end in _toDomain, so a
 * litter is mapped alike on every path. Single reads come in two forms, a watched one and a
 * one-time one, built from the same select.
 */
#include "services/database/sql_litter_repository.h"

#include "services/database/sql_record_readers.h"
#include "services/database/statement_builder.h"

namespace {

// Used by the list query only; the lookups by id pass an empty order.
const QList<OrderTerm> kOrder = {{QStringLiteral("kittening_date"), true}};

} // namespace

SqlLitterRepository::SqlLitterRepository(std::shared_ptr<AppDatabase> database) : _database(std::move(database))
{
}

Observable<QList<Litter>> SqlLitterRepository::watchAll()
{
    return _database->watch<QList<Litter>>(selectAllStatement(), {QStringLiteral("litters")},
                                          recordListReader<LittersTable, Litter>(&_toDomain));
}

Observable<std::optional<Litter>> SqlLitterRepository::watchById(const QString& id)
{
    // The filter is on the id, so no order is needed. The reader maps just the first row and gives
    // nullopt for an empty result, which makes a missing litter a normal value and not an error.
    return _database->watch<std::optional<Litter>>(
        StatementBuilder::select(_database->litters(), ColumnEquals{QStringLiteral("id"), id}, {}),
        {QStringLiteral("litters")}, singleRecordReader<LittersTable, Litter>(&_toDomain));
}

QFuture<std::optional<Litter>> SqlLitterRepository::getById(const QString& id)
{
    // The same select as watchById, but run once: no table name is passed, since there is nothing
    // to watch.
    return _database->select<std::optional<Litter>>(
        StatementBuilder::select(_database->litters(), ColumnEquals{QStringLiteral("id"), id}, {}),
        singleRecordReader<LittersTable, Litter>(&_toDomain));
}

QFuture<void> SqlLitterRepository::upsert(const Litter& litter)
{
    SqlStatement statement;
    // A litter that cannot be turned into a statement ends here with a failed future, and execute
    // is never called.
    try {
        statement = upsertStatement(litter);
    } catch (...) {
        return _database->failure<void>(std::current_exception());
    }
    return _database->execute(std::move(statement));
}

QFuture<void> SqlLitterRepository::remove(const QString& id)
{
    return _database->execute(removeStatement(id));
}

QFuture<void> SqlLitterRepository::clearAll()
{
    return _database->execute(clearAllStatement());
}

SqlStatement SqlLitterRepository::selectAllStatement() const
{
    return StatementBuilder::select(_database->litters(), std::nullopt, kOrder);
}

SqlStatement SqlLitterRepository::upsertStatement(const Litter& litter) const
{
    const LittersCompanion row = _toRow(litter);
    // toColumns supplies the values to write, while the callback makes the row's text only if the
    // builder asks for it. It borrows the local row, so it must not outlive this call.
    return StatementBuilder::upsert(_database->litters(), row.toColumns(), [&row] { return row.toString(); });
}

SqlStatement SqlLitterRepository::removeStatement(const QString& id) const
{
    return StatementBuilder::remove(_database->litters(), ColumnEquals{QStringLiteral("id"), id});
}

SqlStatement SqlLitterRepository::clearAllStatement() const
{
    return StatementBuilder::remove(_database->litters(), std::nullopt);
}

QList<Litter> SqlLitterRepository::recordsOf(const SqlResult& result)
{
    return recordListReader<LittersTable, Litter>(&_toDomain)(result);
}

// Breeding record, breed and notes are set after insert, outside the values it takes. Keep this in
// step with _toDomain when Litter gains a field.
LittersCompanion SqlLitterRepository::_toRow(const Litter& litter)
{
    LittersCompanion row = LittersCompanion::insert(litter.id, litter.damId, litter.sireId, litter.kitteningDate, litter.createdAt, litter.updatedAt);
    row.breedingRecordId = litter.breedingRecordId;
    row.breedId = litter.breedId;
    row.notes = litter.notes;
    return row;
}

Litter SqlLitterRepository::_toDomain(const LitterRow& row)
{
    Litter record;
    record.id = row.id;
    record.damId = row.damId;
    record.sireId = row.sireId;
    record.breedingRecordId = row.breedingRecordId;
    record.kitteningDate = row.kitteningDate;
    record.breedId = row.breedId;
    record.notes = row.notes;
    record.createdAt = row.createdAt;
    record.updatedAt = row.updatedAt;
    return record;
}
