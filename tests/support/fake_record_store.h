/*
 * Keeps one sorted list of records as the source for both observables and one-shot reads. Writes
 * change the list and then push fresh results into the observables opened so far, which are
 * created on first use and cached per query. Derived classes expose the protected operations under
 * their own names, while tests use the public part to seed records, inject errors and read
 * counters. The futures returned are already finished, so no event loop is needed to complete
 * them.
 */
#pragma once

#include "repositories/observable.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QPromise>
#include <QString>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

// An in-memory table for repository fakes: keeps its records in the kind's list order,
// feeds every open observable after each change, and fails a write or read on demand.
//
//     FakeCatRepository cats;
//     cats.setRecords({aria, bella});
//     cats.upsertError = std::make_exception_ptr(std::runtime_error("disk full"));
template <class T>
class FakeRecordStore {
public:
    using Less = std::function<bool(const T&, const T&)>;
    using Filter = std::function<bool(const T&)>;

    // The rule must be a strict ordering, false for two equal records, because std::stable_sort
    // relies on it.
    explicit FakeRecordStore(Less less) : _less(std::move(less)) {}

    // While set, the operation fails with this error and changes nothing.
    std::exception_ptr upsertError;
    std::exception_ptr removeError;
    std::exception_ptr clearError;
    std::exception_ptr readError;   // one-shot reads: getById, search
    std::exception_ptr watchError;  // observables opened while set deliver only this error

    // Counted before the error check, so a failed call counts too; setRecords leaves the counters
    // alone.
    int upsertCount = 0;
    int removeCount = 0;
    int clearCount = 0;

    // Replaces the stored records without going through upsert.
    void setRecords(QList<T> records)
    {
        // Duplicate ids are not rejected here: find and store then act on the first match in list
        // order, while erase removes every match.
        _records = std::move(records);
        sortRecords();
        publish();
    }
    const QList<T>& records() const { return _records; }
    std::optional<T> find(const QString& id) const
    {
        for (const T& r : _records)
            if (r.id == id)
                return r;
        return std::nullopt;
    }
    // Delivers an error instead of a result to every open observable.
    void failObservers(std::exception_ptr error)
    {
        if (_all)
            _all->fail(error);
        for (auto& f : _filtered)
            f.value->fail(error);
        for (auto& v : _byId)
            v->fail(error);
    }

protected:
    Observable<QList<T>> observeAll()
    {
        if (watchError)
            return failing<QList<T>>(watchError);
        // Created at the first call from the list of that moment; later calls share it and publish
        // keeps it current.
        if (!_all)
            _all = ObservableValue<QList<T>>::create(_records);
        return _all->observable();
    }
    // One shared observable per key, like listeners of the same query with the same argument.
    Observable<QList<T>> observeWhere(const QString& key, Filter filter)
    {
        // Checked ahead of the cache, so even a key opened earlier gives a failing observable
        // while watchError is set.
        if (watchError)
            return failing<QList<T>>(watchError);
        // The key alone identifies the query: a second call with the same key gets the first
        // call's observable and its own filter is dropped. The key must therefore contain each
        // argument the filter depends on.
        auto it = _filtered.find(key);
        if (it == _filtered.end()) {
            Filtered f{filter, ObservableValue<QList<T>>::create(select(filter))};
            it = _filtered.insert(key, std::move(f));
        }
        return it->value->observable();
    }
    Observable<std::optional<T>> observeById(const QString& id)
    {
        if (watchError)
            return failing<std::optional<T>>(watchError);
        auto it = _byId.find(id);
        // An id that is not stored yet is fine: the observable starts with none and gets the
        // record once a write brings it in.
        if (it == _byId.end())
            it = _byId.insert(id, ObservableValue<std::optional<T>>::create(find(id)));
        return (*it)->observable();
    }

    QFuture<std::optional<T>> fetchById(const QString& id)
    {
        if (readError)
            return failed<std::optional<T>>(readError);
        return ready<std::optional<T>>(find(id));
    }
    QFuture<QList<T>> fetchWhere(Filter filter)
    {
        if (readError)
            return failed<QList<T>>(readError);
        return ready<QList<T>>(select(filter));
    }
    QFuture<void> store(const T& record)
    {
        ++upsertCount;
        if (upsertError)
            return failedVoid(upsertError);
        // A known id is overwritten in place and a new one appended; either can break the order,
        // so sorting follows. Adding B to A, C gives A, C, B, and the sort makes it A, B, C.
        auto it = std::find_if(_records.begin(), _records.end(), [&](const T& r) { return r.id == record.id; });
        if (it != _records.end())
            *it = record;
        else
            _records.append(record);
        sortRecords();
        publish();
        return doneVoid();
    }
    QFuture<void> erase(const QString& id)
    {
        ++removeCount;
        if (removeError)
            return failedVoid(removeError);
        // Removing an unknown id still succeeds, but nothing is published because the list did not
        // change.
        const auto removed = _records.removeIf([&](const T& r) { return r.id == id; });
        if (removed > 0)
            publish();
        return doneVoid();
    }
    QFuture<void> eraseAll()
    {
        ++clearCount;
        if (clearError)
            return failedVoid(clearError);
        // Read before clearing, since afterwards the list is empty in either case.
        const bool hadRecords = !_records.isEmpty();
        _records.clear();
        if (hadRecords)
            publish();
        return doneVoid();
    }

private:
    struct Filtered {
        Filter filter;
        std::shared_ptr<ObservableValue<QList<T>>> value;
    };

    QList<T> select(const Filter& filter) const
    {
        // An empty std::function counts as no filter and selects all records.
        QList<T> out;
        for (const T& r : _records)
            if (!filter || filter(r))
                out.append(r);
        return out;
    }
    // Stable, so records that compare equal keep their relative order and a newly appended one
    // comes after its equals.
    void sortRecords() { std::stable_sort(_records.begin(), _records.end(), _less); }
    // Has to run after sorting, as the observables get the list as it stands. Each cached query is
    // set again, even one the change did not touch.
    void publish()
    {
        if (_all)
            _all->set(_records);
        for (auto& f : _filtered)
            f.value->set(select(f.filter));
        // Explicit iterators give access to the key, which is the id to look up; a removed record
        // becomes none.
        for (auto it = _byId.begin(); it != _byId.end(); ++it)
            it.value()->set(find(it.key()));
    }

    // A query whose every listener gets `error`, queued, and never a value.
    template <class R>
    class FailingSource : public ObservableSource<R> {
    public:
        explicit FailingSource(std::exception_ptr error) : _error(std::move(error)) {}
        Subscription listen(QObject* context, typename ObservableSource<R>::ValueCallback,
                            typename ObservableSource<R>::ErrorCallback onError) override
        {
            // Shared by the queued call and the Subscription: if the subscription ends before the
            // event loop gets to the call, the flag is false and onError is not run.
            auto live = std::make_shared<bool>(true);
            // Queued, so listen returns before onError runs; Qt drops the call if context is
            // destroyed first.
            if (onError)
                QMetaObject::invokeMethod(context, [live, onError, error = _error] {
                    if (*live)
                        onError(error);
                }, Qt::QueuedConnection);
            return Subscription([live] { *live = false; });
        }

    private:
        std::exception_ptr _error;
    };
    template <class R>
    static Observable<R> failing(std::exception_ptr error)
    {
        return Observable<R>(std::make_shared<FailingSource<R>>(std::move(error)));
    }

    template <class R>
    static QFuture<R> ready(R value)
    {
        QPromise<R> promise;
        promise.start();
        promise.addResult(std::move(value));
        promise.finish();
        return promise.future();
    }
    template <class R>
    static QFuture<R> failed(std::exception_ptr error)
    {
        QPromise<R> promise;
        promise.start();
        promise.setException(error);
        promise.finish();
        return promise.future();
    }
    static QFuture<void> doneVoid()
    {
        QPromise<void> promise;
        promise.start();
        promise.finish();
        return promise.future();
    }
    static QFuture<void> failedVoid(std::exception_ptr error) { return failed<void>(error); }

    Less _less;
    QList<T> _records;
    std::shared_ptr<ObservableValue<QList<T>>> _all;
    QMap<QString, Filtered> _filtered;
    QMap<QString, std::shared_ptr<ObservableValue<std::optional<T>>>> _byId;
};
