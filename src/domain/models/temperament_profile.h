#pragma once

#include "domain/models/temperament_axis.h"
#include "domain/models/temperament_observation.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <utility>

// A cat's temperament review: one observation per axis, in axis order, and general notes.
// The default profile has every rating notObserved and no notes.
struct TemperamentProfile {
    TemperamentObservation people = {};
    TemperamentObservation children = {};
    TemperamentObservation cats = {};
    TemperamentObservation otherAnimals = {};
    TemperamentObservation strangers = {};
    TemperamentObservation handling = {};
    TemperamentObservation grooming = {};
    TemperamentObservation veterinaryHandling = {};
    TemperamentObservation noiseSensitivity = {};
    TemperamentObservation fear = {};
    TemperamentObservation anxiety = {};
    TemperamentObservation carrierAndTravel = {};
    TemperamentObservation aggression = {};
    TemperamentObservation litterBoxHabits = {};
    TemperamentObservation playfulness = {};
    TemperamentObservation environmentalStability = {};
    std::optional<QString> generalNotes = {};

    const TemperamentObservation& observation(TemperamentAxis axis) const;
    // The 16 (axis, observation) pairs in axis order.
    QList<std::pair<TemperamentAxis, TemperamentObservation>> axes() const;
    // A copy with that axis's observation replaced; everything else stays.
    TemperamentProfile withAxis(TemperamentAxis axis, const TemperamentObservation& observation) const;
    // A copy with generalNotes set to the argument; std::nullopt clears them.
    TemperamentProfile copyWithNotes(const std::optional<QString>& notes) const;
};

// The observation fields, in TemperamentAxis order.
inline constexpr std::array<TemperamentObservation TemperamentProfile::*, 16> kTemperamentObservationMembers = {
    &TemperamentProfile::people,
    &TemperamentProfile::children,
    &TemperamentProfile::cats,
    &TemperamentProfile::otherAnimals,
    &TemperamentProfile::strangers,
    &TemperamentProfile::handling,
    &TemperamentProfile::grooming,
    &TemperamentProfile::veterinaryHandling,
    &TemperamentProfile::noiseSensitivity,
    &TemperamentProfile::fear,
    &TemperamentProfile::anxiety,
    &TemperamentProfile::carrierAndTravel,
    &TemperamentProfile::aggression,
    &TemperamentProfile::litterBoxHabits,
    &TemperamentProfile::playfulness,
    &TemperamentProfile::environmentalStability,
};
