#pragma once

#include <QString>

// The six keys of the preferences store; only the three controllers use them.
namespace PreferenceKeys {
inline const QString localeCode = QStringLiteral("app_locale_code");
inline const QString themeMode = QStringLiteral("app_theme_mode");
inline const QString weightUnit = QStringLiteral("app_weight_unit");
inline const QString currencyCode = QStringLiteral("app_currency_code");
inline const QString catteryProfileJson = QStringLiteral("cattery_profile_json");
inline const QString catterySetupPrompted = QStringLiteral("cattery_setup_prompted");
}  // namespace PreferenceKeys
