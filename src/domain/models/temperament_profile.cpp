#include "domain/models/temperament_profile.h"

#include <array>

using ObservationMember = TemperamentObservation TemperamentProfile::*;

// In TemperamentAxis order.
constexpr std::array<ObservationMember, 16> kObservationMembers = {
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

static ObservationMember memberOf(TemperamentAxis axis)
{
    return kObservationMembers.at(static_cast<size_t>(enumIndex(axis)));
}

const TemperamentObservation& TemperamentProfile::observation(TemperamentAxis axis) const
{
    return this->*memberOf(axis);
}

QList<std::pair<TemperamentAxis, TemperamentObservation>> TemperamentProfile::axes() const
{
    QList<std::pair<TemperamentAxis, TemperamentObservation>> out;
    out.reserve(kObservationMembers.size());
    for (TemperamentAxis axis : enumMembers<TemperamentAxis>())
        out.append({axis, observation(axis)});
    return out;
}

TemperamentProfile TemperamentProfile::withAxis(TemperamentAxis axis, const TemperamentObservation& value) const
{
    TemperamentProfile copy = *this;
    copy.*memberOf(axis) = value;
    return copy;
}

TemperamentProfile TemperamentProfile::copyWithNotes(const std::optional<QString>& notes) const
{
    TemperamentProfile copy = *this;
    copy.generalNotes = notes;
    return copy;
}
