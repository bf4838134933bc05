#pragma once

#include "domain/models/expense_category.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// One stored row of "expenses", its fields in column order.
struct ExpenseRow {
    QString id = {};
    ExpenseCategory category = {};
    double amount = 0.0;
    QDateTime date = {};
    std::optional<QString> litterId = {};
    std::optional<QString> catId = {};
    std::optional<QString> notes = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};

    bool operator==(const ExpenseRow& other) const;
    // The fields by name; date-times as milliseconds since the epoch, JSON columns decoded.
    nlohmann::ordered_json toJson() const;
    QString toString() const;
};

size_t qHash(const ExpenseRow& row, size_t seed = 0);
