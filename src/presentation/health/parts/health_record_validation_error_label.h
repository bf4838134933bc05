#pragma once

#include "domain/validation/validate_health_record.h"

#include <QString>

class AppLocalizations;

// The message a health record form shows for a failed rule.
QString healthRecordValidationErrorLabel(const AppLocalizations& l, HealthRecordValidationError error);
