#pragma once

#include "domain/models/cat_document.h"
#include "repositories/observable.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

// Cat documents, newest first.
// Observables deliver the current result first and a new one after every change;
// one-shot results complete once or fail with the storage error.
class DocumentRepository {
public:
    virtual ~DocumentRepository() = default;

    virtual Observable<QList<CatDocument>> watchAll() = 0;
    // Stores the record under its id, replacing a stored record with the same id.
    virtual QFuture<void> upsert(const CatDocument& document) = 0;
    // Removes the record with that id; an unknown id changes nothing.
    virtual QFuture<void> remove(const QString& id) = 0;
    virtual QFuture<void> clearAll() = 0;
};
