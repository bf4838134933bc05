#include "presentation/parts/cat_display_name.h"

#include "l10n/app_localizations.h"

QString catDisplayName(const Cat& cat)
{
    if (cat.callName && !cat.callName->isEmpty())
        return *cat.callName;
    return cat.registeredName;
}

QString catDisplayName(const std::optional<Cat>& cat, const AppLocalizations& localizations)
{
    if (!cat)
        return localizations.catFormSelectCat();
    return catDisplayName(*cat);
}
