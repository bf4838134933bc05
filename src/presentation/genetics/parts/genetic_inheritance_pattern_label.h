#pragma once

#include "domain/models/genetic_inheritance_pattern.h"

#include <QString>

class AppLocalizations;

// The localized name of an inheritance pattern.
QString geneticInheritancePatternLabel(const AppLocalizations& l, GeneticInheritancePattern pattern);
