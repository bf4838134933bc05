#pragma once

#include "domain/models/kitten.h"
#include "repositories/observable.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

// Kittens ordered by identifier.
// Observables deliver the current result first and a new one after every change;
// one-shot results complete once or fail with the storage error.
class KittenRepository {
public:
    virtual ~KittenRepository() = default;

    virtual Observable<QList<Kitten>> watchAll() = 0;
    // The records whose litterId is the given id, in the order of watchAll.
    virtual Observable<QList<Kitten>> watchForLitter(const QString& litterId) = 0;
    // Stores the record under its id, replacing a stored record with the same id.
    virtual QFuture<void> upsert(const Kitten& kitten) = 0;
    // Removes the record with that id; an unknown id changes nothing.
    virtual QFuture<void> remove(const QString& id) = 0;
    virtual QFuture<void> clearAll() = 0;
};
