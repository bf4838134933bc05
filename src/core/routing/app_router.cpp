#include "core/routing/app_router.h"

#include "core/routing/first_run_redirect.h"

AppRouter::AppRouter(std::function<bool()> setupDue, QObject* parent)
    : QObject(parent), _setupDue(std::move(setupDue))
{
}

QString AppRouter::_redirected(const QString& location) const
{
    QString current = location;
    for (int i = 0; i < maxRedirects; ++i) {
        const auto next = firstRunRedirect(current, _setupDue ? _setupDue() : false);
        if (!next)
            break;
        current = *next;
    }
    return current;
}

AppRouter::Entry AppRouter::_entry(const QString& location)
{
    return Entry{_nextKey++, matchLocation(location)};
}

void AppRouter::start(const QString& location)
{
    go(location);
}

void AppRouter::go(const QString& location)
{
    const QString target = _redirected(location);
    // Going where the one page already is keeps it (and what was typed into it).
    if (_stack.size() == 1 && _stack.first().match.location == target)
        return;
    Entry entry = _entry(target);
    // Staying within the shell keeps the shell's page widget; the same section keeps its page.
    if (!_stack.isEmpty() && entry.match.isSection() && _stack.first().match.isSection())
        entry.key = _stack.first().key;
    _stack = {entry};
    Q_EMIT stackChanged();
}

void AppRouter::push(const QString& location)
{
    const QString target = _redirected(location);
    // A redirected push replaces the stack: the setup stands alone, and leaving it never
    // stacks a page over it. A second push of the setup while it is shown does nothing.
    if (target != location || locationPath(target) == u"/setup") {
        go(target);
        return;
    }
    _stack.append(_entry(target));
    Q_EMIT stackChanged();
}

void AppRouter::pop()
{
    if (_stack.size() <= 1)
        return;
    _stack.removeLast();
    Q_EMIT stackChanged();
}

void AppRouter::refresh()
{
    if (_stack.isEmpty())
        return;
    const QString current = currentLocation();
    const QString target = _redirected(current);
    if (target != current)
        go(target);
}

QString AppRouter::currentLocation() const
{
    return _stack.isEmpty() ? QString() : _stack.last().match.location;
}
