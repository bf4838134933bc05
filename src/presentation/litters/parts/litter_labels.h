#pragma once

#include "domain/validation/validate_litter.h"

#include <QString>

class AppLocalizations;

// The message of a failed litter rule.
QString litterValidationErrorLabel(const AppLocalizations& l, LitterValidationError error);
