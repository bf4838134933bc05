/*
 * Records payments in the "payments" table and lists them all or for one buyer. Saving maps a
 * Payment through _toRow to an upsert statement, and listing maps rows back through _toDomain.
 * There is no removal of a single payment here: the only delete built is the one that empties the
 * table.
 */
#include "services/database/sql_payment_repository.h"

#include "services/database/sql_record_readers.h"
#include "services/database/statement_builder.h"

namespace {

// Keeps the full list and a buyer's list sorted by the same term.
const QList<OrderTerm> kOrder = {{QStringLiteral("date"), true}};

} // namespace

SqlPaymentRepository::SqlPaymentRepository(std::shared_ptr<AppDatabase> database) : _database(std::move(database))
{
}

Observable<QList<Payment>> SqlPaymentRepository::watchAll()
{
    return _database->watch<QList<Payment>>(selectAllStatement(), {QStringLiteral("payments")},
                                          recordListReader<PaymentsTable, Payment>(&_toDomain));
}

Observable<QList<Payment>> SqlPaymentRepository::watchForBuyer(const QString& buyerId)
{
    // Compares the buyer_id column with the given id, so payments stored without a buyer appear
    // only in watchAll.
    return _database->watch<QList<Payment>>(
        StatementBuilder::select(_database->payments(), ColumnEquals{QStringLiteral("buyer_id"), buyerId}, kOrder),
        {QStringLiteral("payments")}, recordListReader<PaymentsTable, Payment>(&_toDomain));
}

QFuture<void> SqlPaymentRepository::upsert(const Payment& payment)
{
    SqlStatement statement;
    try {
        // Any exception from mapping or building becomes a failed future, so callers handle one
        // kind of error.
        statement = upsertStatement(payment);
    } catch (...) {
        return _database->failure<void>(std::current_exception());
    }
    return _database->execute(std::move(statement));
}

QFuture<void> SqlPaymentRepository::clearAll()
{
    return _database->execute(clearAllStatement());
}

SqlStatement SqlPaymentRepository::selectAllStatement() const
{
    return StatementBuilder::select(_database->payments(), std::nullopt, kOrder);
}

SqlStatement SqlPaymentRepository::upsertStatement(const Payment& payment) const
{
    const PaymentsCompanion row = _toRow(payment);
    // The reference to row stays valid because row is destroyed only after the builder has
    // returned.
    return StatementBuilder::upsert(_database->payments(), row.toColumns(), [&row] { return row.toString(); });
}

SqlStatement SqlPaymentRepository::clearAllStatement() const
{
    // No filter means that all payments are deleted.
    return StatementBuilder::remove(_database->payments(), std::nullopt);
}

QList<Payment> SqlPaymentRepository::recordsOf(const SqlResult& result)
{
    return recordListReader<PaymentsTable, Payment>(&_toDomain)(result);
}

// Buyer, kitten and notes are assigned separately from the values insert takes. _toDomain must
// read back whatever is set here.
PaymentsCompanion SqlPaymentRepository::_toRow(const Payment& payment)
{
    PaymentsCompanion row = PaymentsCompanion::insert(payment.id, payment.category, payment.amount, payment.date, payment.createdAt, payment.updatedAt);
    row.buyerId = payment.buyerId;
    row.kittenId = payment.kittenId;
    row.notes = payment.notes;
    return row;
}

Payment SqlPaymentRepository::_toDomain(const PaymentRow& row)
{
    Payment record;
    record.id = row.id;
    record.buyerId = row.buyerId;
    record.kittenId = row.kittenId;
    record.category = row.category;
    record.amount = row.amount;
    record.date = row.date;
    record.notes = row.notes;
    record.createdAt = row.createdAt;
    record.updatedAt = row.updatedAt;
    return record;
}
