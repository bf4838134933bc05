#pragma once

#include "domain/models/litter.h"
#include "repositories/observable.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

// Litters, newest kittening first.
// Observables deliver the current result first and a new one after every change;
// one-shot results complete once or fail with the storage error.
class LitterRepository {
public:
    virtual ~LitterRepository() = default;

    virtual Observable<QList<Litter>> watchAll() = 0;
    virtual Observable<std::optional<Litter>> watchById(const QString& id) = 0;
    virtual QFuture<std::optional<Litter>> getById(const QString& id) = 0;
    // Stores the record under its id, replacing a stored record with the same id.
    virtual QFuture<void> upsert(const Litter& litter) = 0;
    // Removes the record with that id; an unknown id changes nothing.
    virtual QFuture<void> remove(const QString& id) = 0;
    virtual QFuture<void> clearAll() = 0;
};
