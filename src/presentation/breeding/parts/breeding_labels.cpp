/*
 * Maps breeding enum values to localized texts for the screens. Each function picks one string
 * from the localization it is given and keeps no state, so calling it again with another
 * localization gives the new wording.
 */
#include "presentation/breeding/parts/breeding_labels.h"

#include "l10n/app_localizations.h"

QString matingMethodLabel(const AppLocalizations& l, MatingMethod method)
{
    // The switch has no default, which lets compilers warn when a new enumerator lacks a text. The
    // return after it covers values outside the enumeration; the functions below follow the same
    // pattern.
    switch (method) {
    case MatingMethod::natural: return l.matingMethodNatural();
    case MatingMethod::artificialInsemination: return l.matingMethodArtificialInsemination();
    }
    return l.matingMethodNatural();
}

QString pregnancyConfirmationMethodLabel(const AppLocalizations& l, PregnancyConfirmationMethod method)
{
    switch (method) {
    case PregnancyConfirmationMethod::none: return l.pregnancyConfirmationNone();
    case PregnancyConfirmationMethod::palpation: return l.pregnancyConfirmationPalpation();
    case PregnancyConfirmationMethod::ultrasound: return l.pregnancyConfirmationUltrasound();
    case PregnancyConfirmationMethod::radiograph: return l.pregnancyConfirmationRadiograph();
    }
    return l.pregnancyConfirmationNone();
}

QString breedingStageLabel(const AppLocalizations& l, BreedingStage stage)
{
    switch (stage) {
    case BreedingStage::mated: return l.breedingStageMated();
    case BreedingStage::pregnant: return l.breedingStagePregnant();
    case BreedingStage::kittened: return l.breedingStageKittened();
    }
    return l.breedingStageMated();
}

QString breedingRecordValidationErrorLabel(const AppLocalizations& l, BreedingRecordValidationError error)
{
    using E = BreedingRecordValidationError;
    switch (error) {
    case E::sireIsDam: return l.errorSireIsDam();
    // The three future-date errors share one text, since the form shows it on the date field
    // concerned.
    case E::futureMatingDate:
    case E::futurePregnancyConfirmedDate:
    case E::futureKitteningDate: return l.errorFutureDate();
    case E::pregnancyConfirmedBeforeMating: return l.errorPregnancyConfirmedBeforeMating();
    case E::kitteningBeforeMating: return l.errorKitteningBeforeMating();
    case E::negativeLiveBirths: return l.errorNegativeLiveBirths();
    case E::negativeStillbirths: return l.errorNegativeStillbirths();
    }
    // An unknown error still gets a message, the general one about fixing the form.
    return l.errorFixBeforeSaving();
}
