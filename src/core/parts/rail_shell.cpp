/*
 * Sets a scrolling column of destinations, a divider and a page side by side. A click emits
 * selected with the section's index and leaves the highlight alone; setSelectedIndex moves it and
 * queues a scroll that brings the destination into view. _updateWidth keeps the column's width in
 * step with the labels, the extended state and the scroll bar. _revealSelected runs after a
 * selection, a show and a viewport resize, always queued so that layout work already under way can
 * finish first.
 */
#include "core/parts/rail_shell.h"

#include "core/navigation/nav_section.h"
#include "core/parts/rail_brand_mark.h"
#include "core/parts/rail_shell_destination.h"
#include "core/theme/app_theme.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int kRailPadding = 8;

// The rail's own surface, dark in both themes.
class RailSurface : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(AppTheme::kNavigationBackground));
    }
};

QString scrollBarSheet()
{
    return QStringLiteral(
        "QScrollArea { background: #1e0a36; border: none; }"
        "QScrollBar:vertical { background: #1e0a36; width: 8px; margin: 0px; border: none; }"
        "QScrollBar::handle:vertical { background: rgba(255, 255, 255, 0.28); border-radius: 3px;"
        "  min-height: 32px; margin: 2px 2px 2px 0px; }"
        "QScrollBar::handle:vertical:hover { background: rgba(255, 255, 255, 0.45); }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; border: none; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }");
}

} // namespace

RailShell::RailShell(QWidget* parent)
    : QWidget(parent), _scroll(new QScrollArea(this)), _rail(new RailSurface), _brand(new RailBrandMark),
      _divider(new QFrame(this)), _row(new QHBoxLayout(this))
{
    // The column joins the scroll area before it is filled, so that each destination
    // is styled once.
    _scroll->setObjectName(QStringLiteral("railScroll"));
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lets the column grow to the viewport's height when its content is shorter; otherwise the
    // stretch at its end would have nothing to fill.
    _scroll->setWidgetResizable(true);
    _scroll->setStyleSheet(scrollBarSheet());
    _scroll->viewport()->setAutoFillBackground(false);
    // Needed to learn of changes in the visible height, which eventFilter turns into a new reveal.
    _scroll->viewport()->installEventFilter(this);
    _scroll->setWidget(_rail);
    auto* column = new QVBoxLayout(_rail);
    column->setContentsMargins(0, kRailPadding, 0, kRailPadding);
    column->setSpacing(0);
    column->addWidget(_brand, 0, Qt::AlignLeft);
    column->addSpacing(kRailPadding);
    const QList<NavSection>& sections = NavSection::all();
    // The position in _destinations equals the index in the full section list. The emitted value
    // and setSelectedIndex both depend on that, so nothing may be skipped or reordered here.
    for (int i = 0; i < sections.size(); ++i) {
        auto* destination = new RailDestination(sections[i]);
        destination->setObjectName(QStringLiteral("railDestination_") + sections[i].route.mid(1));
        connect(destination, &QAbstractButton::clicked, this, [this, i] { Q_EMIT selected(i); });
        // One destination shows the hover look at a time: the one the pointer entered last.
        connect(destination, &RailDestination::pointerEntered, this, [this, destination] {
            for (RailDestination* other : std::as_const(_destinations))
                if (other != destination)
                    other->clearHover();
        });
        connect(destination, &RailDestination::pointerLeft, this, [this] {
            // Clears the destination that was left as well, so no hover look remains behind.
            for (RailDestination* other : std::as_const(_destinations))
                other->clearHover();
        });
        column->addWidget(destination);
        _destinations << destination;
    }
    column->addStretch(1);

    _scroll->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // A scroll bar must not narrow the rail: the column widens by its width.
    connect(_scroll->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { _updateWidth(); });
    // Destinations moved under a still pointer: the hover look follows the pointer.
    connect(_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        for (RailDestination* destination : _destinations)
            destination->followPointer();
    });

    _divider->setObjectName(QStringLiteral("railDivider"));
    _divider->setProperty("role", "verticalDivider");
    _divider->setFrameShape(QFrame::NoFrame);
    _divider->setFixedWidth(1);

    _row->setContentsMargins(0, 0, 0, 0);
    _row->setSpacing(0);
    _row->addWidget(_scroll);
    _row->addWidget(_divider);

    // Needs at least one section in the list.
    _destinations.first()->setSelected(true);
    _updateWidth();
}

int RailShell::railWidth() const
{
    if (!_extended)
        return RailBrandMark::kCollapsedWidth;
    // The widest of the minimum, the brand mark and each destination's extended width wins, so no
    // label sets the width alone. The brand's hint counts only once the brand itself is extended.
    int width = qMax(kExtendedMinimumWidth, _brand->sizeHint().width());
    for (const RailDestination* destination : _destinations)
        width = qMax(width, destination->extendedWidth());
    return width;
}

void RailShell::_updateWidth()
{
    const int rail = railWidth();
    _rail->setFixedWidth(rail);
    const QScrollBar* bar = _scroll->verticalScrollBar();
    // A maximum above 0 means the column is taller than the view, so the bar is showing. A rail of
    // 80 with a bar of 8 then makes the scroll area 88 wide, while the column stays at 80.
    const int barWidth = bar->maximum() > 0 ? bar->sizeHint().width() : 0;
    _scroll->setFixedWidth(rail + barWidth);
}

void RailShell::setSelectedIndex(int index)
{
    // An index out of range selects the first destination, so _selected can be used as a subscript
    // later on.
    if (index < 0 || index >= _destinations.size())
        index = 0;
    _selected = index;
    for (int i = 0; i < _destinations.size(); ++i)
        _destinations[i]->setSelected(i == index);
    // After the pending layout, so that the destination's place is known.
    QMetaObject::invokeMethod(this, [this] { _revealSelected(false); }, Qt::QueuedConnection);
}

void RailShell::_revealSelected(bool viewResized)
{
    // A hidden rail is skipped here; showEvent queues the call again.
    if (!isVisible())
        return;
    // Carries out a pending layout now, so that the positions read below are current.
    _rail->layout()->activate();
    QScrollBar* bar = _scroll->verticalScrollBar();
    const int view = _scroll->viewport()->height();
    // Not laid out yet.
    if (view < RailDestination::kHeight)
        return;
    const int top = _destinations[_selected]->y();
    const int bottom = top + _destinations[_selected]->height();
    const int current = bar->value();
    // True only when the whole destination is in view. With a view of 200, one from 324 to 380
    // shows at 212 (212 to 412) but not at 156 (156 to 356).
    const auto shows = [&](int value) { return top >= value && bottom <= value + view; };
    // Scroll positions that cut no entry at the top: the rail's top and each destination's top.
    QList<int> stops{0};
    for (const RailDestination* destination : _destinations)
        stops << destination->y();

    int target = current;
    if (!shows(current)) {
        // Hidden above the view: its own top becomes the top edge, which is the shortest way that
        // shows it whole.
        if (top < current) {
            target = top;
        } else {
            // Hidden below the view: take the first stop that brings the bottom edge in. With
            // stops 0, 100, 156, 212, a view of 200 and a bottom of 380, the stop must be at least
            // 180, so 212 is taken. The stops ascend because the column lays out the destinations
            // in order. With no such stop the end of the rail remains.
            target = bar->maximum();
            for (const int stop : stops) {
                if (stop >= bottom - view) {
                    target = stop;
                    break;
                }
            }
            if (target > bar->maximum()) {
                // The end of the rail: the last stop before it when the selected one still shows.
                target = bar->maximum();
                // Searched from the back for the greatest stop within the range. In the example
                // with a maximum of 200 that is 156, which does not show the destination, so 200
                // stays. The search ends at this one stop, since a smaller one would show even
                // less of the bottom.
                for (auto stop = stops.crbegin(); stop != stops.crend(); ++stop) {
                    if (*stop <= bar->maximum()) {
                        if (shows(*stop))
                            target = *stop;
                        break;
                    }
                }
            }
        }
    } else if (viewResized && current == _revealedAt) {
        // Where this rail scrolled itself and the view has grown since: back to the first
        // stop that still shows the selected destination.
        for (const int stop : stops) {
            // The stop may not lie beyond the current position, so a grown view scrolls the rail
            // back towards its top and never further down.
            if (stop <= current && shows(stop)) {
                target = stop;
                break;
            }
        }
    }
    bar->setValue(qBound(bar->minimum(), target, bar->maximum()));
    // Compared at the next viewport resize: the way back is tried only if the bar still stands at
    // this value. At the top there is nothing to go back from, and -1 matches no scroll position.
    _revealedAt = bar->value() > 0 ? bar->value() : -1;
}

bool RailShell::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed and goes on to the base class, so the scroll area still handles
    // its own resize.
    if (watched == _scroll->viewport() && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, [this] { _revealSelected(true); }, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void RailShell::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A selection made while the rail was hidden had no effect on the scroll position, so it is
    // made up for here.
    QMetaObject::invokeMethod(this, [this] { _revealSelected(false); }, Qt::QueuedConnection);
}

void RailShell::setExtended(bool extended)
{
    if (_extended == extended)
        return;
    _extended = extended;
    // The brand and the destinations have to switch before _updateWidth, because railWidth
    // measures them in their new state.
    _brand->setExtended(extended);
    for (RailDestination* destination : _destinations)
        destination->setExtended(extended);
    _updateWidth();
}

void RailShell::setPage(QWidget* page)
{
    if (_page == page)
        return;
    // The old page is released without a parent and not deleted; its owner has to keep track of
    // it.
    if (_page)
        takePage();
    _page = page;
    if (!page)
        return;
    // Goes to the right of the divider; the stretch gives it the width that the fixed rail and
    // divider leave.
    _row->addWidget(page, 1);
    page->show();
}

QWidget* RailShell::takePage()
{
    QWidget* page = _page;
    _page = nullptr;
    if (page) {
        _row->removeWidget(page);
        // Ends the shell's ownership, so that the page outlives it and can be placed in another
        // layout. It is hidden by this, and setPage shows it again.
        page->setParent(nullptr);
    }
    return page;
}

void RailShell::changeEvent(QEvent* event)
{
    // The extended rail is as wide as its longest label.
    if (event->type() == QEvent::LanguageChange) {
        // Renews the labels before the width is measured, whether or not each destination has
        // received its own language event yet. Measured earlier, the rail would keep the width of
        // the old language.
        for (RailDestination* destination : _destinations)
            destination->retranslate();
        _updateWidth();
    }
    QWidget::changeEvent(event);
}
