#pragma once

#include "l10n/app_localizations.h"
#include "l10n/app_localizations_de.h"
#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_es.h"
#include "l10n/app_localizations_fr.h"
#include "l10n/app_localizations_it.h"

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// The five catalogs of the program, by language code.
struct AvailableCatalog {
    QString code;
    std::function<std::unique_ptr<AppLocalizations>()> make;
};

inline std::vector<AvailableCatalog> availableCatalogs()
{
    return {
        {QStringLiteral("de"), [] { return std::make_unique<AppLocalizationsDe>(); }},
        {QStringLiteral("en"), [] { return std::make_unique<AppLocalizationsEn>(); }},
        {QStringLiteral("es"), [] { return std::make_unique<AppLocalizationsEs>(); }},
        {QStringLiteral("fr"), [] { return std::make_unique<AppLocalizationsFr>(); }},
        {QStringLiteral("it"), [] { return std::make_unique<AppLocalizationsIt>(); }},
    };
}

// The catalog of one language; a code of no catalog is a mistake in the test's table.
inline std::unique_ptr<AppLocalizations> availableCatalog(const QString& code)
{
    for (const auto& catalog : availableCatalogs())
        if (catalog.code == code)
            return catalog.make();
    throw std::invalid_argument("no catalog for the language " + code.toStdString());
}
