/*
 * Keeps buyers in their table and maps them to and from domain records with _toRow and _toDomain.
 * Most operations run one statement on the shared AppDatabase, but removing a buyer is a
 * transaction, because kittens, payments and contracts can refer to the buyer. removeStatements
 * exposes that whole sequence, so a larger transaction can include it.
 */
#include "services/database/sql_buyer_repository.h"

#include "services/database/sql_record_readers.h"
#include "services/database/statement_builder.h"

namespace {

// False means ascending, so buyers are listed by name from the start of the alphabet.
const QList<OrderTerm> kOrder = {{QStringLiteral("name"), false}};

} // namespace

SqlBuyerRepository::SqlBuyerRepository(std::shared_ptr<AppDatabase> database) : _database(std::move(database))
{
}

Observable<QList<Buyer>> SqlBuyerRepository::watchAll()
{
    return _database->watch<QList<Buyer>>(selectAllStatement(), {QStringLiteral("buyers")},
                                          recordListReader<BuyersTable, Buyer>(&_toDomain));
}

// Gives an optional because the id may have no row, for instance once the buyer has been removed.
Observable<std::optional<Buyer>> SqlBuyerRepository::watchById(const QString& id)
{
    return _database->watch<std::optional<Buyer>>(
        StatementBuilder::select(_database->buyers(), ColumnEquals{QStringLiteral("id"), id}, {}),
        {QStringLiteral("buyers")}, singleRecordReader<BuyersTable, Buyer>(&_toDomain));
}

// A failure to build the statement is returned in the future, the same way as a failure to run it.
QFuture<void> SqlBuyerRepository::upsert(const Buyer& buyer)
{
    SqlStatement statement;
    try {
        statement = upsertStatement(buyer);
    } catch (...) {
        return _database->failure<void>(std::current_exception());
    }
    return _database->execute(std::move(statement));
}

// Run as a transaction so that the links are not cleared without the buyer being removed, or the
// other way round.
QFuture<void> SqlBuyerRepository::remove(const QString& id)
{
    return _database->transaction(removeStatements(id));
}

QFuture<void> SqlBuyerRepository::clearAll()
{
    return _database->execute(clearAllStatement());
}

SqlStatement SqlBuyerRepository::selectAllStatement() const
{
    return StatementBuilder::select(_database->buyers(), std::nullopt, kOrder);
}

SqlStatement SqlBuyerRepository::upsertStatement(const Buyer& buyer) const
{
    const BuyersCompanion row = _toRow(buyer);
    // The callback reads the local row, so it is valid only during this call.
    return StatementBuilder::upsert(_database->buyers(), row.toColumns(), [&row] { return row.toString(); });
}

QList<SqlStatement> SqlBuyerRepository::removeStatements(const QString& id) const
{
    // The schema declares these references ON DELETE SET NULL, but foreign keys are not
    // enforced: the links are cleared here.
    const ColumnEquals linked{QStringLiteral("buyer_id"), id};
    // The links are cleared first and the buyer goes last, so no step leaves a row pointing at a
    // buyer already gone. A further table with a buyer_id needs its own line here.
    return {
        StatementBuilder::clearReferences(_database->kittens(), linked),
        StatementBuilder::clearReferences(_database->payments(), linked),
        StatementBuilder::clearReferences(_database->contracts(), linked),
        StatementBuilder::remove(_database->buyers(), ColumnEquals{QStringLiteral("id"), id}),
    };
}

SqlStatement SqlBuyerRepository::clearAllStatement() const
{
    return StatementBuilder::remove(_database->buyers(), std::nullopt);
}

QList<Buyer> SqlBuyerRepository::recordsOf(const SqlResult& result)
{
    return recordListReader<BuyersTable, Buyer>(&_toDomain)(result);
}

BuyersCompanion SqlBuyerRepository::_toRow(const Buyer& buyer)
{
    // Only the id, the name and the two times are needed to make a row; the contact fields and
    // notes are filled in afterwards.
    BuyersCompanion row = BuyersCompanion::insert(buyer.id, buyer.name, buyer.createdAt, buyer.updatedAt);
    row.email = buyer.email;
    row.phone = buyer.phone;
    row.address = buyer.address;
    row.notes = buyer.notes;
    return row;
}

// The reverse of _toRow, field by field; a field missing on either side would not survive being
// saved and read again.
Buyer SqlBuyerRepository::_toDomain(const BuyerRow& row)
{
    Buyer record;
    record.id = row.id;
    record.name = row.name;
    record.email = row.email;
    record.phone = row.phone;
    record.address = row.address;
    record.notes = row.notes;
    record.createdAt = row.createdAt;
    record.updatedAt = row.updatedAt;
    return record;
}
