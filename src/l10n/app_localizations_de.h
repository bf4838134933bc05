/*
 * Declares the German catalog, with its text overrides pulled in from an included list.
 */
#pragma once

#include "l10n/app_localizations.h"

// The German texts.
class AppLocalizationsDe final : public AppLocalizations {
public:
    AppLocalizationsDe();

#include "l10n/app_localizations_overrides.inc"
};
