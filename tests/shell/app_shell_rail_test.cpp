/*
 * Checks the rail in windows too low for it, and the keyboard. The helpers turn a destination's
 * place in the scrolled content into its place in the view, and the tests use them to require that
 * the selected destination shows whole, that no entry is cut at the top, and that nothing scrolls
 * without need. The hover tests move the content under a still pointer and expect the mark to pass
 * to the destination now beneath it. The last test activates destinations and a sheet row by key.
 */
#include "core/navigation/nav_section.h"
#include "core/parts/more_sheet.h"
#include "core/parts/more_sheet_row.h"
#include "core/parts/phone_shell.h"
#include "core/parts/phone_shell_destination.h"
#include "core/parts/rail_brand_mark.h"
#include "core/parts/rail_shell.h"
#include "core/parts/rail_shell_destination.h"
#include "shell_fixture.h"
#include "support/wait_until.h"

#include <QCursor>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace {

QScrollBar* railScrollBar(RailShell* rail)
{
    // Found by object name, so renaming the scroll area in the rail breaks these helpers.
    return rail->findChild<QScrollArea*>(u"railScroll"_qs)->verticalScrollBar();
}

int railViewHeight(RailShell* rail)
{
    return rail->findChild<QScrollArea*>(u"railScroll"_qs)->viewport()->height();
}

// Where the destination shows within the rail's view.
QRect shownGeometry(RailShell* rail, int index)
{
    // Destinations keep their place in the content while it scrolls, so the bar's value is taken
    // off: one at 400 with the bar at 112 shows at 288.
    return rail->destination(index)->geometry().translated(0, -railScrollBar(rail)->value());
}

bool fullyShown(RailShell* rail, int index)
{
    const QRect shown = shownGeometry(rail, index);
    // bottom() is the last row inside the rectangle, so in a view 600 high it may be 599 at most.
    return shown.top() >= 0 && shown.bottom() < railViewHeight(rail);
}

// The rail scrolled to its top, to a destination's top or to its end: no entry cut at the top.
bool restsOnAStop(RailShell* rail)
{
    QScrollBar* bar = railScrollBar(rail);
    // The end counts as a stop even if it cuts an entry, because the bar can go no further.
    if (bar->value() == 0 || bar->value() == bar->maximum())
        return true;
    for (int i = 0; i < rail->destinationCount(); ++i) {
        // Needs an exact match: one pixel off would already cut an entry or show a strip of the
        // one before.
        if (rail->destination(i)->y() == bar->value())
            return true;
    }
    return false;
}

} // namespace

TEST_F(ShellTest, TheCollapsedRailOpensAtItsTopWithTheSelectedDestinationInView)
{
    AppShell& s = makeShell(700, u"/dashboard"_qs, 900);
    ASSERT_EQ(s.currentLayout(), AppShell::Layout::collapsedRail);
    RailShell* rail = s.railShell();
    QCoreApplication::processEvents();
    // Without something to scroll the checks below would pass for no reason, so the test stops
    // here if the rail fits.
    ASSERT_GT(railScrollBar(rail)->maximum(), 0) << "the collapsed rail does not fit 900 pixels";
    EXPECT_EQ(railScrollBar(rail)->value(), 0) << "the brand and the first destinations show";

    // Opened on each section in turn, the rail shows the selected one whole and cuts no
    // entry at the top; sections that show from the top leave the rail at its top.
    const QList<NavSection>& sections = NavSection::all();
    for (int i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE(i);
        AppShell& opened = makeShell(700, sections[i].route, 900);
        RailShell* r = opened.railShell();
        // The second pass does what the first may have left queued, so the scroll position is read
        // at rest.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_TRUE(fullyShown(r, i));
        EXPECT_TRUE(restsOnAStop(r));
        // True for a destination that fits in the view without scrolling. With a view 850 high and
        // entries of 56, one at 780 ends at 836 and needs no scroll, while one at 836 ends at 892
        // and does.
        if (r->destination(i)->y() + RailDestination::kHeight <= railViewHeight(r)) {
            EXPECT_EQ(railScrollBar(r)->value(), 0) << "no scroll while the selected one is in view";
        }
    }
}

TEST_F(ShellTest, ARailThatScrolledItselfInASmallWindowGoesBackWhenTheWindowGrows)
{
    // The window comes up small, then the window manager gives it its size.
    AppShell& s = makeShell(700, u"/dashboard"_qs, 150);
    RailShell* rail = s.railShell();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fullyShown(rail, 0));
    s.resize(700, 900);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The low window may have made the rail scroll to show the dashboard. That was the rail's own
    // doing, so it is undone once there is room.
    EXPECT_EQ(railScrollBar(rail)->value(), 0);

    // A position the user scrolled to stays.
    railScrollBar(rail)->setValue(RailDestination::kHeight);
    s.resize(700, 880);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(railScrollBar(rail)->value(), RailDestination::kHeight);
}

TEST_F(ShellTest, PickingADestinationScrollsOnlyWhenItWouldBeOutOfView)
{
    AppShell& s = makeShell(1280, u"/dashboard"_qs, 700);
    RailShell* rail = s.railShell();
    QCoreApplication::processEvents();
    QScrollBar* bar = railScrollBar(rail);
    ASSERT_GT(bar->maximum(), 0);
    ASSERT_EQ(bar->value(), 0);
    // Selects through showSection(), without a click or the router. The id serves as the index
    // into NavSection::all(), so the enum and that list must keep the same order.
    const auto pick = [&](NavSectionId id) {
        const QString route = NavSection::all()[int(id)].route;
        s.showSection(route, new QLabel(route));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };

    // A destination in view: nothing moves, the brand mark stays whole.
    pick(NavSectionId::breeding);
    EXPECT_EQ(bar->value(), 0);

    // Financials lies below the view: the rail scrolls by whole entries until it shows.
    const int financials = int(NavSectionId::financials);
    // Makes sure that the next pick really has to scroll.
    ASSERT_FALSE(fullyShown(rail, financials));
    pick(NavSectionId::financials);
    EXPECT_TRUE(fullyShown(rail, financials));
    EXPECT_TRUE(restsOnAStop(rail)) << bar->value();
    // The mark scrolls with the content: it is either wholly above the view, with its bottom below
    // zero, or starts inside it.
    const QRect brand = rail->brandMark()->geometry().translated(0, -bar->value());
    EXPECT_TRUE(brand.bottom() < 0 || brand.top() >= 0) << "the brand mark shows whole or not at all";

    // A neighbour that is in view: nothing moves.
    const int shown = bar->value();
    // Compared with the position after the last scroll, not with 0, as the rail must neither go on
    // nor return.
    pick(NavSectionId::tasks);
    EXPECT_EQ(bar->value(), shown);

    // The last one, then back up to the dashboard: the rail scrolls just far enough.
    pick(NavSectionId::legalDocs);
    EXPECT_TRUE(fullyShown(rail, int(NavSectionId::legalDocs)));
    pick(NavSectionId::dashboard);
    EXPECT_TRUE(fullyShown(rail, 0));
    // Either the rail's top or the dashboard's own top will do, since both leave no entry cut.
    EXPECT_TRUE(restsOnAStop(rail));
}

TEST_F(ShellTest, AfterAScrollTheHoverLookFollowsThePointer)
{
    AppShell& s = makeShell(1280, u"/dashboard"_qs, 600);
    RailShell* rail = s.railShell();
    QCoreApplication::processEvents();
    RailDestination* first = rail->destination(2);
    // The event alone would mark the destination, but the real cursor has to be there too: after
    // the scroll the hover is expected where the pointer is, and no further event is sent.
    QCursor::setPos(first->mapToGlobal(first->rect().center()));
    QEnterEvent enter(first->rect().center(), first->mapTo(first->window(), first->rect().center()),
                      first->mapToGlobal(first->rect().center()));
    QCoreApplication::sendEvent(first, &enter);
    ASSERT_TRUE(first->isHovered());

    // Scrolling moves other destinations under the still pointer.
    QScrollBar* bar = railScrollBar(rail);
    // Two entries of scroll bring destination 2 + 2 = 4 to where destination 2 was.
    bar->setValue(RailDestination::kHeight * 2);
    QCoreApplication::processEvents();
    EXPECT_FALSE(first->isHovered());
    // Stays -1 until a hovered destination is found; a second one then fails the check in the
    // loop.
    int under = -1;
    for (int i = 0; i < rail->destinationCount(); ++i) {
        if (rail->destination(i)->isHovered()) {
            EXPECT_EQ(under, -1) << "one destination at a time";
            under = i;
        }
    }
    EXPECT_EQ(under, 4);
}

TEST_F(ShellTest, AfterAWheelTurnOnlyTheDestinationUnderThePointerShowsTheHover)
{
    AppShell& s = makeShell(1280, u"/dashboard"_qs, 600);
    RailShell* rail = s.railShell();
    QCoreApplication::processEvents();
    QWindow* window = s.windowHandle();
    // The window handle is needed because mouse moves sent to the window, and not to a single
    // widget, make the toolkit work out enter and leave itself.
    ASSERT_TRUE(window);
    // The pointer moved there as a mouse moves it: the toolkit sends its enter and leave.
    const auto pointAt = [&](const QPoint& global) {
        QCursor::setPos(global);
        QTest::mouseMove(window, window->mapFromGlobal(global));
        QCoreApplication::processEvents();
    };
    // Returns every hovered index, so a mark left behind shows up as a second entry in the
    // comparison.
    const auto hovered = [&] {
        QList<int> shown;
        for (int i = 0; i < rail->destinationCount(); ++i)
            if (rail->destination(i)->isHovered())
                shown.append(i);
        return shown;
    };
    // Worked out from geometry and cursor alone, without isHovered(), to have an independent
    // answer to compare with. It is -1 when the pointer is over none.
    const auto underPointer = [&] {
        for (int i = 0; i < rail->destinationCount(); ++i) {
            RailDestination* d = rail->destination(i);
            if (d->isVisible() && d->rect().contains(d->mapFromGlobal(QCursor::pos())))
                return i;
        }
        return -1;
    };
    const auto centreOf = [&](int i) { return rail->destination(i)->mapToGlobal(rail->destination(i)->rect().center()); };

    pointAt(centreOf(2));
    ASSERT_EQ(hovered(), QList<int>{2});

    // A wheel turn over the rail moves other destinations under the still pointer.
    auto* scroll = rail->findChild<QScrollArea*>(u"railScroll"_qs);
    ASSERT_TRUE(scroll);
    QWidget* wheeled = scroll->viewport();
    const QPointF at = wheeled->mapFromGlobal(centreOf(2));
    // An angle of -120 is one notch of a common wheel, turned towards the user, which scrolls
    // down. No mouse move comes with it, so the hover has to be brought up to date by the scroll
    // itself.
    QWheelEvent wheel(at, wheeled->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(wheeled, &wheel);
    QCoreApplication::processEvents();
    ASSERT_GT(railScrollBar(rail)->value(), 0);
    // How far a notch scrolls is not fixed here, so the destination now under the pointer is
    // looked up and only has to be another than 2.
    const int below = underPointer();
    ASSERT_NE(below, 2);
    EXPECT_EQ(hovered(), QList<int>{below});

    // On to the next destination, and within it.
    pointAt(centreOf(below + 1));
    EXPECT_EQ(hovered(), QList<int>{below + 1});
    // A small move inside the same destination must neither drop the mark nor add one.
    pointAt(centreOf(below + 1) + QPoint(3, 2));
    EXPECT_EQ(hovered(), QList<int>{below + 1});
}

TEST_F(ShellTest, EnterAndSpaceActivateTheFocusedDestination)
{
    AppShell& wide = makeShell(1280, u"/dashboard"_qs);
    // Return is the main key and Enter the one on the keypad; Qt reports them as different keys.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // Back to the dashboard before each key, or the second and third would find the router
        // already at the target.
        router.go(u"/dashboard"_qs);
        RailDestination* cats = wide.railShell()->destination(1);
        cats->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cats, key);
        EXPECT_EQ(router.currentLocation(), u"/cats"_qs) << "rail, key " << key;
    }

    AppShell& narrow = makeShell(400, u"/dashboard"_qs);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        router.go(u"/dashboard"_qs);
        BottomBarDestination* health = narrow.phoneShell()->destination(2);
        health->setFocus(Qt::TabFocusReason);
        QTest::keyClick(health, key);
        EXPECT_EQ(router.currentLocation(), u"/health"_qs) << "bar, key " << key;
    }

    router.go(u"/dashboard"_qs);
    BottomBarDestination* more = narrow.phoneShell()->destination(PhoneShell::moreIndex());
    more->setFocus(Qt::TabFocusReason);
    QTest::keyClick(more, Qt::Key_Return);
    MoreSheet* sheet = narrow.phoneShell()->moreSheet();
    ASSERT_NE(sheet, nullptr);
    // The keys go to the row only once the sheet has finished opening.
    waitUntil([&] { return !sheet->isOpening(); });
    MoreSheetRow* last = sheet->row(sheet->rowCount() - 1);
    last->setFocus(Qt::TabFocusReason);
    QTest::keyClick(last, Qt::Key_Enter);
    // Gives the sheet time to close before the route changes. The result is not used, because the
    // check after it reports a wait that ran out.
    waitUntil([&] { return router.currentLocation() == u"/legal-documents"_qs; });
    EXPECT_EQ(router.currentLocation(), u"/legal-documents"_qs);
}
