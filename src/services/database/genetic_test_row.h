#pragma once

#include "domain/models/genetic_inheritance_pattern.h"
#include "domain/models/genetic_result_status.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// One stored row of "genetic_tests", its fields in column order.
struct GeneticTestRow {
    QString id = {};
    QString catId = {};
    QString geneName = {};
    QString diseaseOrTraitName = {};
    std::optional<QString> mutationName = {};
    std::optional<QString> variantName = {};
    GeneticInheritancePattern inheritancePattern = {};
    std::optional<QString> chromosome = {};
    std::optional<QString> laboratory = {};
    std::optional<QDateTime> testDate = {};
    GeneticResultStatus result = {};
    std::optional<QString> genotypeNotation = {};
    std::optional<QString> certificateNumber = {};
    std::optional<QString> source = {};
    std::optional<QString> interpretationNotes = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};

    bool operator==(const GeneticTestRow& other) const;
    // The fields by name; date-times as milliseconds since the epoch, JSON columns decoded.
    nlohmann::ordered_json toJson() const;
    QString toString() const;
};

size_t qHash(const GeneticTestRow& row, size_t seed = 0);
