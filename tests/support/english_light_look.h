#pragma once

#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations_en.h"

#include <memory>

// The look a screen test starts from: the bundled fonts, the light theme, English texts.
inline void useEnglishLightLook()
{
    registerAppFonts();
    applyAppTheme(AppTheme::light());
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
}
