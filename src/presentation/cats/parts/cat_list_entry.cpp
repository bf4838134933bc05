#include "presentation/cats/parts/cat_list_entry.h"

#include "presentation/parts/cat_display_name.h"

CatListEntry CatListEntry::from(const Cat& cat, const QDate& today)
{
    CatListEntry entry{.cat = cat};
    entry.registeredNameKey = cat.registeredName.toLower();
    if (cat.callName)
        entry.callNameKey = cat.callName->toLower();
    entry.title = catDisplayName(cat);
    entry.ageInYears = cat.ageInYears(today);
    return entry;
}
