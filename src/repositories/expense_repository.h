#pragma once

#include "domain/models/expense.h"
#include "repositories/observable.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

// Expenses, newest first.
// Observables deliver the current result first and a new one after every change;
// one-shot results complete once or fail with the storage error.
class ExpenseRepository {
public:
    virtual ~ExpenseRepository() = default;

    virtual Observable<QList<Expense>> watchAll() = 0;
    // The records whose litterId is the given id, in the order of watchAll.
    virtual Observable<QList<Expense>> watchForLitter(const QString& litterId) = 0;
    // Stores the record under its id, replacing a stored record with the same id.
    virtual QFuture<void> upsert(const Expense& expense) = 0;
    // Removes the record with that id; an unknown id changes nothing.
    virtual QFuture<void> remove(const QString& id) = 0;
    virtual QFuture<void> clearAll() = 0;
};
