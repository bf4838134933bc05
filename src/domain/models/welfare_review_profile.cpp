/*
 * Lets callers address the review's separate flag fields by concern. Lookup, listing and
 * replacement share memberOf, so adding a concern means adding its field and its table entry at
 * the same position.
 */
#include "domain/models/welfare_review_profile.h"

using FlagMember = WelfareFlag WelfareReviewProfile::*;

static FlagMember memberOf(WelfareConcern concern)
{
    // The cast makes a negative index very large, so at() throws std::out_of_range for it as well
    // as for 15 and above.
    return kWelfareFlagMembers.at(static_cast<size_t>(enumIndex(concern)));
}

const WelfareFlag& WelfareReviewProfile::flag(WelfareConcern concern) const
{
    return this->*memberOf(concern);
}

// Holds copies of the flags, so later edits to the list do not reach the profile.
QList<std::pair<WelfareConcern, WelfareFlag>> WelfareReviewProfile::flags() const
{
    QList<std::pair<WelfareConcern, WelfareFlag>> out;
    out.reserve(kWelfareFlagMembers.size());
    for (WelfareConcern concern : enumMembers<WelfareConcern>())
        out.append({concern, flag(concern)});
    return out;
}

WelfareReviewProfile WelfareReviewProfile::withConcern(WelfareConcern concern, const WelfareFlag& value) const
{
    WelfareReviewProfile copy = *this;
    copy.*memberOf(concern) = value;
    return copy;
}

WelfareReviewProfile WelfareReviewProfile::copyWithNotes(const std::optional<QString>& notes) const
{
    WelfareReviewProfile copy = *this;
    copy.generalNotes = notes;
    return copy;
}
