#pragma once

#include "domain/models/kitten_placement_status.h"
#include "domain/models/sex.h"
#include "domain/models/weight_entry.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One kitten of a litter, with its weights and its placement.
struct Kitten {
    QString id = {};
    QString litterId = {};
    QString identifier = {};
    Sex sex = Sex::male;
    std::optional<QString> color = {};
    std::optional<QString> markings = {};
    std::optional<double> birthWeightKg = {};
    QList<WeightEntry> weightHistory = {};
    std::optional<QString> microchipNumber = {};
    std::optional<QString> registrationNumber = {};
    KittenPlacementStatus placementStatus = KittenPlacementStatus::available;
    // Free-text buyer details; kept alongside buyerId when both are set.
    std::optional<QString> buyerName = {};
    std::optional<QString> buyerContact = {};
    std::optional<QString> contractDocumentPath = {};
    std::optional<QString> buyerId = {};
    std::optional<QString> notes = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};
};
