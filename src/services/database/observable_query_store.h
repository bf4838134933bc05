#pragma once

#include "services/database/table_change.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>

// What the store knows of an open observable query, whatever its result type.
class OpenQuery {
public:
    virtual ~OpenQuery() = default;
    virtual const QSet<QString>& tables() const = 0;
    virtual int listenerCount() const = 0;
    // One of the tables it reads has changed: drop the last result, abandon a run in
    // progress and, while anyone listens, run again.
    virtual void tablesChanged() = 0;
};

// The open observable queries of one database, by statement and arguments. Lives on
// the user-interface thread; so do the queries and their listeners.
class ObservableQueryStore : public std::enable_shared_from_this<ObservableQueryStore> {
public:
    explicit ObservableQueryStore(QObject* context) : _context(context) {}

    // The object on whose thread the queries deliver.
    QObject* context() const { return _context; }

    std::shared_ptr<OpenQuery> find(const QString& key) const { return _queries.value(key); }
    void insert(const QString& key, std::shared_ptr<OpenQuery> query) { _queries.insert(key, std::move(query)); }
    int openQueryCount() const { return int(_queries.size()); }

    // Every open query reading a table named by any of the changes runs again.
    void notifyChanges(const QList<TableChange>& changes);
    // Closes the query once the current task of the event loop is over, unless a
    // listener has come back by then.
    void closeLater(const QString& key);

private:
    QPointer<QObject> _context;
    QHash<QString, std::shared_ptr<OpenQuery>> _queries;
};
