#pragma once

#include "domain/models/payment.h"
#include "repositories/observable.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

// Payments, newest first. Payments are not deleted one by one.
// Observables deliver the current result first and a new one after every change;
// one-shot results complete once or fail with the storage error.
class PaymentRepository {
public:
    virtual ~PaymentRepository() = default;

    virtual Observable<QList<Payment>> watchAll() = 0;
    // The payments whose buyerId is the given id, in the order of watchAll.
    virtual Observable<QList<Payment>> watchForBuyer(const QString& buyerId) = 0;
    // Stores the record under its id, replacing a stored record with the same id.
    virtual QFuture<void> upsert(const Payment& payment) = 0;
    virtual QFuture<void> clearAll() = 0;
};
