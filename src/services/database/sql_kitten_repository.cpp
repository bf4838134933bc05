/*
 * Stores Kitten objects in the "kittens" table and lists them, either all or those of one litter.
 * Both lists pass through the same order and the same row mapping, _toDomain, while upsert goes
 * the other way through _toRow. The object's only state is the shared AppDatabase pointer, which
 * supplies the table description for building a statement and then runs it.
 */
#include "services/database/sql_kitten_repository.h"

#include "services/database/sql_record_readers.h"
#include "services/database/statement_builder.h"

namespace {

// Sorts by the kitten's identifier column, not by its id; both list queries use it.
const QList<OrderTerm> kOrder = {{QStringLiteral("identifier"), false}};

} // namespace

SqlKittenRepository::SqlKittenRepository(std::shared_ptr<AppDatabase> database) : _database(std::move(database))
{
}

Observable<QList<Kitten>> SqlKittenRepository::watchAll()
{
    return _database->watch<QList<Kitten>>(selectAllStatement(), {QStringLiteral("kittens")},
                                          recordListReader<KittensTable, Kitten>(&_toDomain));
}

Observable<QList<Kitten>> SqlKittenRepository::watchForLitter(const QString& litterId)
{
    // The same reader and order as watchAll; only the filter differs, so a kitten looks the same
    // in either list. A litter without kittens gives an empty list.
    return _database->watch<QList<Kitten>>(
        StatementBuilder::select(_database->kittens(), ColumnEquals{QStringLiteral("litter_id"), litterId}, kOrder),
        {QStringLiteral("kittens")}, recordListReader<KittensTable, Kitten>(&_toDomain));
}

QFuture<void> SqlKittenRepository::upsert(const Kitten& kitten)
{
    // Declared outside the try so that the catch covers only the building of the statement, and
    // execute runs after it.
    SqlStatement statement;
    try {
        statement = upsertStatement(kitten);
    } catch (...) {
        return _database->failure<void>(std::current_exception());
    }
    return _database->execute(std::move(statement));
}

QFuture<void> SqlKittenRepository::remove(const QString& id)
{
    return _database->execute(removeStatement(id));
}

QFuture<void> SqlKittenRepository::clearAll()
{
    return _database->execute(clearAllStatement());
}

SqlStatement SqlKittenRepository::selectAllStatement() const
{
    // An absent filter selects the whole table.
    return StatementBuilder::select(_database->kittens(), std::nullopt, kOrder);
}

SqlStatement SqlKittenRepository::upsertStatement(const Kitten& kitten) const
{
    const KittensCompanion row = _toRow(kitten);
    // The row has to outlive the builder call because the callback reads it by reference; passing
    // a temporary's text later would read a destroyed object.
    return StatementBuilder::upsert(_database->kittens(), row.toColumns(), [&row] { return row.toString(); });
}

SqlStatement SqlKittenRepository::removeStatement(const QString& id) const
{
    return StatementBuilder::remove(_database->kittens(), ColumnEquals{QStringLiteral("id"), id});
}

SqlStatement SqlKittenRepository::clearAllStatement() const
{
    return StatementBuilder::remove(_database->kittens(), std::nullopt);
}

// Calls the reader with a finished result, so the rows are mapped on the calling thread, without a
// session or blocks. The records keep the order of the result.
QList<Kitten> SqlKittenRepository::recordsOf(const SqlResult& result)
{
    return recordListReader<KittensTable, Kitten>(&_toDomain)(result);
}

// The mirror of _toDomain: each column set here is read back there. The weight history changes its
// name on the way, from weightHistory to weightHistoryJson, so a search for one name finds only
// half of the mapping.
KittensCompanion SqlKittenRepository::_toRow(const Kitten& kitten)
{
    KittensCompanion row = KittensCompanion::insert(kitten.id, kitten.litterId, kitten.identifier, kitten.sex, kitten.placementStatus, kitten.createdAt, kitten.updatedAt);
    row.color = kitten.color;
    row.markings = kitten.markings;
    row.birthWeightKg = kitten.birthWeightKg;
    row.weightHistoryJson = kitten.weightHistory;
    row.microchipNumber = kitten.microchipNumber;
    row.registrationNumber = kitten.registrationNumber;
    row.buyerName = kitten.buyerName;
    row.buyerContact = kitten.buyerContact;
    row.contractDocumentPath = kitten.contractDocumentPath;
    row.buyerId = kitten.buyerId;
    row.notes = kitten.notes;
    return row;
}

Kitten SqlKittenRepository::_toDomain(const KittenRow& row)
{
    Kitten record;
    record.id = row.id;
    record.litterId = row.litterId;
    record.identifier = row.identifier;
    record.sex = row.sex;
    record.color = row.color;
    record.markings = row.markings;
    record.birthWeightKg = row.birthWeightKg;
    record.weightHistory = row.weightHistoryJson;
    record.microchipNumber = row.microchipNumber;
    record.registrationNumber = row.registrationNumber;
    record.placementStatus = row.placementStatus;
    record.buyerName = row.buyerName;
    record.buyerContact = row.buyerContact;
    record.contractDocumentPath = row.contractDocumentPath;
    record.buyerId = row.buyerId;
    record.notes = row.notes;
    record.createdAt = row.createdAt;
    record.updatedAt = row.updatedAt;
    return record;
}
