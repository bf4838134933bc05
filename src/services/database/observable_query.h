/*
 * Shares one run of a statement among its listeners and repeats it when its tables change.
 * StoredQuerySource finds the query in the store by key, or creates it, and adds the listener; the
 * first listener starts a run, whose result is kept and delivered to all. A generation number
 * discards results of abandoned runs, and a version number keeps a listener from getting the same
 * result twice. The store owns the queries, while queries, callbacks and subscriptions refer back
 * weakly. The state has no lock, so calls must stay on the one thread.
 */
#pragma once

#include "repositories/observable.h"
#include "repositories/subscription.h"
#include "services/database/observable_query_store.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>

// One open observable query: one statement with its arguments, shared by all its
// listeners. Runs when the first listener arrives and whenever a table it reads changes;
// a listener that arrives later gets the last result. Everything here happens on the
// user-interface thread.
template <class T>
class ObservableQuery : public OpenQuery, public std::enable_shared_from_this<ObservableQuery<T>> {
public:
    using ValueCallback = typename ObservableSource<T>::ValueCallback;
    using ErrorCallback = typename ObservableSource<T>::ErrorCallback;
    // Runs the statement once; exactly one of the callbacks is later called on the
    // user-interface thread.
    using RunFunction = std::function<void(std::function<void(T)>, std::function<void(std::exception_ptr)>)>;

    ObservableQuery(QString key, QSet<QString> tables, RunFunction run, std::weak_ptr<ObservableQueryStore> store)
        : _key(std::move(key)), _tables(std::move(tables)), _run(std::move(run)), _store(std::move(store))
    {
    }

    const QSet<QString>& tables() const override { return _tables; }
    int listenerCount() const override { return int(_listeners.size()); }

    // Three cases follow: with a kept result the listener gets it from the event loop; with a run
    // in progress it simply waits for that run; otherwise it starts one. After an error there is
    // neither a result nor a run, so the next listener tries again.
    Subscription addListener(QObject* context, ValueCallback onValue, ErrorCallback onError)
    {
        const int id = ++_nextListener;
        Listener& l = _listeners[id];
        l.context = context;
        l.onValue = std::move(onValue);
        l.onError = std::move(onError);
        std::weak_ptr<ObservableQuery<T>> weak = this->shared_from_this();
        if (auto store = _store.lock()) {
            // Drops the listener when its context dies, even if the subscription is still held.
            // The weak pointer keeps this connection from extending the query's life.
            l.destroyed = QObject::connect(context, &QObject::destroyed, store->context(), [weak, id] {
                if (auto self = weak.lock())
                    self->removeListener(id);
            });
        }
        // If a newer result is delivered before the queued call runs, catchUp() sees the matching
        // version and does nothing.
        if (_last) {
            // Never inside listen(): the last result follows from the event loop.
            QMetaObject::invokeMethod(
                context,
                [weak, id] {
                    if (auto self = weak.lock())
                        self->catchUp(id);
                },
                Qt::QueuedConnection);
        } else if (!_running) {
            start();
        }
        // May run after the listener or the whole query has gone; both are harmless, since the
        // lock fails or removeListener() finds no such id.
        return Subscription([weak, id] {
            if (auto self = weak.lock())
                self->removeListener(id);
        });
    }

    void tablesChanged() override
    {
        // The generation moves on even with no listeners, so a run in progress cannot store a
        // result from before the change. Clearing _running lets the next listener start afresh.
        // For example, run 1 is in progress: the change makes the generation 2, start() makes it
        // 3, and the result of run 1 is ignored.
        _last.reset();
        ++_generation;
        _running = false;
        if (!_listeners.empty())
            start();
    }

private:
    struct Listener {
        // Becomes null when the context is destroyed, so delivery can skip the listener even
        // before it is removed.
        QPointer<QObject> context;
        ValueCallback onValue;
        ErrorCallback onError;
        QMetaObject::Connection destroyed;
        // The version last delivered to this listener. Zero means none, as the first result gets
        // version 1.
        quint64 seenVersion = 0;
    };

    void start()
    {
        // Set before the run is handed out, so a listener added meanwhile joins this run instead
        // of starting another.
        _running = true;
        const quint64 generation = ++_generation;
        std::weak_ptr<ObservableQuery<T>> weak = this->shared_from_this();
        _run(
            [weak, generation](T value) {
                if (auto self = weak.lock())
                    self->resultArrived(generation, std::move(value));
            },
            [weak, generation](std::exception_ptr error) {
                if (auto self = weak.lock())
                    self->errorArrived(generation, error);
            });
    }

    void resultArrived(quint64 generation, T value)
    {
        // A later start or table change has replaced this run, and _running now describes its
        // successor, so nothing may be touched.
        if (generation != _generation)
            return;
        _running = false;
        // Held by shared pointer so that a delivery can keep the value alive while _last is
        // replaced or cleared.
        _last = std::make_shared<const T>(std::move(value));
        ++_version;
        deliverToAll();
    }

    void errorArrived(quint64 generation, std::exception_ptr error)
    {
        if (generation != _generation)
            return;
        _running = false;
        // The error is passed on but not kept, and _last stays empty. Each id is looked up again
        // because an earlier callback may have removed that listener.
        for (int id : listenerIds()) {
            auto it = _listeners.find(id);
            if (it == _listeners.end() || !it->second.context || !it->second.onError)
                continue;
            // Called through a copy, since the callback may unsubscribe and so erase the entry
            // that holds it.
            auto onError = it->second.onError;
            onError(error);
        }
    }

    void deliverToAll()
    {
        // If a callback reports a table change, _last becomes empty and the remaining listeners
        // are skipped here; they get the result of the new run.
        for (int id : listenerIds())
            catchUp(id);
    }

    // Gives the listener the last result unless it has it already.
    void catchUp(int id)
    {
        auto it = _listeners.find(id);
        if (it == _listeners.end() || !_last || !it->second.context || it->second.seenVersion == _version)
            return;
        // Marked as seen before the call, so a nested delivery does not repeat it. The value and
        // callback are copied because the callback may clear _last or remove this listener.
        it->second.seenVersion = _version;
        const std::shared_ptr<const T> value = _last;
        auto onValue = it->second.onValue;
        if (onValue)
            onValue(*value);
    }

    QList<int> listenerIds() const
    {
        // A snapshot, so callbacks can add or remove listeners without invalidating the loop that
        // delivers.
        QList<int> ids;
        for (const auto& entry : _listeners)
            ids.append(entry.first);
        return ids;
    }

    void removeListener(int id)
    {
        // Reached from both the subscription and the context's destruction; the second call finds
        // nothing and returns.
        auto it = _listeners.find(id);
        if (it == _listeners.end())
            return;
        QObject::disconnect(it->second.destroyed);
        _listeners.erase(it);
        // The query is not dropped at once: closeLater() leaves time for a new listener to reuse
        // it and its last result.
        if (_listeners.empty()) {
            if (auto store = _store.lock())
                store->closeLater(_key);
        }
    }

    QString _key;
    QSet<QString> _tables;
    RunFunction _run;
    // Weak because the store owns the queries; a strong pointer here would make a cycle.
    std::weak_ptr<ObservableQueryStore> _store;
    std::map<int, Listener> _listeners;
    int _nextListener = 0;
    std::shared_ptr<const T> _last;
    quint64 _version = 0;
    quint64 _generation = 0;
    bool _running = false;
};

// The handle a repository returns: finds or opens the shared query on each listen().
template <class T>
class StoredQuerySource : public ObservableSource<T> {
public:
    StoredQuerySource(std::weak_ptr<ObservableQueryStore> store, QString key, QSet<QString> tables,
                      typename ObservableQuery<T>::RunFunction run)
        : _store(std::move(store)), _key(std::move(key)), _tables(std::move(tables)), _run(std::move(run))
    {
    }

    Subscription listen(QObject* context, typename ObservableSource<T>::ValueCallback onValue,
                        typename ObservableSource<T>::ErrorCallback onError) override
    {
        auto store = _store.lock();
        // Without a store or a context nothing is opened, and the caller gets an empty
        // subscription and no callback.
        if (!store || !context)
            return {};
        // The cast is not checked, so a key must always be used with the same result type T.
        std::shared_ptr<ObservableQuery<T>> query = std::static_pointer_cast<ObservableQuery<T>>(store->find(_key));
        if (!query) {
            query = std::make_shared<ObservableQuery<T>>(_key, _tables, _run, _store);
            // Subscriptions and run callbacks hold only weak pointers, so it is this entry that
            // keeps the query alive after listen() returns.
            store->insert(_key, query);
        }
        return query->addListener(context, std::move(onValue), std::move(onError));
    }

private:
    std::weak_ptr<ObservableQueryStore> _store;
    QString _key;
    QSet<QString> _tables;
    typename ObservableQuery<T>::RunFunction _run;
};
