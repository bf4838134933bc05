/*
 * Holds one breed as typed values, with the operations that compare, print and hash it. Optional
 * fields tell a missing value from a real one, and list fields are plain lists that can be empty
 * but not missing. Equality and hash both come from BreedsTable and have to agree on which fields
 * count.
 */
#pragma once

#include "domain/models/breed_kind.h"
#include "domain/models/localized_text.h"
#include "domain/models/recommended_health_test.h"
#include "domain/models/registry_recognition.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

// One stored row of "breeds", its fields in column order.
struct BreedRow {
    QString id = {};
    LocalizedText name = {};
    BreedKind kind = {};
    // The Json suffix tells how the column is stored; the member holds the decoded list.
    QStringList alternateNamesJson = {};
    std::optional<LocalizedText> countryOfOrigin = {};
    RegistryRecognition recognitionJson = {};
    std::optional<LocalizedText> breedGroup = {};
    std::optional<LocalizedText> originalPurpose = {};
    std::optional<LocalizedText> currentPurpose = {};
    // Empty means no value, which is not the same as 0.0; test it before doing arithmetic on the
    // range.
    std::optional<double> weightMinKg = {};
    std::optional<double> weightMaxKg = {};
    std::optional<double> heightMinCm = {};
    std::optional<double> heightMaxCm = {};
    std::optional<qint64> lifespanMinYears = {};
    std::optional<qint64> lifespanMaxYears = {};
    std::optional<LocalizedText> coatDescription = {};
    std::optional<LocalizedText> groomingNeeds = {};
    std::optional<LocalizedText> exerciseNeeds = {};
    std::optional<LocalizedText> temperamentSummary = {};
    std::optional<LocalizedText> trainingNotes = {};
    std::optional<LocalizedText> commonHealthConcernsSummary = {};
    QList<RecommendedHealthTest> recommendedHealthTestsJson = {};

    bool operator==(const BreedRow& other) const;
    // The fields by name; date-times as milliseconds since the epoch, JSON columns decoded.
    nlohmann::ordered_json toJson() const;
    QString toString() const;
};

// Qt's hash containers find this overload through the type of their key. Rows that compare equal
// must give the same hash for the same seed.
size_t qHash(const BreedRow& row, size_t seed = 0);
