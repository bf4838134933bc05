#pragma once

#include "repositories/observable.h"

#include <QFuture>
#include <QMetaObject>
#include <QPromise>

#include <memory>

// The first result of an observable query as a one-shot future; the listening ends once
// it has answered. Nothing answers once the context is gone.
template <class T>
QFuture<T> firstResult(const Observable<T>& observable, QObject* context)
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    auto subscription = std::make_shared<Subscription>();
    auto answered = std::make_shared<bool>(false);
    const auto stop = [context, subscription] {
        QMetaObject::invokeMethod(context, [subscription] { subscription->cancel(); }, Qt::QueuedConnection);
    };
    *subscription = observable.listen(
        context,
        [promise, answered, stop](const T& value) {
            if (std::exchange(*answered, true))
                return;
            promise->addResult(value);
            promise->finish();
            stop();
        },
        [promise, answered, stop](std::exception_ptr error) {
            if (std::exchange(*answered, true))
                return;
            promise->setException(error);
            promise->finish();
            stop();
        });
    return promise->future();
}
