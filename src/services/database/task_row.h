#pragma once

#include "domain/models/task_category.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// One stored row of "tasks", its fields in column order.
struct TaskRow {
    QString id = {};
    QString title = {};
    std::optional<QString> notes = {};
    TaskCategory category = {};
    std::optional<QDateTime> dueDate = {};
    bool isCompleted = false;
    std::optional<QDateTime> completedAt = {};
    std::optional<QString> catId = {};
    std::optional<QString> litterId = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};

    bool operator==(const TaskRow& other) const;
    // The fields by name; date-times as milliseconds since the epoch, JSON columns decoded.
    nlohmann::ordered_json toJson() const;
    QString toString() const;
};

size_t qHash(const TaskRow& row, size_t seed = 0);
