#pragma once

#include "domain/validation/validate_genetic_test.h"

#include <QString>

class AppLocalizations;

// The message a genetic test form shows for a failed rule.
QString geneticTestValidationErrorLabel(const AppLocalizations& l, GeneticTestValidationError error);
