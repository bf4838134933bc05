#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>

// Processes events until the condition holds or the time is up; returns the condition.
// Objects freed with deleteLater() are deleted on the way: without a running event loop
// processEvents() never delivers deferred deletions, and they would pile up for the rest
// of the test process.
// (QTRY_* report to QTest, not to GoogleTest, so a failure there would go unnoticed.)
template <class Condition>
bool waitUntil(Condition condition, int timeoutMs = 2000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}
