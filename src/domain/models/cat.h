#pragma once

#include "domain/models/blood_type.h"
#include "domain/models/field_change.h"
#include "domain/models/sex.h"
#include "domain/models/temperament_profile.h"
#include "domain/models/weight_entry.h"
#include "domain/models/welfare_review_profile.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct CatChanges;

// One cat of the cattery. Fields in the order of the stored columns and the backup file.
struct Cat {
    QString id = {};
    QString registeredName = {};
    std::optional<QString> callName = {};
    std::optional<QString> breedId = {};
    std::optional<QString> variety = {};
    Sex sex = Sex::male;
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
    QStringList additionalPhotoPaths = {};
    std::optional<double> heightCm = {};
    // 1 (severely underweight) to 9 (severely obese).
    std::optional<int> bodyConditionScore = {};
    BloodType bloodType = BloodType::unknown;
    // In the order kept by the cat form; not sorted by date.
    QList<WeightEntry> weightHistory = {};
    TemperamentProfile temperament = {};
    WelfareReviewProfile welfareReview = {};
    std::optional<QString> sireId = {};
    std::optional<QString> damId = {};
    bool isRetired = false;
    std::optional<QString> notes = {};
    bool isFavorite = false;
    QDateTime createdAt = {};
    QDateTime updatedAt = {};

    // A copy with updatedAt replaced and sireId, damId and isFavorite replaced when given;
    // every other field, createdAt included, stays.
    Cat copyWith(const CatChanges& changes) const;

    // The weight of the last entry of weightHistory in list order (not the latest date).
    std::optional<double> currentWeightKg() const;

    // Whole years from dateOfBirth to the given local calendar date; not clamped, so a
    // birth date in the future gives zero or less.
    std::optional<int> ageInYears(const QDate& today = QDate::currentDate()) const;
};

// Whole years from a date of birth to the given local calendar date; none without one.
// Not clamped, so a birth date in the future gives zero or less.
std::optional<int> ageInYearsOn(const std::optional<QDateTime>& dateOfBirth, const QDate& today);

struct CatChanges {
    QDateTime updatedAt = {};          // always given
    FieldChange<QString> sireId = {};  // std::nullopt clears the link
    FieldChange<QString> damId = {};
    std::optional<bool> isFavorite = {};
};
