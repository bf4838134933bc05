/*
 * Passes table changes to the open queries that read those tables, and removes queries whose
 * listeners have gone. Both find queries through the one map of shared pointers.
 */
#include "services/database/observable_query_store.h"

#include <QMetaObject>

void ObservableQueryStore::notifyChanges(const QList<TableChange>& changes)
{
    QSet<QString> tables;
    for (const TableChange& c : changes)
        tables.insert(c.table);
    if (tables.isEmpty())
        return;
    // Collected first, so the map is not being walked while tablesChanged() runs, and the copied
    // pointers keep each query alive until its turn.
    QList<std::shared_ptr<OpenQuery>> affected;
    for (const auto& query : std::as_const(_queries)) {
        if (query->tables().intersects(tables))
            affected.append(query);
    }
    for (const auto& query : affected)
        query->tablesChanged();
}

void ObservableQueryStore::closeLater(const QString& key)
{
    if (!_context)
        return;
    std::weak_ptr<ObservableQueryStore> weakStore = weak_from_this();
    std::weak_ptr<OpenQuery> weakQuery = _queries.value(key);
    QMetaObject::invokeMethod(
        _context.data(),
        [weakStore, weakQuery, key] {
            auto store = weakStore.lock();
            auto query = weakQuery.lock();
            if (!store || !query)
                return;
            // The key may by now belong to a newer query, or a listener may have returned, so both
            // are tested before removal.
            if (store->_queries.value(key) == query && query->listenerCount() == 0)
                store->_queries.remove(key);
        },
        Qt::QueuedConnection);
}
