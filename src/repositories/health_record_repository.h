#pragma once

#include "domain/models/health_record.h"
#include "repositories/observable.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

// Health records, newest first.
// Observables deliver the current result first and a new one after every change;
// one-shot results complete once or fail with the storage error.
class HealthRecordRepository {
public:
    virtual ~HealthRecordRepository() = default;

    virtual Observable<QList<HealthRecord>> watchAll() = 0;
    // The records whose catId is the given id, in the order of watchAll.
    virtual Observable<QList<HealthRecord>> watchForCat(const QString& catId) = 0;
    // Stores the record under its id, replacing a stored record with the same id.
    virtual QFuture<void> upsert(const HealthRecord& record) = 0;
    // Removes the record with that id; an unknown id changes nothing.
    virtual QFuture<void> remove(const QString& id) = 0;
    virtual QFuture<void> clearAll() = 0;
};
