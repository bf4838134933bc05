#pragma once

#include "domain/models/health_attachment.h"
#include "domain/models/health_record_type.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// One stored row of "health_records", its fields in column order.
struct HealthRecordRow {
    QString id = {};
    QString catId = {};
    HealthRecordType type = {};
    QDateTime date = {};
    std::optional<QString> veterinarian = {};
    std::optional<QString> reason = {};
    std::optional<QString> diagnosis = {};
    std::optional<QString> treatment = {};
    std::optional<QString> medication = {};
    std::optional<QString> dosage = {};
    std::optional<qint64> durationDays = {};
    std::optional<double> weightKg = {};
    std::optional<QString> notes = {};
    QList<HealthAttachment> attachmentsJson = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};

    bool operator==(const HealthRecordRow& other) const;
    // The fields by name; date-times as milliseconds since the epoch, JSON columns decoded.
    nlohmann::ordered_json toJson() const;
    QString toString() const;
};

size_t qHash(const HealthRecordRow& row, size_t seed = 0);
