#pragma once

#include "l10n/app_localizations.h"
#include "l10n/app_localizations_en.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The catalogs built into this tree, found by their headers, so that tests cover a
// language as soon as its catalog exists (whether or not the lookup knows it yet).
#if __has_include("l10n/app_localizations_de.h")
#include "l10n/app_localizations_de.h"
#define KESTOVA_TEST_HAS_DE 1
#endif
#if __has_include("l10n/app_localizations_es.h")
#include "l10n/app_localizations_es.h"
#define KESTOVA_TEST_HAS_ES 1
#endif
#if __has_include("l10n/app_localizations_fr.h")
#include "l10n/app_localizations_fr.h"
#define KESTOVA_TEST_HAS_FR 1
#endif
#if __has_include("l10n/app_localizations_it.h")
#include "l10n/app_localizations_it.h"
#define KESTOVA_TEST_HAS_IT 1
#endif

struct AvailableCatalog {
    QString code;
    std::function<std::unique_ptr<AppLocalizations>()> make;
};

inline std::vector<AvailableCatalog> availableCatalogs()
{
    std::vector<AvailableCatalog> catalogs;
#ifdef KESTOVA_TEST_HAS_DE
    catalogs.push_back({QStringLiteral("de"), [] { return std::make_unique<AppLocalizationsDe>(); }});
#endif
    catalogs.push_back({QStringLiteral("en"), [] { return std::make_unique<AppLocalizationsEn>(); }});
#ifdef KESTOVA_TEST_HAS_ES
    catalogs.push_back({QStringLiteral("es"), [] { return std::make_unique<AppLocalizationsEs>(); }});
#endif
#ifdef KESTOVA_TEST_HAS_FR
    catalogs.push_back({QStringLiteral("fr"), [] { return std::make_unique<AppLocalizationsFr>(); }});
#endif
#ifdef KESTOVA_TEST_HAS_IT
    catalogs.push_back({QStringLiteral("it"), [] { return std::make_unique<AppLocalizationsIt>(); }});
#endif
    return catalogs;
}

// The catalog of one language when this tree has it, else null.
inline std::unique_ptr<AppLocalizations> availableCatalog(const QString& code)
{
    for (const auto& catalog : availableCatalogs())
        if (catalog.code == code)
            return catalog.make();
    return nullptr;
}
