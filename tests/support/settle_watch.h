#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// Watches a widget and everything inside it for layout requests, geometry changes and
// repaints, and tells whether they stop: a widget that keeps laying itself out never
// goes quiet. Waiting has a bound, so a layout that repeats for ever fails instead of hanging.
class SettleWatch : public QObject {
public:
    explicit SettleWatch(QWidget* root);
    ~SettleWatch() override;

    // Processes events until nothing watched happens for quietMs and nothing at all is
    // left to deliver; false when timeoutMs passes first.
    bool waitQuiet(int quietMs = 60, int timeoutMs = 3000);

    // The widgets that were busiest during the last wait, with their event counts.
    QString busiest(int count = 4) const;

    // Events seen since the last wait started.
    int events() const { return _events; }

    // A widget's class, object name and the classes of its first named ancestors.
    static QString describe(const QWidget* widget);

    // Processes events until no work runs on the global worker pool and then a pass finds
    // nothing left to deliver: every result on its way to this thread has arrived and
    // started nothing more, so what has not happened by then will not happen. Work on
    // other threads (the database's worker) is not waited for. False when timeoutMs passes.
    static bool waitIdle(int timeoutMs = 5000);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One pass of the event loop, deferred deletions included; true when it delivered anything.
    bool _pass();

    QPointer<QWidget> _root;
    QHash<const QWidget*, int> _counts;
    QHash<const QWidget*, QString> _names;
    int _events = 0;
    // Every event delivered in this thread, watched or not.
    int _delivered = 0;
    QElapsedTimer _sinceLast;
};
