#pragma once

#include "domain/models/breed_kind.h"
#include "domain/models/localized_text.h"
#include "domain/models/recommended_health_test.h"
#include "domain/models/registry_recognition.h"
#include "services/database/companion_value.h"
#include "services/database/table_info.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// An insert or update of "breeds": each entry absent (left out) or present.
struct BreedsCompanion {
    Value<QString> id;
    Value<LocalizedText> name;
    Value<BreedKind> kind;
    Value<QStringList> alternateNamesJson;
    Value<std::optional<LocalizedText>> countryOfOrigin;
    Value<RegistryRecognition> recognitionJson;
    Value<std::optional<LocalizedText>> breedGroup;
    Value<std::optional<LocalizedText>> originalPurpose;
    Value<std::optional<LocalizedText>> currentPurpose;
    Value<std::optional<double>> weightMinKg;
    Value<std::optional<double>> weightMaxKg;
    Value<std::optional<double>> heightMinCm;
    Value<std::optional<double>> heightMaxCm;
    Value<std::optional<qint64>> lifespanMinYears;
    Value<std::optional<qint64>> lifespanMaxYears;
    Value<std::optional<LocalizedText>> coatDescription;
    Value<std::optional<LocalizedText>> groomingNeeds;
    Value<std::optional<LocalizedText>> exerciseNeeds;
    Value<std::optional<LocalizedText>> temperamentSummary;
    Value<std::optional<LocalizedText>> trainingNotes;
    Value<std::optional<LocalizedText>> commonHealthConcernsSummary;
    Value<QList<RecommendedHealthTest>> recommendedHealthTestsJson;

    // The entries an insert must give, as plain values; every other entry absent.
    static BreedsCompanion insert(QString id, LocalizedText name, BreedKind kind);

    // The present entries in column order, as they are bound. Throws StorageError when
    // a value has no stored form.
    ColumnValues toColumns() const;
    QString toString() const;
};
