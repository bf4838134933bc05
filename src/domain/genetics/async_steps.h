#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QMetaObject>
#include <QObject>
#include <QPromise>

#include <exception>
#include <memory>
#include <optional>
#include <utility>

// Helpers for the chained, one-lookup-at-a-time loading of the pedigree calculations.

// A context for continuations that lives on the calling thread until the chain is done.
// When the application ends with a step still queued, the step is deleted under the event
// queue's lock and drops the last reference there: posting the deletion would wait for that
// lock for ever, so the object is left to the ending process.
inline std::shared_ptr<QObject> makeContinuationContext()
{
    return std::shared_ptr<QObject>(new QObject, [](QObject* o) {
        if (!QCoreApplication::closingDown())
            o->deleteLater();
    });
}

// Runs step later on the context's thread, so that answers that arrive at once do not
// stack one continuation inside the other.
template <class F>
void postStep(QObject* context, F&& step)
{
    QMetaObject::invokeMethod(context, std::forward<F>(step), Qt::QueuedConnection);
}

// The result of a finished future; when it has none, its failure (or cancellation) is
// passed on to promise, which is then finished, and the answer is empty.
template <class T, class R>
std::optional<T> resultOrPassFailure(const QFuture<T>& future, QPromise<R>& promise)
{
    try {
        if (future.resultCount() > 0)
            return future.result();
        QFuture<T>(future).waitForFinished(); // rethrows a stored failure
        promise.future().cancel();
    } catch (...) {
        promise.setException(std::current_exception());
    }
    promise.finish();
    return std::nullopt;
}
