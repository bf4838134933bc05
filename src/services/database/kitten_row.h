/*
 * Plain value type for a kitten as stored; a field that may be NULL in its column is a
 * std::optional, and the others always hold a value.
 */
#pragma once

#include "domain/models/kitten_placement_status.h"
#include "domain/models/sex.h"
#include "domain/models/weight_entry.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// One stored row of "kittens", its fields in column order.
struct KittenRow {
    QString id = {};
    QString litterId = {};
    QString identifier = {};
    Sex sex = {};
    std::optional<QString> color = {};
    std::optional<QString> markings = {};
    std::optional<double> birthWeightKg = {};
    // A list rather than an optional: having no weights is the empty list, matching the column's
    // default of '[]'.
    QList<WeightEntry> weightHistoryJson = {};
    std::optional<QString> microchipNumber = {};
    std::optional<QString> registrationNumber = {};
    KittenPlacementStatus placementStatus = {};
    std::optional<QString> buyerName = {};
    std::optional<QString> buyerContact = {};
    std::optional<QString> contractDocumentPath = {};
    // Must be able to hold none, because deleting the buyer sets this column to NULL.
    std::optional<QString> buyerId = {};
    std::optional<QString> notes = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};

    bool operator==(const KittenRow& other) const;
    // The fields by name; date-times as milliseconds since the epoch, JSON columns decoded.
    nlohmann::ordered_json toJson() const;
    QString toString() const;
};

// Together with operator== this lets a row be a key in QHash or QSet.
size_t qHash(const KittenRow& row, size_t seed = 0);
