/*
 * Holds one cat as plain values, with an optional for each column that may be NULL. The members
 * and qHash are thin calls into CatsTable, whose column list must name the same fields.
 */
#pragma once

#include "domain/models/blood_type.h"
#include "domain/models/sex.h"
#include "domain/models/temperament_profile.h"
#include "domain/models/weight_entry.h"
#include "domain/models/welfare_review_profile.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

// One stored row of "cats", its fields in column order.
struct CatRow {
    QString id = {};
    QString registeredName = {};
    std::optional<QString> callName = {};
    // The only link the table declares as a foreign key, to breeds (id).
    std::optional<QString> breedId = {};
    std::optional<QString> variety = {};
    // Empty braces give the enumerator with value 0, so a fresh row has a defined sex.
    Sex sex = {};
    std::optional<QDateTime> dateOfBirth = {};
    std::optional<QString> color = {};
    std::optional<QString> coatType = {};
    std::optional<QString> coatLength = {};
    std::optional<QString> markings = {};
    std::optional<QString> registrationOrganization = {};
    std::optional<QString> registrationNumber = {};
    std::optional<QString> microchipNumber = {};
    std::optional<QString> tattoo = {};
    std::optional<QString> dnaProfileNumber = {};
    std::optional<QString> breederName = {};
    std::optional<QString> ownerName = {};
    std::optional<QString> country = {};
    std::optional<QString> location = {};
    std::optional<QString> titles = {};
    std::optional<QString> photoPath = {};
    // Held decoded; the column stores the list as JSON text.
    QStringList additionalPhotoPathsJson = {};
    std::optional<double> heightCm = {};
    // 64-bit because the integer codec is written for qint64.
    std::optional<qint64> bodyConditionScore = {};
    BloodType bloodType = {};
    QList<WeightEntry> weightHistoryJson = {};
    TemperamentProfile temperamentJson = {};
    WelfareReviewProfile welfareReviewJson = {};
    // Plain ids: neither parent column carries a REFERENCES constraint.
    std::optional<QString> sireId = {};
    std::optional<QString> damId = {};
    bool isRetired = false;
    std::optional<QString> notes = {};
    bool isFavorite = false;
    // Stored in whole seconds, so milliseconds set here are lost on a write.
    QDateTime createdAt = {};
    QDateTime updatedAt = {};

    bool operator==(const CatRow& other) const;
    // The fields by name; date-times as milliseconds since the epoch, JSON columns decoded.
    nlohmann::ordered_json toJson() const;
    QString toString() const;
};

size_t qHash(const CatRow& row, size_t seed = 0);
