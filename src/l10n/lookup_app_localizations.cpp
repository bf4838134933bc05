/*
 * Turns a locale into a newly made text catalog that the caller owns. Both public overloads reduce
 * their argument to a language code and share lookupByCode, which picks the catalog class or
 * throws.
 */
#include "l10n/lookup_app_localizations.h"

#include "l10n/app_localizations_de.h"
#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_es.h"
#include "l10n/app_localizations_fr.h"
#include "l10n/app_localizations_it.h"
#include "l10n/locale_language.h"

#include <stdexcept>

namespace {

// One line per language, in the order de, en, es, fr, it.
std::unique_ptr<AppLocalizations> catalogForLanguage(const QString& code)
{
    if (code == u"de")
        return std::make_unique<AppLocalizationsDe>();
    if (code == u"en")
        return std::make_unique<AppLocalizationsEn>();
    if (code == u"es")
        return std::make_unique<AppLocalizationsEs>();
    if (code == u"fr")
        return std::make_unique<AppLocalizationsFr>();
    if (code == u"it")
        return std::make_unique<AppLocalizationsIt>();
    // Null means there is no such catalog; lookupByCode turns it into the exception, so it does
    // not reach callers of the public functions.
    return nullptr;
}

// shownName only serves the message: "pt_BR" is looked up as "pt" but reported in full.
std::unique_ptr<AppLocalizations> lookupByCode(const QString& code, const QString& shownName)
{
    if (auto catalog = catalogForLanguage(code))
        return catalog;
    throw std::invalid_argument(
        "AppLocalizations.delegate failed to load unsupported locale \"" + shownName.toStdString()
        + "\". The text catalog was probably generated without this language; every supported "
          "language needs a catalog of its own.");
}

} // namespace

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString& localeName)
{
    return lookupByCode(languageCodeOfLocaleName(localeName), localeName);
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QLocale& locale)
{
    return lookupByCode(languageCodeOfLocale(locale), locale.name());
}
