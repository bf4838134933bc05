/*
 * Keeps contracts in the table contracts, turning each Contract into a row through _toRow and back
 * through _toDomain. The public writes take their SQL from the matching statement methods and run
 * it on the shared AppDatabase, so a statement used in a larger transaction is the same as one run
 * alone. Reading is done as a watched list of all contracts; there is no lookup by id here.
 */
#include "services/database/sql_contract_repository.h"

#include "services/database/sql_record_readers.h"
#include "services/database/statement_builder.h"

namespace {

const QList<OrderTerm> kOrder = {{QStringLiteral("date"), true}};

} // namespace

SqlContractRepository::SqlContractRepository(std::shared_ptr<AppDatabase> database) : _database(std::move(database))
{
}

Observable<QList<Contract>> SqlContractRepository::watchAll()
{
    return _database->watch<QList<Contract>>(selectAllStatement(), {QStringLiteral("contracts")},
                                          recordListReader<ContractsTable, Contract>(&_toDomain));
}

QFuture<void> SqlContractRepository::upsert(const Contract& contract)
{
    SqlStatement statement;
    try {
        statement = upsertStatement(contract);
    } catch (...) {
        // A contract that cannot be turned into a statement never reaches execute; the caller gets
        // the exception through the returned future.
        return _database->failure<void>(std::current_exception());
    }
    return _database->execute(std::move(statement));
}

QFuture<void> SqlContractRepository::remove(const QString& id)
{
    return _database->execute(removeStatement(id));
}

QFuture<void> SqlContractRepository::clearAll()
{
    return _database->execute(clearAllStatement());
}

SqlStatement SqlContractRepository::selectAllStatement() const
{
    return StatementBuilder::select(_database->contracts(), std::nullopt, kOrder);
}

SqlStatement SqlContractRepository::upsertStatement(const Contract& contract) const
{
    const ContractsCompanion row = _toRow(contract);
    // row must live until upsert returns, because the lambda that describes it holds only a
    // reference.
    return StatementBuilder::upsert(_database->contracts(), row.toColumns(), [&row] { return row.toString(); });
}

SqlStatement SqlContractRepository::removeStatement(const QString& id) const
{
    return StatementBuilder::remove(_database->contracts(), ColumnEquals{QStringLiteral("id"), id});
}

SqlStatement SqlContractRepository::clearAllStatement() const
{
    // Without a condition the delete applies to all contracts, unlike removeStatement, which names
    // one id.
    return StatementBuilder::remove(_database->contracts(), std::nullopt);
}

QList<Contract> SqlContractRepository::recordsOf(const SqlResult& result)
{
    return recordListReader<ContractsTable, Contract>(&_toDomain)(result);
}

ContractsCompanion SqlContractRepository::_toRow(const Contract& contract)
{
    // These five values are passed by position, so their order must match the parameters of
    // insert.
    ContractsCompanion row = ContractsCompanion::insert(contract.id, contract.type, contract.date, contract.createdAt, contract.updatedAt);
    // Removing a buyer also clears this reference in the table, through removeStatements of
    // SqlBuyerRepository, so a stored contract can lose its buyer without an upsert here.
    row.buyerId = contract.buyerId;
    row.kittenId = contract.kittenId;
    row.isSigned = contract.isSigned;
    row.purchasePrice = contract.purchasePrice;
    row.notes = contract.notes;
    return row;
}

Contract SqlContractRepository::_toDomain(const ContractRow& row)
{
    // Reads back the ten fields that _toRow writes; a field missing on either side would not
    // survive a save and a load.
    Contract record;
    record.id = row.id;
    record.type = row.type;
    record.date = row.date;
    record.buyerId = row.buyerId;
    record.kittenId = row.kittenId;
    record.isSigned = row.isSigned;
    record.purchasePrice = row.purchasePrice;
    record.notes = row.notes;
    record.createdAt = row.createdAt;
    record.updatedAt = row.updatedAt;
    return record;
}
