#pragma once

#include "domain/models/field_change.h"
#include "domain/models/temperament_rating.h"

#include <QString>

#include <optional>

struct TemperamentObservationChanges;

// The assessment of one temperament axis.
struct TemperamentObservation {
    TemperamentRating rating = TemperamentRating::notObserved;
    std::optional<QString> notes = {};

    // Fields not given keep their value; notes given as std::nullopt are cleared.
    TemperamentObservation copyWith(const TemperamentObservationChanges& changes) const;
};

struct TemperamentObservationChanges {
    std::optional<TemperamentRating> rating = {};
    FieldChange<QString> notes = {};
};

inline TemperamentObservation TemperamentObservation::copyWith(const TemperamentObservationChanges& changes) const
{
    return TemperamentObservation{
        .rating = changes.rating.value_or(rating),
        .notes = changes.notes.applyTo(notes),
    };
}
