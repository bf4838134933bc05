#include "support/settle_watch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

SettleWatch::SettleWatch(QWidget* root) : _root(root)
{
    QCoreApplication::instance()->installEventFilter(this);
    _sinceLast.start();
}

SettleWatch::~SettleWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool SettleWatch::eventFilter(QObject* watched, QEvent* event)
{
    ++_delivered;
    switch (event->type()) {
    case QEvent::LayoutRequest:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Paint:
        break;
    default:
        return false;
    }
    if (!watched->isWidgetType() || !_root)
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != _root && !_root->isAncestorOf(widget))
        return false;
    ++_events;
    ++_counts[widget];
    if (!_names.contains(widget))
        _names.insert(widget, describe(widget));
    _sinceLast.restart();
    return false;
}

bool SettleWatch::waitQuiet(int quietMs, int timeoutMs)
{
    _counts.clear();
    _names.clear();
    _events = 0;
    _sinceLast.restart();
    QDeadlineTimer deadline(timeoutMs);
    // The quiet time ends with a pass that found nothing to deliver: events posted while a
    // pass runs wait for the next one, so a slow pass or a thread that was not scheduled
    // for a while can outlast the quiet time with a layout still queued.
    for (;;) {
        const bool delivered = _pass();
        if (!delivered && _sinceLast.elapsed() >= quietMs)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
}

bool SettleWatch::waitIdle(int timeoutMs)
{
    SettleWatch watch(nullptr);
    QThreadPool* pool = QThreadPool::globalInstance();
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // A result reported before a worker stops is posted before the pool counts it idle.
        const bool poolIdle = pool->activeThreadCount() == 0;
        if (!watch._pass() && poolIdle)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
}

bool SettleWatch::_pass()
{
    const int delivered = _delivered;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return _delivered != delivered;
}

QString SettleWatch::busiest(int count) const
{
    QList<std::pair<int, QString>> ranked;
    for (auto it = _counts.cbegin(); it != _counts.cend(); ++it)
        ranked.append({it.value(), _names.value(it.key())});
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList lines;
    for (qsizetype i = 0; i < qMin<qsizetype>(count, ranked.size()); ++i)
        lines << QStringLiteral("%1 (%2 events)").arg(ranked[i].second).arg(ranked[i].first);
    return lines.join(QStringLiteral("; "));
}

QString SettleWatch::describe(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("(gone)");
    QStringList chain;
    int named = 0;
    for (const QWidget* w = widget; w && named < 3; w = w->parentWidget()) {
        QString part = QString::fromLatin1(w->metaObject()->className());
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            part += QStringLiteral(" \"%1\"").arg(w->objectName());
        // The widget itself, then its ancestors of the program's own classes.
        if (w == widget || !part.startsWith(u'Q')) {
            chain << part;
            ++named;
        }
    }
    return chain.join(QStringLiteral(" in "));
}
