#pragma once

#include "domain/models/genetic_result_status.h"

#include <QString>

class AppLocalizations;

// The localized name of a genetic test result.
QString geneticResultStatusLabel(const AppLocalizations& l, GeneticResultStatus status);
