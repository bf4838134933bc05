#pragma once

#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// One stored row of "litters", its fields in column order.
struct LitterRow {
    QString id = {};
    QString damId = {};
    QString sireId = {};
    std::optional<QString> breedingRecordId = {};
    QDateTime kitteningDate = {};
    std::optional<QString> breedId = {};
    std::optional<QString> notes = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};

    bool operator==(const LitterRow& other) const;
    // The fields by name; date-times as milliseconds since the epoch, JSON columns decoded.
    nlohmann::ordered_json toJson() const;
    QString toString() const;
};

size_t qHash(const LitterRow& row, size_t seed = 0);
