/*
 * Chooses the name shown for a cat, with one helper behind the full cat and the summary so that
 * both follow the same rule, and a localized text standing in when there is no cat.
 */
#include "presentation/parts/cat_display_name.h"

#include "l10n/app_localizations.h"

namespace {

QString displayName(const QString& registeredName, const std::optional<QString>& callName)
{
    if (callName && !callName->isEmpty())
        return *callName;
    return registeredName;
}

}  // namespace

QString catDisplayName(const Cat& cat)
{
    return displayName(cat.registeredName, cat.callName);
}

QString catDisplayName(const CatSummary& cat)
{
    return displayName(cat.registeredName, cat.callName);
}

QString catDisplayName(const std::optional<Cat>& cat, const AppLocalizations& localizations)
{
    if (!cat)
        return localizations.catFormSelectCat();
    return catDisplayName(*cat);
}
