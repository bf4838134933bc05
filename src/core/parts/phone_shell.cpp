/*
 * Stacks a page above a fixed-height bar and converts between two numberings: positions on the bar
 * and indexes in the full section list. A tap goes to _onTap, which either opens the sheet or
 * emits selected with a full-list index. The highlight does not move with the tap; it moves when
 * setSelectedIndex is called, so the receiver of the signal has to call it.
 */
#include "core/parts/phone_shell.h"

#include "core/navigation/nav_section.h"
#include "core/parts/more_sheet.h"
#include "core/parts/phone_shell_destination.h"
#include "core/theme/app_theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The bar's own surface, dark in both themes.
class BarSurface : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(AppTheme::kNavigationBackground));
    }
};

bool isSecondaryRoute(const QString& route)
{
    for (const NavSection& section : NavSection::secondarySections())
        if (section.route == route)
            return true;
    return false;
}

} // namespace

PhoneShell::PhoneShell(QWidget* parent) : QWidget(parent), _bar(new BarSurface(this)), _column(new QVBoxLayout(this))
{
    _bar->setObjectName(QStringLiteral("bottomBar"));
    _bar->setFixedHeight(BottomBarDestination::kHeight);
    _bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(_bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const QList<NavSection>& primary = NavSection::primarySections();
    // Runs one step past the primary sections: with four of them, k = 0 to 3 are sections and k =
    // 4 is the destination without a section, which is also the value of moreIndex(). _onTap
    // relies on this numbering.
    for (int k = 0; k <= primary.size(); ++k) {
        auto* destination = new BottomBarDestination(k < primary.size() ? std::optional(primary[k]) : std::nullopt);
        destination->setObjectName(k < primary.size() ? QStringLiteral("barDestination_") + primary[k].route.mid(1)
                                                      : QStringLiteral("barDestination_more"));
        connect(destination, &QAbstractButton::clicked, this, [this, k] { _onTap(k); });
        row->addWidget(destination, 1);
        _destinations << destination;
    }

    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
    _column->addWidget(_bar);
    setSelectedIndex(0);
}

int PhoneShell::moreIndex()
{
    return int(NavSection::primarySections().size());
}

int PhoneShell::barIndexFor(int sectionIndex)
{
    const QList<NavSection>& all = NavSection::all();
    // An index outside the list counts as the first section. The fallback is evaluated in either
    // case, so the list must not be empty.
    const QString route = all.value(sectionIndex, all.first()).route;
    if (isSecondaryRoute(route))
        return moreIndex();
    const QList<NavSection>& primary = NavSection::primarySections();
    for (int k = 0; k < primary.size(); ++k)
        if (primary[k].route == route)
            return k;
    // Reached by a route that is in neither the primary nor the secondary list; the first
    // destination is highlighted then.
    return 0;
}

void PhoneShell::setSelectedIndex(int sectionIndex)
{
    _section = sectionIndex;
    _barSelected = barIndexFor(sectionIndex);
    for (int k = 0; k < _destinations.size(); ++k)
        _destinations[k]->setSelected(k == _barSelected);
}

void PhoneShell::_onTap(int barIndex)
{
    if (barIndex == moreIndex()) {
        openMore();
        return;
    }
    const QString route = NavSection::primarySections().at(barIndex).route;
    // A bar position is not an index in the full list, so the section is looked up again by its
    // route; an unknown route gives 0.
    Q_EMIT selected(int(NavSection::indexOfRoute(route).value_or(0)));
}

void PhoneShell::openMore()
{
    // The QPointer turns null once the sheet is destroyed, so a second sheet is refused just as
    // long as the first one exists.
    if (_sheet)
        return;
    const QList<NavSection>& all = NavSection::all();
    const QString current = all.value(_section, all.first()).route;
    auto* sheet = new MoreSheet(window(), current);
    _sheet = sheet;
    // The sheet already reports indexes of the full list, so its signal is passed on unconverted.
    connect(sheet, &MoreSheet::picked, this, &PhoneShell::selected);
    // The sheet belongs to the window; it goes when this layout goes.
    connect(this, &QObject::destroyed, sheet, &QObject::deleteLater);
    sheet->open();
}

MoreSheet* PhoneShell::moreSheet() const
{
    return _sheet;
}

void PhoneShell::setPage(QWidget* page)
{
    if (_page == page)
        return;
    // The replaced page is not deleted but left without a parent, so whoever needs it later must
    // hold a pointer to it.
    if (_page)
        takePage();
    _page = page;
    if (!page)
        return;
    // Position 0 keeps the page above the bar, and the stretch gives it the height the fixed bar
    // leaves.
    _column->insertWidget(0, page, 1);
    page->show();
}

QWidget* PhoneShell::takePage()
{
    QWidget* page = _page;
    _page = nullptr;
    if (page) {
        _column->removeWidget(page);
        // Leaving the layout does not change the parent; without this the page would still be
        // deleted together with the shell. It also hides the page, which is why setPage calls
        // show().
        page->setParent(nullptr);
    }
    return page;
}

void PhoneShell::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        _bar->update();
    QWidget::changeEvent(event);
}
