/*
 * Declares the Italian catalog, with its overrides pulled in from an included list.
 */
#pragma once

#include "l10n/app_localizations.h"

// The Italian texts.
class AppLocalizationsIt final : public AppLocalizations {
public:
    AppLocalizationsIt();

#include "l10n/app_localizations_overrides.inc"
};
