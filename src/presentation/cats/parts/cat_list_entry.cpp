/*
 * Converts a cat's names to lower case up front, so repeated searches compare ready-made keys.
 */
#include "presentation/cats/parts/cat_list_entry.h"

CatListEntry CatListEntry::from(const CatSummary& cat)
{
    CatListEntry entry;
    entry.registeredNameKey = cat.registeredName.toLower();
    if (cat.callName)
        entry.callNameKey = cat.callName->toLower();
    entry.isFavorite = cat.isFavorite;
    return entry;
}
