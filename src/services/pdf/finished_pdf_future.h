#pragma once

#include <QByteArray>
#include <QFuture>

#include <functional>

// Runs build on the calling thread and gives a finished future holding its
// bytes, or the exception it threw.
QFuture<QByteArray> finishedPdfFuture(const std::function<QByteArray()>& build);
