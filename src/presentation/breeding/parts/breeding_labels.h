#pragma once

#include "domain/models/breeding_stage.h"
#include "domain/models/mating_method.h"
#include "domain/models/pregnancy_confirmation_method.h"
#include "domain/validation/validate_breeding_record.h"

#include <QString>

class AppLocalizations;

// The localized texts of the breeding area's enumerations and of the breeding record's
// failed rules.
QString matingMethodLabel(const AppLocalizations& l, MatingMethod method);
QString pregnancyConfirmationMethodLabel(const AppLocalizations& l, PregnancyConfirmationMethod method);
QString breedingStageLabel(const AppLocalizations& l, BreedingStage stage);
QString breedingRecordValidationErrorLabel(const AppLocalizations& l, BreedingRecordValidationError error);
