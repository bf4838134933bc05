#pragma once

#include "domain/models/welfare_concern.h"
#include "domain/models/welfare_flag_status.h"

#include <QString>

class AppLocalizations;

// The localized name of a welfare concern.
QString welfareConcernLabel(const AppLocalizations& l, WelfareConcern concern);
// The localized name of a welfare flag status.
QString welfareFlagStatusLabel(const AppLocalizations& l, WelfareFlagStatus status);
