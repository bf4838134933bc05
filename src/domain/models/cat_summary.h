#pragma once

#include "domain/models/cat.h"
#include "domain/models/sex.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// What lists and pickers show of a cat: a part of its record, read without the rest
// (the weights, reviews, identification and notes stay in the store).
struct CatSummary {
    QString id = {};
    QString registeredName = {};
    std::optional<QString> callName = {};
    Sex sex = Sex::male;
    std::optional<QDateTime> dateOfBirth = {};
    std::optional<QString> photoPath = {};
    bool isRetired = false;
    bool isFavorite = false;

    static CatSummary of(const Cat& cat);

    // As Cat::ageInYears.
    std::optional<int> ageInYears(const QDate& today = QDate::currentDate()) const
    {
        return ageInYearsOn(dateOfBirth, today);
    }

    bool operator==(const CatSummary&) const = default;
};
