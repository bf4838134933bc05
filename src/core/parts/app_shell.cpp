/*
 * Keeps one page inside whichever of two navigation frames fits the width, a rail or a phone bar.
 * Both frames exist from the start in a stack; a new location updates the selection in both, while
 * the page sits in the current one. A resize that crosses a width limit moves the page over if the
 * frame changes. Picks from either frame are passed to the router as routes.
 */
#include "core/parts/app_shell.h"

#include "core/data/app_context.h"
#include "core/navigation/nav_section.h"
#include "core/parts/phone_shell.h"
#include "core/parts/rail_shell.h"
#include "core/routing/app_router.h"

#include <QApplication>
#include <QResizeEvent>
#include <QStackedLayout>

AppShell::Layout AppShell::layoutForWidth(qreal width)
{
    // The limits belong to the wider layout: 599 gives the phone, 600 the collapsed rail and 1024
    // the extended one.
    if (width < kRailFromWidth)
        return Layout::phone;
    return width < kExtendedRailFromWidth ? Layout::collapsedRail : Layout::extendedRail;
}

AppShell::AppShell(AppContext& context, QWidget* parent)
    : SectionHost(parent), _context(context), _stack(new QStackedLayout(this)), _rail(new RailShell(this)),
      _phone(new PhoneShell(this))
{
    setObjectName(QStringLiteral("appShell"));
    _stack->setContentsMargins(0, 0, 0, 0);
    _stack->addWidget(_rail);
    _stack->addWidget(_phone);
    connect(_rail, &RailShell::selected, this, &AppShell::_onSelect);
    connect(_phone, &PhoneShell::selected, this, &AppShell::_onSelect);
    _arrange();
}

AppShell::~AppShell() = default;

RailShell* AppShell::railShell() const
{
    return _layout == Layout::phone ? nullptr : _rail;
}

PhoneShell* AppShell::phoneShell() const
{
    return _layout == Layout::phone ? _phone : nullptr;
}

void AppShell::showSection(const QString& location, QWidget* page)
{
    // Showing the same page again skips this, so it is not deleted.
    if (_page && _page != page) {
        QWidget* old = _page;
        if (_rail->page() == old)
            _rail->takePage();
        else
            _phone->takePage();
        old->hide();
        // The old page may be the one whose handler asked for this section.
        old->deleteLater();
    }
    _page = page;
    _location = location;
    _selected = NavSection::selectedIndexFor(location);
    _rail->setSelectedIndex(_selected);
    _phone->setSelectedIndex(_selected);
    if (!page)
        return;
    if (_layout == Layout::phone)
        _phone->setPage(page);
    else
        _rail->setPage(page);
}

void AppShell::_onSelect(int index)
{
    const QList<NavSection>& sections = NavSection::all();
    if (index < 0 || index >= sections.size() || !_context.router)
        return;
    _context.router->go(sections[index].route);
}

void AppShell::resizeEvent(QResizeEvent* event)
{
    SectionHost::resizeEvent(event);
    if (layoutForWidth(event->size().width()) != _layout)
        _arrange();
}

void AppShell::_arrange()
{
    const Layout wanted = layoutForWidth(width());
    // _layout starts as phone, so without _arranged a first narrow layout would count as already
    // done.
    if (_arranged && wanted == _layout)
        return;
    _arranged = true;
    _layout = wanted;

    // Typing goes on where it was: the focus follows the page into its new frame.
    QPointer<QWidget> focused = QApplication::focusWidget();
    // Focus that lies outside the page is left alone and not restored below.
    if (focused && (!_page || !_page->isAncestorOf(focused)))
        focused = nullptr;

    if (wanted == Layout::phone) {
        if (_page && _rail->page() == _page)
            _phone->setPage(_rail->takePage());
        _stack->setCurrentWidget(_phone);
    } else {
        _rail->setExtended(wanted == Layout::extendedRail);
        // Asking the phone frame whether it holds the page means that a change between the two
        // rail layouts leaves the page in place.
        if (_page && _phone->page() == _page)
            _rail->setPage(_phone->takePage());
        _stack->setCurrentWidget(_rail);
    }
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
}
