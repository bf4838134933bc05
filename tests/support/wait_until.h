#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

// Processes events until the condition holds or the time is up; returns the condition.
// (QTRY_* report to QTest, not to GoogleTest, so a failure there would go unnoticed.)
template <class Condition>
bool waitUntil(Condition condition, int timeoutMs = 2000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}
