#pragma once

#include "domain/models/breed.h"
#include "repositories/observable.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

// The built-in breed catalogue, ordered by name; written only by the seeding.
// Observables deliver the current result first and a new one after every change;
// one-shot results complete once or fail with the storage error.
class BreedRepository {
public:
    virtual ~BreedRepository() = default;

    virtual Observable<QList<Breed>> watchAll() = 0;
    virtual QFuture<std::optional<Breed>> getById(const QString& id) = 0;
    // Breeds whose stored name matches the trimmed, lower-cased query; all for a blank one.
    virtual QFuture<QList<Breed>> search(const QString& query) = 0;
    // Stores the record under its id, replacing a stored record with the same id.
    virtual QFuture<void> upsert(const Breed& breed) = 0;
};
