#pragma once

#include "domain/models/breeding_record.h"
#include "repositories/observable.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

// Breeding records, newest mating first.
// Observables deliver the current result first and a new one after every change;
// one-shot results complete once or fail with the storage error.
class BreedingRecordRepository {
public:
    virtual ~BreedingRecordRepository() = default;

    virtual Observable<QList<BreedingRecord>> watchAll() = 0;
    virtual Observable<std::optional<BreedingRecord>> watchById(const QString& id) = 0;
    virtual QFuture<std::optional<BreedingRecord>> getById(const QString& id) = 0;
    // Stores the record under its id, replacing a stored record with the same id.
    virtual QFuture<void> upsert(const BreedingRecord& record) = 0;
    // Removes the record with that id; an unknown id changes nothing.
    virtual QFuture<void> remove(const QString& id) = 0;
    virtual QFuture<void> clearAll() = 0;
};
