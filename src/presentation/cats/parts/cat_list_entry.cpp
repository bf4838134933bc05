#include "presentation/cats/parts/cat_list_entry.h"

CatListEntry CatListEntry::from(const Cat& cat, const QDate& today)
{
    CatListEntry entry;
    entry.registeredNameKey = cat.registeredName.toLower();
    if (cat.callName)
        entry.callNameKey = cat.callName->toLower();
    entry.ageInYears = cat.ageInYears(today);
    entry.isFavorite = cat.isFavorite;
    return entry;
}
