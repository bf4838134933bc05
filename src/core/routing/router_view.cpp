#include "core/routing/router_view.h"

#include "core/routing/section_host.h"

RouterView::RouterView(AppRouter* router, PageFactory pages, ShellFactory shells, QWidget* parent)
    : QStackedWidget(parent), _router(router), _pages(std::move(pages)), _shells(std::move(shells))
{
    connect(router, &AppRouter::stackChanged, this, &RouterView::_sync);
    _sync();
}

QWidget* RouterView::topPage() const
{
    return _shown.isEmpty() ? nullptr : _shown.last().widget.data();
}

// A shell joins the stack before its page is built, so the page's widgets are
// restyled once, when the page joins the shown tree, not again with the shell.
QWidget* RouterView::_build(const RouteMatch& match)
{
    if (!match.isSection()) {
        QWidget* page = _pages(match);
        addWidget(page);
        return page;
    }
    SectionHost* host = _shells();
    addWidget(host);
    host->showSection(match.location, _pages(match));
    return host;
}

void RouterView::_sync()
{
    const auto& stack = _router->stack();
    qsizetype keep = 0;
    while (keep < stack.size() && keep < _shown.size() && _shown[keep].key == stack[keep].key && _shown[keep].widget)
        ++keep;
    // Entries from `keep` on are gone: drop their widgets.
    for (qsizetype i = _shown.size() - 1; i >= keep; --i) {
        if (QWidget* w = _shown[i].widget) {
            removeWidget(w);
            w->deleteLater();
        }
    }
    _shown.resize(keep);
    // A kept shell whose section changed shows the new section's page.
    if (keep > 0 && stack.first().match.isSection() && _shown.first().location != stack.first().match.location) {
        if (auto* host = qobject_cast<SectionHost*>(_shown.first().widget.data()))
            host->showSection(stack.first().match.location, _pages(stack.first().match));
        _shown.first().location = stack.first().match.location;
    }
    for (qsizetype i = keep; i < stack.size(); ++i) {
        QWidget* w = _build(stack[i].match);
        _shown.append({stack[i].key, stack[i].match.location, w});
    }
    if (QWidget* top = topPage())
        setCurrentWidget(top);
}
