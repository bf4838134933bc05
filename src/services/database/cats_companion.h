#pragma once

#include "domain/models/blood_type.h"
#include "domain/models/sex.h"
#include "domain/models/temperament_profile.h"
#include "domain/models/weight_entry.h"
#include "domain/models/welfare_review_profile.h"
#include "services/database/companion_value.h"
#include "services/database/table_info.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// An insert or update of "cats": each entry absent (left out) or present.
struct CatsCompanion {
    Value<QString> id;
    Value<QString> registeredName;
    Value<std::optional<QString>> callName;
    Value<std::optional<QString>> breedId;
    Value<std::optional<QString>> variety;
    Value<Sex> sex;
    Value<std::optional<QDateTime>> dateOfBirth;
    Value<std::optional<QString>> color;
    Value<std::optional<QString>> coatType;
    Value<std::optional<QString>> coatLength;
    Value<std::optional<QString>> markings;
    Value<std::optional<QString>> registrationOrganization;
    Value<std::optional<QString>> registrationNumber;
    Value<std::optional<QString>> microchipNumber;
    Value<std::optional<QString>> tattoo;
    Value<std::optional<QString>> dnaProfileNumber;
    Value<std::optional<QString>> breederName;
    Value<std::optional<QString>> ownerName;
    Value<std::optional<QString>> country;
    Value<std::optional<QString>> location;
    Value<std::optional<QString>> titles;
    Value<std::optional<QString>> photoPath;
    Value<QStringList> additionalPhotoPathsJson;
    Value<std::optional<double>> heightCm;
    Value<std::optional<qint64>> bodyConditionScore;
    Value<BloodType> bloodType;
    Value<QList<WeightEntry>> weightHistoryJson;
    Value<TemperamentProfile> temperamentJson;
    Value<WelfareReviewProfile> welfareReviewJson;
    Value<std::optional<QString>> sireId;
    Value<std::optional<QString>> damId;
    Value<bool> isRetired;
    Value<std::optional<QString>> notes;
    Value<bool> isFavorite;
    Value<QDateTime> createdAt;
    Value<QDateTime> updatedAt;

    // The entries an insert must give, as plain values; every other entry absent.
    static CatsCompanion insert(QString id, QString registeredName, Sex sex, QDateTime createdAt, QDateTime updatedAt);

    // The present entries in column order, as they are bound. Throws StorageError when
    // a value has no stored form.
    ColumnValues toColumns() const;
    QString toString() const;
};
