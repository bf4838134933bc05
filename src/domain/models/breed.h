/*
 * Holds the descriptive data of one breed as a plain value without behaviour. Every field has a
 * default, so an entry can name just the ones it sets; designated initialisers must follow the
 * declaration order, so moving a field can break entries written that way.
 */
#pragma once

#include "domain/models/breed_kind.h"
#include "domain/models/localized_text.h"
#include "domain/models/recommended_health_test.h"
#include "domain/models/registry_recognition.h"
#include "domain/models/value_range.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// An entry of the built-in breed catalogue; id is a readable slug such as "maine-coon".
struct Breed {
    QString id = {};
    LocalizedText name = {};
    // An entry that names no kind counts as purebred.
    BreedKind kind = BreedKind::purebred;
    QStringList alternateNames = {};
    std::optional<LocalizedText> countryOfOrigin = {};
    RegistryRecognition recognition = {};
    std::optional<LocalizedText> breedGroup = {};
    std::optional<LocalizedText> originalPurpose = {};
    std::optional<LocalizedText> currentPurpose = {};
    // Each range can be absent on its own, which stays distinct from a range of zeros.
    std::optional<ValueRange<double>> weightRangeKg = {};
    std::optional<ValueRange<double>> heightRangeCm = {};
    std::optional<ValueRange<int>> lifespanYears = {};
    std::optional<LocalizedText> coatDescription = {};
    std::optional<LocalizedText> groomingNeeds = {};
    std::optional<LocalizedText> exerciseNeeds = {};
    std::optional<LocalizedText> temperamentSummary = {};
    std::optional<LocalizedText> trainingNotes = {};
    std::optional<LocalizedText> commonHealthConcernsSummary = {};
    QList<RecommendedHealthTest> recommendedHealthTests = {};
};
