#pragma once

#include "core/routing/route_table.h"

#include <QList>
#include <QObject>

#include <functional>

// The application's one router: a stack of resolved locations. The bottom entry is a
// section (shown inside the shell) or a full page; pushed full pages lie above it.
class AppRouter : public QObject {
    Q_OBJECT
public:
    struct Entry {
        quint64 key = 0;  // the same key means the same page widget
        RouteMatch match;
    };

    // setupDue answers whether the first-run setup is still due; it is asked before
    // every navigation and again on refresh().
    explicit AppRouter(std::function<bool()> setupDue, QObject* parent = nullptr);

    void start(const QString& location = u"/dashboard"_qs);
    void go(const QString& location);
    void push(const QString& location);
    // Closes the top page; the last page is never closed.
    void pop();
    // Runs the redirect again for the current location (the profile controller notified).
    void refresh();

    const QList<Entry>& stack() const { return _stack; }
    QString currentLocation() const;
    bool canPop() const { return _stack.size() > 1; }
    // The key of the top page; 0, which no page has, while the stack is empty.
    quint64 topKey() const { return _stack.isEmpty() ? 0 : _stack.last().key; }
    // Whether the page of that key is the top one: not covered by another, not closed.
    bool isOnTop(quint64 key) const { return key != 0 && topKey() == key; }
    // Whether the page of that key is the top one and pop() would close it.
    bool canClose(quint64 key) const { return isOnTop(key) && canPop(); }

    static constexpr int maxRedirects = 5;

Q_SIGNALS:
    void stackChanged();

private:
    QString _redirected(const QString& location) const;
    Entry _entry(const QString& location);

    std::function<bool()> _setupDue;
    QList<Entry> _stack;
    quint64 _nextKey = 1;
};
