#pragma once

#include "domain/models/payment_category.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// One stored row of "payments", its fields in column order.
struct PaymentRow {
    QString id = {};
    std::optional<QString> buyerId = {};
    std::optional<QString> kittenId = {};
    PaymentCategory category = {};
    double amount = 0.0;
    QDateTime date = {};
    std::optional<QString> notes = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};

    bool operator==(const PaymentRow& other) const;
    // The fields by name; date-times as milliseconds since the epoch, JSON columns decoded.
    nlohmann::ordered_json toJson() const;
    QString toString() const;
};

size_t qHash(const PaymentRow& row, size_t seed = 0);
