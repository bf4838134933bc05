/*
 * Matches by substring on lower-cased text, so the query has to go through normalizedQuery()
 * first.
 */
#include "presentation/cats/parts/cat_list_filter.h"

#include "presentation/cats/parts/cat_list_entry.h"

QString CatListFilter::normalizedQuery(const QString& text)
{
    // Only the ends are trimmed: " Mia B " becomes "mia b".
    return text.trimmed().toLower();
}

bool CatListFilter::accepts(const CatListEntry& entry) const
{
    if (favoritesOnly && !entry.cat.isFavorite)
        return false;
    if (query.isEmpty())
        return true;
    if (entry.registeredNameKey.contains(query))
        return true;
    return entry.callNameKey && entry.callNameKey->contains(query);
}
