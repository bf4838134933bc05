#pragma once

#include "domain/models/blood_type.h"

#include <QString>

class AppLocalizations;

// The localized name of a feline blood type.
QString bloodTypeLabel(const AppLocalizations& l, BloodType bloodType);
