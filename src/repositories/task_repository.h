#pragma once

#include "domain/models/task.h"
#include "repositories/observable.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

// Tasks: open before completed, each group by due date with undated tasks first.
// Observables deliver the current result first and a new one after every change;
// one-shot results complete once or fail with the storage error.
class TaskRepository {
public:
    virtual ~TaskRepository() = default;

    virtual Observable<QList<Task>> watchAll() = 0;
    virtual QFuture<std::optional<Task>> getById(const QString& id) = 0;
    // Stores the record under its id, replacing a stored record with the same id.
    virtual QFuture<void> upsert(const Task& task) = 0;
    // Removes the record with that id; an unknown id changes nothing.
    virtual QFuture<void> remove(const QString& id) = 0;
    virtual QFuture<void> clearAll() = 0;
};
