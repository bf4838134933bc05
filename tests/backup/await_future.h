#pragma once

#include "support/wait_until.h"

#include <QCoreApplication>
#include <QFuture>

#include <exception>
#include <stdexcept>

// Processes events until the future is finished; gives its result or rethrows its failure.
template <class T>
T awaitFuture(QFuture<T> future, int timeoutMs = 10000)
{
    if (!waitUntil([&] { return future.isFinished(); }, timeoutMs))
        throw std::runtime_error("the future did not finish in time");
    QCoreApplication::processEvents();
    if constexpr (std::is_void_v<T>)
        future.waitForFinished();
    else
        return future.result();
}

// The failure of the future, or none when it succeeded.
template <class T>
std::exception_ptr failureOf(QFuture<T> future)
{
    try {
        awaitFuture(future);
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

template <class E, class T>
bool failsWith(QFuture<T> future)
{
    const std::exception_ptr error = failureOf(future);
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}
