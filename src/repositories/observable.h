/*
 * Carries query results from a source to listeners through small copyable handles. A handle
 * forwards listen() to its shared source; a mapped source wraps another handle and converts values
 * on the way through, while the in-memory source keeps one value and queues calls to its
 * listeners. Queued calls look their listener up again by id when they run, so one that has
 * unsubscribed in the meantime is not called.
 */
#pragma once

#include "repositories/subscription.h"

#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>

// The source behind an observable query. Implementations deliver on the UI thread,
// never synchronously inside listen(), and never to a listener whose context is gone.
template <class T>
class ObservableSource {
public:
    using ValueCallback = std::function<void(const T&)>;
    using ErrorCallback = std::function<void(std::exception_ptr)>;
    virtual ~ObservableSource() = default;
    virtual Subscription listen(QObject* context, ValueCallback onValue, ErrorCallback onError) = 0;
};

// An observable query handle: cheap to copy; each listen() is one listener.
template <class T>
class Observable {
public:
    Observable() = default;
    explicit Observable(std::shared_ptr<ObservableSource<T>> source) : _source(std::move(source)) {}

    Subscription listen(QObject* context, typename ObservableSource<T>::ValueCallback onValue,
                        typename ObservableSource<T>::ErrorCallback onError = {}) const
    {
        // A default-constructed handle has no source: listening gives an empty Subscription and
        // calls nothing back.
        if (!_source)
            return {};
        return _source->listen(context, std::move(onValue), std::move(onError));
    }
    bool isValid() const { return static_cast<bool>(_source); }

private:
    std::shared_ptr<ObservableSource<T>> _source;
};

// Each value of another observable, turned into a T by a function (run on the UI thread).
template <class T, class Source>
class MappedObservableSource : public ObservableSource<T> {
public:
    MappedObservableSource(Observable<Source> source, std::function<T(const Source&)> map)
        : _source(std::move(source)), _map(std::move(map))
    {
    }
    Subscription listen(QObject* context, typename ObservableSource<T>::ValueCallback onValue,
                        typename ObservableSource<T>::ErrorCallback onError) override
    {
        // The function is copied into the callback, so it does not depend on this object's
        // lifetime. It runs once per listener and value: two listeners convert the same value
        // twice. Errors pass through unconverted.
        return _source.listen(
            context, [map = _map, onValue = std::move(onValue)](const Source& value) { onValue(map(value)); },
            std::move(onError));
    }

private:
    Observable<Source> _source;
    std::function<T(const Source&)> _map;
};

// Callers passing a lambda name both types, as in mapObservable<CatCounts, QList<Cat>>, because
// template deduction cannot see through the conversion to std::function.
template <class T, class Source>
Observable<T> mapObservable(Observable<Source> source, std::function<T(const Source&)> map)
{
    return Observable<T>(std::make_shared<MappedObservableSource<T, Source>>(std::move(source), std::move(map)));
}

// An in-memory observable value: every listener gets the current value (once set) and
// each later one, queued to its context on the context's thread. Serves fakes and caches.
template <class T>
class ObservableValue : public ObservableSource<T>, public std::enable_shared_from_this<ObservableValue<T>> {
public:
    // The private constructor forces shared ownership, which shared_from_this requires;
    // make_shared could not reach that constructor.
    static std::shared_ptr<ObservableValue<T>> create() { return std::shared_ptr<ObservableValue<T>>(new ObservableValue<T>()); }
    static std::shared_ptr<ObservableValue<T>> create(T initial)
    {
        auto v = create();
        v->_value = std::move(initial);
        return v;
    }

    Observable<T> observable() { return Observable<T>(this->shared_from_this()); }

    // Values are not compared, so setting an equal one notifies again. The queued calls read the
    // value when they run: set(1) and set(2) before the event loop turns give two calls, both with
    // 2.
    void set(T value)
    {
        _value = std::move(value);
        for (auto& [id, l] : _listeners)
            deliver(id, l);
    }
    // Leaves the stored value alone and does not keep the error, so a later listener gets the
    // value and not the failure.
    void fail(std::exception_ptr error)
    {
        for (auto& [id, l] : _listeners) {
            if (!l.onError || !l.context)
                continue;
            std::weak_ptr<ObservableValue<T>> weak = this->shared_from_this();
            auto onError = l.onError;
            QMetaObject::invokeMethod(l.context, [weak, id = id, onError, error] {
                auto self = weak.lock();
                if (self && self->_listeners.count(id))
                    onError(error);
            }, Qt::QueuedConnection);
        }
    }
    const std::optional<T>& value() const { return _value; }
    // Counts entries until their Subscription removes them, even if their context is already
    // destroyed.
    int listenerCount() const { return static_cast<int>(_listeners.size()); }

    Subscription listen(QObject* context, typename ObservableSource<T>::ValueCallback onValue,
                        typename ObservableSource<T>::ErrorCallback onError) override
    {
        // Ids count up from 1 and are not reused, so a call queued for a removed listener cannot
        // reach a newer one.
        const int id = ++_nextId;
        auto& l = _listeners[id];
        l.context = context;
        l.onValue = std::move(onValue);
        l.onError = std::move(onError);
        if (_value)
            deliver(id, l);
        // Held weakly, so a Subscription neither keeps the source alive nor touches it after it is
        // gone.
        std::weak_ptr<ObservableValue<T>> weak = this->shared_from_this();
        return Subscription([weak, id] {
            if (auto self = weak.lock())
                self->_listeners.erase(id);
        });
    }

private:
    ObservableValue() = default;
    struct Listener {
        // Turns null by itself when the context object is destroyed.
        QPointer<QObject> context;
        typename ObservableSource<T>::ValueCallback onValue;
        typename ObservableSource<T>::ErrorCallback onError;
    };

    void deliver(int id, Listener& l)
    {
        if (!l.context)
            return;
        // A queued call must not prolong the source's life either; if the source is gone by then,
        // the call does nothing.
        std::weak_ptr<ObservableValue<T>> weak = this->shared_from_this();
        QMetaObject::invokeMethod(l.context, [weak, id] {
            auto self = weak.lock();
            if (!self)
                return;
            auto it = self->_listeners.find(id);
            if (it == self->_listeners.end() || !self->_value || !it->second.onValue)
                return;
            // Both are copied because the callback may unsubscribe itself, erasing this entry, or
            // call set(), replacing the value, while it is still running.
            auto onValue = it->second.onValue;
            const T value = *self->_value;
            onValue(value);
        }, Qt::QueuedConnection);
    }

    // Ordered by id, so listeners are notified in the order they subscribed.
    std::map<int, Listener> _listeners;
    std::optional<T> _value;
    int _nextId = 0;
};
