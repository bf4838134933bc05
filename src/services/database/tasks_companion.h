#pragma once

#include "domain/models/task_category.h"
#include "services/database/companion_value.h"
#include "services/database/table_info.h"

#include <QDateTime>
#include <QString>
#include <optional>

// An insert or update of "tasks": each entry absent (left out) or present.
struct TasksCompanion {
    Value<QString> id;
    Value<QString> title;
    Value<std::optional<QString>> notes;
    Value<TaskCategory> category;
    Value<std::optional<QDateTime>> dueDate;
    Value<bool> isCompleted;
    Value<std::optional<QDateTime>> completedAt;
    Value<std::optional<QString>> catId;
    Value<std::optional<QString>> litterId;
    Value<QDateTime> createdAt;
    Value<QDateTime> updatedAt;

    // The entries an insert must give, as plain values; every other entry absent.
    static TasksCompanion insert(QString id, QString title, TaskCategory category, QDateTime createdAt, QDateTime updatedAt);

    // The present entries in column order, as they are bound. Throws StorageError when
    // a value has no stored form.
    ColumnValues toColumns() const;
    QString toString() const;
};
