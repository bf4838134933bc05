#pragma once

#include "repositories/observable.h"

#include <QCoreApplication>
#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QTimer>

#include <exception>
#include <memory>

// The first result an observable query delivers, which is its current result. Call on
// the UI thread; the listening ends once the result is in.
template <class T>
QFuture<T> firstEmission(const Observable<T>& observable)
{
    struct State {
        QObject context;
        QPromise<T> promise;
        Subscription subscription;
        bool done = false;
    };
    auto state = std::make_shared<State>();
    state->promise.start();
    QFuture<T> future = state->promise.future();
    // The listener's callbacks hold the state; cancelling on the next turn of the event
    // loop lets both go.
    const auto finish = [](const std::shared_ptr<State>& s) {
        s->done = true;
        s->promise.finish();
        QTimer::singleShot(0, QCoreApplication::instance(), [s] { s->subscription.cancel(); });
    };
    state->subscription = observable.listen(
        &state->context,
        [state, finish](const T& value) {
            if (state->done)
                return;
            state->promise.addResult(value);
            finish(state);
        },
        [state, finish](std::exception_ptr error) {
            if (state->done)
                return;
            state->promise.setException(error);
            finish(state);
        });
    return future;
}
