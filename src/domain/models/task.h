#pragma once

#include "domain/models/field_change.h"
#include "domain/models/task_category.h"

#include <QDateTime>
#include <QString>

#include <optional>

struct TaskChanges;

// A to-do item with an optional due date.
struct Task {
    QString id = {};
    QString title = {};
    std::optional<QString> notes = {};
    TaskCategory category = TaskCategory::general;
    std::optional<QDateTime> dueDate = {};
    bool isCompleted = false;
    // When the task was last marked done.
    std::optional<QDateTime> completedAt = {};
    std::optional<QString> catId = {};
    std::optional<QString> litterId = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};

    // Open, with a due date before 00:00 local time of now's calendar day.
    bool isOverdue(const QDateTime& now = QDateTime::currentDateTime()) const;

    // A copy with isCompleted and updatedAt replaced, and completedAt when given
    // (std::nullopt clears it); every other field stays.
    Task copyWith(const TaskChanges& changes) const;
};

struct TaskChanges {
    FieldChange<QDateTime> completedAt = {};
    bool isCompleted = false;    // always given
    QDateTime updatedAt = {};    // always given
};
