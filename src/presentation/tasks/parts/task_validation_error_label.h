#pragma once

#include "domain/validation/validate_task.h"

#include <QString>

class AppLocalizations;

// The message of a broken task rule.
QString taskValidationErrorLabel(const AppLocalizations& l, TaskValidationError error);
