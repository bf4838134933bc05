#pragma once

#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// One stored row of "buyers", its fields in column order.
struct BuyerRow {
    QString id = {};
    QString name = {};
    std::optional<QString> email = {};
    std::optional<QString> phone = {};
    std::optional<QString> address = {};
    std::optional<QString> notes = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};

    bool operator==(const BuyerRow& other) const;
    // The fields by name; date-times as milliseconds since the epoch, JSON columns decoded.
    nlohmann::ordered_json toJson() const;
    QString toString() const;
};

size_t qHash(const BuyerRow& row, size_t seed = 0);
