#pragma once

#include "l10n/app_localizations.h"

#include <QLocale>
#include <QString>

#include <memory>

// A new catalog for the locale's language; country and script are ignored
// ("de-CH" gives German, "fr_CA" French). Throws std::invalid_argument for any
// language other than de, en, es, fr and it.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString& localeName);
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QLocale& locale);
