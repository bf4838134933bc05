#pragma once

#include "domain/models/contract_type.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// One stored row of "contracts", its fields in column order.
struct ContractRow {
    QString id = {};
    ContractType type = {};
    QDateTime date = {};
    std::optional<QString> buyerId = {};
    std::optional<QString> kittenId = {};
    bool isSigned = false;
    std::optional<double> purchasePrice = {};
    std::optional<QString> notes = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};

    bool operator==(const ContractRow& other) const;
    // The fields by name; date-times as milliseconds since the epoch, JSON columns decoded.
    nlohmann::ordered_json toJson() const;
    QString toString() const;
};

size_t qHash(const ContractRow& row, size_t seed = 0);
