#pragma once

#include <QSemaphore>
#include <QThreadPool>

// Keeps the work started on the global pool waiting until release() or the end of
// the scope, so that a test can act while that work is surely still under way.
class HeldWorkerPool {
public:
    HeldWorkerPool()
        : _pool(QThreadPool::globalInstance())
        , _threads(_pool->maxThreadCount())
    {
        _pool->waitForDone();
        _pool->setMaxThreadCount(1);
        _pool->start([this] {
            _started.release();
            _gate.acquire();
        });
        _started.acquire();
    }
    HeldWorkerPool(const HeldWorkerPool&) = delete;
    HeldWorkerPool& operator=(const HeldWorkerPool&) = delete;
    ~HeldWorkerPool() { release(); }

    void release()
    {
        if (_released)
            return;
        _released = true;
        _pool->setMaxThreadCount(_threads);
        _gate.release();
    }

private:
    QThreadPool* _pool;
    int _threads;
    QSemaphore _started;
    QSemaphore _gate;
    bool _released = false;
};
