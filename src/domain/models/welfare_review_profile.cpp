#include "domain/models/welfare_review_profile.h"

#include <array>

using FlagMember = WelfareFlag WelfareReviewProfile::*;

// In WelfareConcern order.
constexpr std::array<FlagMember, 15> kFlagMembers = {
    &WelfareReviewProfile::severeBrachycephaly,
    &WelfareReviewProfile::respiratoryCompromise,
    &WelfareReviewProfile::narrowNostrils,
    &WelfareReviewProfile::congenitalDeafness,
    &WelfareReviewProfile::severeOrthopedicAbnormalities,
    &WelfareReviewProfile::extremeBodyProportions,
    &WelfareReviewProfile::reproductiveDifficulty,
    &WelfareReviewProfile::naturalMatingDifficulty,
    &WelfareReviewProfile::highRiskPregnancy,
    &WelfareReviewProfile::highRiskDelivery,
    &WelfareReviewProfile::previousCSection,
    &WelfareReviewProfile::seriousInheritedNeurologicalConditions,
    &WelfareReviewProfile::seriousInheritedEyeDisease,
    &WelfareReviewProfile::seriousChronicDisease,
    &WelfareReviewProfile::severeDentalJawAbnormalities,
};

static FlagMember memberOf(WelfareConcern concern)
{
    return kFlagMembers.at(static_cast<size_t>(enumIndex(concern)));
}

const WelfareFlag& WelfareReviewProfile::flag(WelfareConcern concern) const
{
    return this->*memberOf(concern);
}

QList<std::pair<WelfareConcern, WelfareFlag>> WelfareReviewProfile::flags() const
{
    QList<std::pair<WelfareConcern, WelfareFlag>> out;
    out.reserve(kFlagMembers.size());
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
