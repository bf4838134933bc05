#pragma once

#include "domain/models/welfare_concern.h"
#include "domain/models/welfare_flag.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <utility>

// A cat's welfare review: one flag per concern, in concern order, and general notes.
// The default profile has every status notAssessed and no notes.
struct WelfareReviewProfile {
    WelfareFlag severeBrachycephaly = {};
    WelfareFlag respiratoryCompromise = {};
    WelfareFlag narrowNostrils = {};
    WelfareFlag congenitalDeafness = {};
    WelfareFlag severeOrthopedicAbnormalities = {};
    WelfareFlag extremeBodyProportions = {};
    WelfareFlag reproductiveDifficulty = {};
    WelfareFlag naturalMatingDifficulty = {};
    WelfareFlag highRiskPregnancy = {};
    WelfareFlag highRiskDelivery = {};
    WelfareFlag previousCSection = {};
    WelfareFlag seriousInheritedNeurologicalConditions = {};
    WelfareFlag seriousInheritedEyeDisease = {};
    WelfareFlag seriousChronicDisease = {};
    WelfareFlag severeDentalJawAbnormalities = {};
    std::optional<QString> generalNotes = {};

    const WelfareFlag& flag(WelfareConcern concern) const;
    // The 15 (concern, flag) pairs in concern order.
    QList<std::pair<WelfareConcern, WelfareFlag>> flags() const;
    // A copy with that concern's flag replaced; everything else stays.
    WelfareReviewProfile withConcern(WelfareConcern concern, const WelfareFlag& flag) const;
    // A copy with generalNotes set to the argument; std::nullopt clears them.
    WelfareReviewProfile copyWithNotes(const std::optional<QString>& notes) const;
};

// The flag fields, in WelfareConcern order.
inline constexpr std::array<WelfareFlag WelfareReviewProfile::*, 15> kWelfareFlagMembers = {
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
