#pragma once

#include "services/async/async_operation.h"

#include <QCoreApplication>
#include <QFuture>
#include <QPromise>

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

// One step of an operation: once future is finished, onResult runs on the UI thread with
// its result; a failure of the future, or an exception thrown by onResult, fails the
// operation instead.
template <class T, class R, class OnResult>
void whenFinished(QFuture<T> future, std::shared_ptr<AsyncOperation<R>> operation, OnResult onResult)
{
    future.then(QCoreApplication::instance(), [operation, onResult = std::move(onResult)](QFuture<T> done) mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                done.waitForFinished();   // finished already: only rethrows its failure
                onResult();
            } else {
                onResult(done.result());   // takeResult() would reset the shared state
            }
        } catch (...) {
            operation->fail(std::current_exception());
        }
    });
}

template <class R>
QFuture<R> failedFuture(std::exception_ptr error)
{
    QPromise<R> promise;
    promise.start();
    promise.setException(error);
    promise.finish();
    return promise.future();
}
