/*
 * Checks how the shell arranges itself: which layout a width gives, how rail and page share the
 * window, and what becomes of the page when the layout or the section changes. A change of layout
 * must move the same page widget into the other shell, while a change of section must delete the
 * old page. Deletions are deferred, so the tests run the pending ones by hand before they look at
 * their QPointers.
 */
#include "core/parts/phone_shell.h"
#include "core/parts/rail_brand_mark.h"
#include "core/parts/rail_shell.h"
#include "core/parts/rail_shell_destination.h"
#include "shell_fixture.h"

#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

TEST(AppShellLayout, FollowsTheWidthWithBothThresholdsOnTheWideSide)
{
    struct Case {
        qreal width;
        AppShell::Layout layout;
    };
    // Each threshold belongs to the wider layout: 600 already gives the collapsed rail and 1024
    // the extended one. The values 599.9 and 1023.9 would fail if the width were rounded first.
    const Case cases[] = {
        {320, AppShell::Layout::phone},
        {599.9, AppShell::Layout::phone},
        {600, AppShell::Layout::collapsedRail},
        {1023.9, AppShell::Layout::collapsedRail},
        {1024, AppShell::Layout::extendedRail},
        {2560, AppShell::Layout::extendedRail},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppShell::layoutForWidth(c.width), c.layout) << "width " << c.width;
}

TEST_F(ShellTest, ShowsTheNavigationThatSuitsTheWindowsWidth)
{
    struct Case {
        int width;
        bool phone;
        bool extended;
    };
    const Case cases[] = {
        {599, true, false},
        {600, false, false},
        {1023, false, false},
        {1024, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        AppShell& s = makeShell(c.width, u"/cats"_qs);
        // Just one of the two shells exists at a time; the accessor of the other returns null.
        EXPECT_EQ(s.phoneShell() != nullptr, c.phone);
        EXPECT_EQ(s.railShell() != nullptr, !c.phone);
        if (c.phone) {
            EXPECT_TRUE(s.phoneShell()->isVisible());
            EXPECT_EQ(s.phoneShell()->destinationCount(), 5) << "four primary sections and More";
            EXPECT_EQ(s.page()->parentWidget(), s.phoneShell());
            continue;
        }
        RailShell* rail = s.railShell();
        EXPECT_TRUE(rail->isVisible());
        EXPECT_EQ(rail->destinationCount(), 17);
        EXPECT_EQ(rail->isExtended(), c.extended);
        EXPECT_EQ(rail->brandMark()->showsProductName(), c.extended);
        EXPECT_EQ(s.page()->parentWidget(), rail);
        if (c.extended) {
            EXPECT_GE(rail->railWidth(), RailShell::kExtendedMinimumWidth);
            // Destination 16 is the last of the 17, Legal Documents.
            EXPECT_GE(rail->destination(16)->width(), rail->destination(16)->extendedWidth())
                << "the longest label fits";
        }
        // Rail, divider and page share the width; the page takes the rest.
        EXPECT_EQ(s.page()->geometry().right(), c.width - 1);
        // The 1 is the divider and the 8 is slack. With a rail of, say, 256 in a window of 1024,
        // the page must be at least 1024 - 256 - 1 - 8 = 759 wide.
        EXPECT_GE(s.page()->width(), c.width - rail->railWidth() - 1 - 8);
    }
}

TEST_F(ShellTest, ThePageIsMovedBetweenLayoutsNeverRebuilt)
{
    AppShell& s = makeShell(1280, u"/cats"_qs);
    auto* page = new QWidget;
    auto* field = new QLineEdit(page);
    (new QVBoxLayout(page))->addWidget(field);
    s.showSection(u"/cats"_qs, page);
    QCoreApplication::processEvents();
    QPointer<QWidget> kept = page;
    field->setFocus();
    field->setText(u"Aria of Kestova"_qs);

    // From the extended rail at 1280 the steps go to collapsed, phone, extended, phone, collapsed
    // and extended, so each of the three layouts is entered from both others.
    for (int width : {800, 400, 1100, 599, 600, 1024}) {
        SCOPED_TRACE(width);
        s.resize(width, 800);
        QCoreApplication::processEvents();
        // A shell that is deleted takes its children with it. Running the deferred deletions here
        // would expose a page left behind in the old layout, as the QPointer would then be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(kept.isNull());
        EXPECT_EQ(s.page(), page);
        EXPECT_EQ(field->text(), u"Aria of Kestova"_qs);
        EXPECT_TRUE(page->isVisible());
        // The cast gives both branches a common pointer type.
        EXPECT_EQ(page->parentWidget(), width < 600 ? static_cast<QWidget*>(s.phoneShell()) : s.railShell());
    }
    // Focus was given once, before the first resize, so it has to survive all six moves.
    EXPECT_TRUE(field->hasFocus()) << "typing goes on in the same field";
}

TEST_F(ShellTest, SwitchingSectionsReplacesThePage)
{
    AppShell& s = makeShell(800, u"/cats"_qs);
    QPointer<QWidget> first = s.page();
    auto* second = new QLabel(u"health"_qs);
    s.showSection(u"/health"_qs, second);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(s.page(), second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(s.selectedIndex(), 2);
    EXPECT_EQ(s.railShell()->selectedIndex(), 2);

    // The same after a move to the phone layout: the page there is replaced too.
    s.resize(400, 800);
    // No processEvents() comes between the resize and the checks below, so they do not lean on a
    // later turn of the event loop.
    QPointer<QWidget> moved = s.page();
    auto* third = new QLabel(u"kittens"_qs);
    s.showSection(u"/kittens"_qs, third);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(moved.isNull());
    EXPECT_EQ(third->parentWidget(), s.phoneShell());
    // Kittens has no place of its own on the bar, so "More" is marked for it.
    EXPECT_EQ(s.phoneShell()->barSelectedIndex(), PhoneShell::moreIndex());
}

TEST_F(ShellTest, TheRailScrollsWhenItsDestinationsDoNotFit)
{
    AppShell& s = makeShell(1280, u"/legal-documents"_qs, 500);
    RailShell* rail = s.railShell();
    auto* scroll = rail->findChild<QScrollArea*>(u"railScroll"_qs);
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_GE(scroll->viewport()->width(), rail->railWidth()) << "the scroll bar does not narrow the rail";
    // The selected destination was scrolled into view.
    const QRect shown = rail->destination(16)->geometry().translated(0, -scroll->verticalScrollBar()->value());
    // The geometry is relative to the scrolled content, so the scroll value was taken off: a
    // destination at 900 with the bar at 500 shows at 400.
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), scroll->viewport()->height());

    s.resize(1280, 1200);
    QCoreApplication::processEvents();
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << "a tall window fits the whole rail";
}
