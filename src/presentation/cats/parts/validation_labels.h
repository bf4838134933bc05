#pragma once

#include "domain/validation/validate_cat.h"
#include "domain/validation/validate_health_record.h"

#include <QString>

class AppLocalizations;

// The message of one failed rule of a cat.
QString catValidationErrorLabel(const AppLocalizations& l, CatValidationError error);
// The message of one failed rule of a health record.
QString healthRecordValidationErrorLabel(const AppLocalizations& l, HealthRecordValidationError error);
