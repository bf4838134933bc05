#pragma once

#include <QFuture>
#include <QPromise>

#include <exception>
#include <memory>
#include <utility>

// The result of an operation made of several asynchronous steps, shared by the steps.
// It may keep a hold (a lock) that it lets go just before the result is announced, so
// that whoever hears of the result can start the next operation at once.
template <class R>
class AsyncOperation {
public:
    static std::shared_ptr<AsyncOperation> start(std::shared_ptr<void> hold = {})
    {
        auto operation = std::shared_ptr<AsyncOperation>(new AsyncOperation(std::move(hold)));
        operation->_promise.start();
        return operation;
    }

    QFuture<R> future() { return _promise.future(); }

    template <class... Value>
    void succeed(Value&&... value)
    {
        if (_finished)
            return;
        if constexpr (sizeof...(Value) > 0)
            _promise.addResult(std::forward<Value>(value)...);
        finish();
    }

    void fail(std::exception_ptr error)
    {
        if (_finished)
            return;
        _promise.setException(error);
        finish();
    }

private:
    explicit AsyncOperation(std::shared_ptr<void> hold) : _hold(std::move(hold)) {}

    void finish()
    {
        _finished = true;
        _hold.reset();
        _promise.finish();
    }

    QPromise<R> _promise;
    std::shared_ptr<void> _hold;
    bool _finished = false;
};
