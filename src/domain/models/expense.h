#pragma once

#include "domain/models/expense_category.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Money spent, optionally charged to a litter or a cat.
struct Expense {
    QString id = {};
    ExpenseCategory category = ExpenseCategory::other;
    double amount = 0.0;
    QDateTime date = {};
    std::optional<QString> litterId = {};
    std::optional<QString> catId = {};
    std::optional<QString> notes = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};
};
