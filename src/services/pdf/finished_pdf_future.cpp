/*
 * Runs a synchronous build and wraps its outcome in a QFuture, for callers that expect an
 * asynchronous result.
 */
#include "services/pdf/finished_pdf_future.h"

#include <QPromise>

QFuture<QByteArray> finishedPdfFuture(const std::function<QByteArray()>& build)
{
    QPromise<QByteArray> promise;
    QFuture<QByteArray> future = promise.future();
    promise.start();
    try {
        promise.addResult(build());
    } catch (...) {
        // A throw from build lands here, so finish() is still reached.
        promise.setException(std::current_exception());
    }
    promise.finish();
    return future;
}
