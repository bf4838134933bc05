#pragma once

#include "domain/models/cat.h"
#include "domain/models/cat_summary.h"
#include "repositories/observable.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

// How many cats there are, and how many of them are favourites.
struct CatCounts {
    int total = 0;
    int favourites = 0;

    bool operator==(const CatCounts&) const = default;
};

// Cats ordered by registered name.
// Observables deliver the current result first and a new one after every change;
// one-shot results complete once or fail with the storage error.
class CatRepository {
public:
    virtual ~CatRepository() = default;

    virtual Observable<QList<Cat>> watchAll() = 0;
    // What lists and pickers show of every cat, in the order of watchAll, anew after
    // every change; reads only those fields where the store can.
    virtual Observable<QList<CatSummary>> watchSummaries()
    {
        return mapObservable<QList<CatSummary>, QList<Cat>>(watchAll(), [](const QList<Cat>& cats) {
            QList<CatSummary> summaries;
            summaries.reserve(cats.size());
            for (const Cat& cat : cats)
                summaries.append(CatSummary::of(cat));
            return summaries;
        });
    }
    // The counts of the cats, anew after every change; reads no whole record where the
    // store can count by itself.
    virtual Observable<CatCounts> watchCounts()
    {
        return mapObservable<CatCounts, QList<Cat>>(watchAll(), [](const QList<Cat>& cats) {
            CatCounts counts;
            counts.total = int(cats.size());
            for (const Cat& cat : cats)
                counts.favourites += cat.isFavorite ? 1 : 0;
            return counts;
        });
    }
    virtual Observable<std::optional<Cat>> watchById(const QString& id) = 0;
    virtual QFuture<std::optional<Cat>> getById(const QString& id) = 0;
    // Stores the record under its id, replacing a stored record with the same id.
    virtual QFuture<void> upsert(const Cat& cat) = 0;
    // Removes the record with that id; an unknown id changes nothing.
    virtual QFuture<void> remove(const QString& id) = 0;
    virtual QFuture<void> clearAll() = 0;
};
