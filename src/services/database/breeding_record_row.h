/*
 * Holds one mating and what came of it, from the two parents to the birth counts, as typed values
 * whose later stages are optional.
 */
#pragma once

#include "domain/models/mating_method.h"
#include "domain/models/pregnancy_confirmation_method.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// One stored row of "breeding_records", its fields in column order.
struct BreedingRecordRow {
    QString id = {};
    // Together with damId, holds the id of a row in "cats"; the table declares both as references.
    QString sireId = {};
    QString damId = {};
    QDateTime matingDate = {};
    MatingMethod matingMethod = {};
    std::optional<QString> progesteroneNotes = {};
    // Starts as false, in line with the column default of 0. Nothing in this struct ties it to
    // pregnancyConfirmedDate, so code that changes one must see to the other.
    bool pregnancyConfirmed = false;
    std::optional<QDateTime> pregnancyConfirmedDate = {};
    PregnancyConfirmationMethod pregnancyConfirmationMethod = {};
    std::optional<QDateTime> estimatedDueDate = {};
    std::optional<QDateTime> kitteningDate = {};
    // Empty means no count is recorded, while 0 is a recorded count of none.
    std::optional<qint64> liveBirths = {};
    std::optional<qint64> stillbirths = {};
    std::optional<QString> kitteningComplicationsNotes = {};
    std::optional<QString> generalNotes = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};

    bool operator==(const BreedingRecordRow& other) const;
    // The fields by name; date-times as milliseconds since the epoch, JSON columns decoded.
    nlohmann::ordered_json toJson() const;
    QString toString() const;
};

size_t qHash(const BreedingRecordRow& row, size_t seed = 0);
