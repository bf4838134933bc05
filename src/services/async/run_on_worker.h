#pragma once

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <exception>
#include <memory>
#include <type_traits>

// Runs work on a thread of the pool (the global one unless given); its result or
// exception completes the future.
template <class Work>
auto runOnWorker(Work work, QThreadPool* pool = QThreadPool::globalInstance()) -> QFuture<std::invoke_result_t<Work&>>
{
    using R = std::invoke_result_t<Work&>;
    auto promise = std::make_shared<QPromise<R>>();
    auto shared = std::make_shared<Work>(std::move(work));
    promise->start();
    QFuture<R> future = promise->future();
    pool->start([promise, shared] {
        try {
            if constexpr (std::is_void_v<R>)
                (*shared)();
            else
                promise->addResult((*shared)());
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}
