/*
 * Turns a welfare concern or the status of its flag into text from the given catalogue. Nothing is
 * cached, so calling again with another catalogue gives the other language.
 */
#include "presentation/cats/parts/welfare_labels.h"

#include "l10n/app_localizations.h"

QString welfareConcernLabel(const AppLocalizations& l, WelfareConcern concern)
{
    // Without a default case, a compiler that warns about unhandled enumerators reports a concern
    // that was added to the enum but not here.
    switch (concern) {
    case WelfareConcern::severeBrachycephaly: return l.welfareSevereBrachycephaly();
    case WelfareConcern::respiratoryCompromise: return l.welfareRespiratoryCompromise();
    case WelfareConcern::narrowNostrils: return l.welfareNarrowNostrils();
    case WelfareConcern::congenitalDeafness: return l.welfareCongenitalDeafness();
    case WelfareConcern::severeOrthopedicAbnormalities: return l.welfareSevereOrthopedicAbnormalities();
    case WelfareConcern::extremeBodyProportions: return l.welfareExtremeBodyProportions();
    case WelfareConcern::reproductiveDifficulty: return l.welfareReproductiveDifficulty();
    case WelfareConcern::naturalMatingDifficulty: return l.welfareNaturalMatingDifficulty();
    case WelfareConcern::highRiskPregnancy: return l.welfareHighRiskPregnancy();
    case WelfareConcern::highRiskDelivery: return l.welfareHighRiskDelivery();
    case WelfareConcern::previousCSection: return l.welfarePreviousCSection();
    case WelfareConcern::seriousInheritedNeurologicalConditions: return l.welfareSeriousInheritedNeurologicalConditions();
    case WelfareConcern::seriousInheritedEyeDisease: return l.welfareSeriousInheritedEyeDisease();
    case WelfareConcern::seriousChronicDisease: return l.welfareSeriousChronicDisease();
    case WelfareConcern::severeDentalJawAbnormalities: return l.welfareSevereDentalJawAbnormalities();
    }
    // Only a value outside the listed concerns gets here, and its label is a null string.
    return {};
}

QString welfareFlagStatusLabel(const AppLocalizations& l, WelfareFlagStatus status)
{
    switch (status) {
    case WelfareFlagStatus::notAssessed: return l.welfareStatusNotAssessed();
    case WelfareFlagStatus::noConcernObserved: return l.welfareStatusNoConcernObserved();
    case WelfareFlagStatus::possibleConcern: return l.welfareStatusPossibleConcern();
    case WelfareFlagStatus::confirmedConcern: return l.welfareStatusConfirmedConcern();
    }
    // The fallback is the status that claims nothing: a value outside the four cases reads as not
    // assessed, not as an empty text or as a finding.
    return l.welfareStatusNotAssessed();
}
