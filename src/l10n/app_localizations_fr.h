/*
 * Declares the French text class, filling its body from an included override list.
 */
#pragma once

#include "l10n/app_localizations.h"

// The French texts.
class AppLocalizationsFr final : public AppLocalizations {
public:
    AppLocalizationsFr();

#include "l10n/app_localizations_overrides.inc"
};
