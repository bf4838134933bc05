#pragma once

#include "domain/models/cat.h"
#include "repositories/observable.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

// Cats ordered by registered name.
// Observables deliver the current result first and a new one after every change;
// one-shot results complete once or fail with the storage error.
class CatRepository {
public:
    virtual ~CatRepository() = default;

    virtual Observable<QList<Cat>> watchAll() = 0;
    virtual Observable<std::optional<Cat>> watchById(const QString& id) = 0;
    virtual QFuture<std::optional<Cat>> getById(const QString& id) = 0;
    // Stores the record under its id, replacing a stored record with the same id.
    virtual QFuture<void> upsert(const Cat& cat) = 0;
    // Removes the record with that id; an unknown id changes nothing.
    virtual QFuture<void> remove(const QString& id) = 0;
    virtual QFuture<void> clearAll() = 0;
};
