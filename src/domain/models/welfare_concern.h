#pragma once

#include "domain/models/enum_names.h"

// The 15 flags of a welfare review, in this order.
KESTOVA_ENUM(WelfareConcern,
             severeBrachycephaly, respiratoryCompromise, narrowNostrils, congenitalDeafness,
             severeOrthopedicAbnormalities, extremeBodyProportions, reproductiveDifficulty,
             naturalMatingDifficulty, highRiskPregnancy, highRiskDelivery, previousCSection,
             seriousInheritedNeurologicalConditions, seriousInheritedEyeDisease,
             seriousChronicDisease, severeDentalJawAbnormalities);
