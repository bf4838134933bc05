/*
 * Reads and replaces the profile's separate observation fields by axis. Both directions go through
 * memberOf, which turns the axis into a pointer to member, so the table's order must match the
 * enumeration's; changes are made on a copy.
 */
#include "domain/models/temperament_profile.h"

using ObservationMember = TemperamentObservation TemperamentProfile::*;

static ObservationMember memberOf(TemperamentAxis axis)
{
    // For example, children has index 1 and selects the second entry; a value outside the table
    // makes at() throw std::out_of_range.
    return kTemperamentObservationMembers.at(static_cast<size_t>(enumIndex(axis)));
}

// The reference points into this profile, so it must not outlive it.
const TemperamentObservation& TemperamentProfile::observation(TemperamentAxis axis) const
{
    return this->*memberOf(axis);
}

QList<std::pair<TemperamentAxis, TemperamentObservation>> TemperamentProfile::axes() const
{
    QList<std::pair<TemperamentAxis, TemperamentObservation>> out;
    out.reserve(kTemperamentObservationMembers.size());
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
