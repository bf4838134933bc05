/*
 * Declares the class whose overrides come from the included list.
 */
#pragma once

#include "l10n/app_localizations.h"

// The English texts.
class AppLocalizationsEn final : public AppLocalizations {
public:
    AppLocalizationsEn();

#include "l10n/app_localizations_overrides.inc"
};
