#pragma once

#include "repositories/payment_repository.h"
#include "services/database/app_database.h"
#include "services/database/sql_statement.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// PaymentRepository over the table "payments".
class SqlPaymentRepository : public PaymentRepository {
public:
    explicit SqlPaymentRepository(std::shared_ptr<AppDatabase> database);

    Observable<QList<Payment>> watchAll() override;
    Observable<QList<Payment>> watchForBuyer(const QString& buyerId) override;
    QFuture<void> upsert(const Payment& payment) override;
    QFuture<void> clearAll() override;

    // The statements of these operations, for jobs that run several statements in one
    // transaction (AppDatabase::transaction). upsertStatement throws StorageError when
    // the record cannot be written.
    SqlStatement selectAllStatement() const;
    SqlStatement upsertStatement(const Payment& payment) const;
    SqlStatement clearAllStatement() const;
    // The records of a result of selectAllStatement (or of any select of this table).
    static QList<Payment> recordsOf(const SqlResult& result);
    // The database the statements run on.
    const std::shared_ptr<AppDatabase>& database() const { return _database; }

private:
    static PaymentsCompanion _toRow(const Payment& payment);
    static Payment _toDomain(const PaymentRow& row);

    std::shared_ptr<AppDatabase> _database;
};
