#pragma once

#include "domain/models/buyer.h"
#include "repositories/observable.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

// Buyers ordered by name.
// Observables deliver the current result first and a new one after every change;
// one-shot results complete once or fail with the storage error.
class BuyerRepository {
public:
    virtual ~BuyerRepository() = default;

    virtual Observable<QList<Buyer>> watchAll() = 0;
    virtual Observable<std::optional<Buyer>> watchById(const QString& id) = 0;
    // Stores the record under its id, replacing a stored record with the same id.
    virtual QFuture<void> upsert(const Buyer& buyer) = 0;
    // Removes the record with that id; an unknown id changes nothing.
    virtual QFuture<void> remove(const QString& id) = 0;
    virtual QFuture<void> clearAll() = 0;
};
