#pragma once

#include <QString>

struct CatListEntry;

// Which cats the list shows: favourites only when asked, and those whose registered or
// call name contains the query. An empty query matches every name.
struct CatListFilter {
    QString query;               // already normalised, see normalizedQuery
    bool favoritesOnly = false;

    // The search text as the filter compares it: trimmed, then lower-cased.
    static QString normalizedQuery(const QString& text);

    bool accepts(const CatListEntry& entry) const;

    bool operator==(const CatListFilter&) const = default;
};
