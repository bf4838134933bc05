#pragma once

#include "domain/validation/validate_cat.h"
#include "presentation/health/parts/health_record_validation_error_label.h"

#include <QString>

class AppLocalizations;

// The message of one failed rule of a cat.
QString catValidationErrorLabel(const AppLocalizations& l, CatValidationError error);
