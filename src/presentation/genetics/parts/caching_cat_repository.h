#pragma once

#include "repositories/cat_repository.h"

#include <QHash>
#include <QObject>
#include <QPromise>

#include <memory>

// A cat repository for one computation: each cat is read from the underlying repository
// once and answered from memory afterwards. Everything but getById goes straight
// through. Lives on the UI thread; make it with create() so that it is deleted safely.
class CachingCatRepository : public QObject, public CatRepository {
    Q_OBJECT
public:
    static std::shared_ptr<CachingCatRepository> create(CatRepository& source);

    Observable<QList<Cat>> watchAll() override { return _source.watchAll(); }
    Observable<CatCounts> watchCounts() override { return _source.watchCounts(); }
    Observable<std::optional<Cat>> watchById(const QString& id) override { return _source.watchById(id); }
    QFuture<std::optional<Cat>> getById(const QString& id) override;
    QFuture<void> upsert(const Cat& cat) override { return _source.upsert(cat); }
    QFuture<void> remove(const QString& id) override { return _source.remove(id); }
    QFuture<void> clearAll() override { return _source.clearAll(); }

private:
    explicit CachingCatRepository(CatRepository& source) : _source(source) {}

    struct Entry {
        bool done = false;
        std::optional<Cat> cat;
        QList<std::shared_ptr<QPromise<std::optional<Cat>>>> waiting;
    };

    CatRepository& _source;
    QHash<QString, Entry> _entries;
};
