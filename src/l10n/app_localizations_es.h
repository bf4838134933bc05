/*
 * Declares the Spanish text class, its members pulled from an include.
 */
#pragma once

#include "l10n/app_localizations.h"

// The Spanish texts.
class AppLocalizationsEs final : public AppLocalizations {
public:
    AppLocalizationsEs();

#include "l10n/app_localizations_overrides.inc"
};
