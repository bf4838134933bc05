/*
 * Checks the way between locations and marks: which destination a location selects, and which
 * route a tap leads to. Most tests build a shell for a given location and set the router
 * separately, then click and read the router's location. The last one puts a RouterView between
 * them, so that a tap travels through the router back to the shell and can replace its page.
 * Sections on the bar are reached directly, the others through the "More" sheet.
 */
#include "core/navigation/nav_section.h"
#include "core/parts/more_sheet.h"
#include "core/parts/more_sheet_row.h"
#include "core/parts/phone_shell.h"
#include "core/parts/phone_shell_destination.h"
#include "core/parts/rail_shell.h"
#include "core/parts/rail_shell_destination.h"
#include "core/routing/router_view.h"
#include "shell_fixture.h"
#include "support/wait_until.h"

#include <QPointer>
#include <QTest>

namespace {

QStringList rowLabels(const MoreSheet& sheet)
{
    QStringList labels;
    for (int i = 0; i < sheet.rowCount(); ++i)
        labels << sheet.row(i)->label();
    return labels;
}

MoreSheet* openMore(AppShell& shell)
{
    QTest::mouseClick(shell.phoneShell()->destination(PhoneShell::moreIndex()), Qt::LeftButton);
    MoreSheet* sheet = shell.phoneShell()->moreSheet();
    // Waits for the opening to end, so that later taps meet rows and panel at rest. Callers check
    // for null, which means that no sheet came up.
    if (sheet)
        waitUntil([&] { return !sheet->isOpening(); });
    return sheet;
}

} // namespace

TEST_F(ShellTest, MarksTheSectionOfTheLocationInBothLayouts)
{
    struct Case {
        QString location;
        int rail;
        // The first four sections have the same index on rail and bar; from section 4 on, the bar
        // marks 4, which is "More".
        int bar;
        QString sheetRow; // the row the "More" sheet marks, if any
    };
    // For example "/kittens?sort=age&x=1" loses its query, matches "/kittens" as section 6, and so
    // marks rail 6, "More" on the bar and the Kittens row. "/cats/c1" equals no section route and
    // falls back to section 0.
    const Case cases[] = {
        {u"/dashboard"_qs, 0, 0, {}},
        {u"/cats"_qs, 1, 1, {}},
        {u"/breeding"_qs, 3, 3, {}},
        {u"/pregnancy"_qs, 4, 4, u"Pregnancy"_qs},
        {u"/kittens"_qs, 6, 4, u"Kittens"_qs},
        {u"/legal-documents"_qs, 16, 4, u"Legal Documents"_qs},
        // The query is not part of the section's path.
        {u"/cats?tab=x"_qs, 1, 1, {}},
        {u"/kittens?sort=age&x=1"_qs, 6, 4, u"Kittens"_qs},
        // Not a section route, not the exact text of one: the dashboard.
        {u"/cats/c1"_qs, 0, 0, {}},
        {u"/Cats"_qs, 0, 0, {}},
        {u"/nowhere"_qs, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location.toStdString());
        AppShell& wide = makeShell(1280, c.location);
        EXPECT_EQ(wide.selectedIndex(), c.rail);
        // Goes through all 17, so a mark left on a second destination fails as well.
        for (int i = 0; i < 17; ++i)
            EXPECT_EQ(wide.railShell()->destination(i)->isSelected(), i == c.rail) << "destination " << i;

        AppShell& narrow = makeShell(400, c.location);
        PhoneShell* phone = narrow.phoneShell();
        EXPECT_EQ(phone->barSelectedIndex(), c.bar);
        for (int k = 0; k < phone->destinationCount(); ++k)
            EXPECT_EQ(phone->destination(k)->isSelected(), k == c.bar) << "bar destination " << k;

        MoreSheet* sheet = openMore(narrow);
        ASSERT_NE(sheet, nullptr);
        // For a section that is on the bar no row is marked, and selectedRow() is -1.
        if (c.sheetRow.isEmpty())
            EXPECT_EQ(sheet->selectedRow(), -1);
        else
            EXPECT_EQ(sheet->row(sheet->selectedRow())->label(), c.sheetRow);
        sheet->dismiss();
    }
}

TEST_F(ShellTest, TheMoreSheetListsTheSecondarySectionsUnderItsTitle)
{
    AppShell& s = makeShell(400, u"/dashboard"_qs);
    QStringList barLabels;
    for (int k = 0; k < s.phoneShell()->destinationCount(); ++k)
        barLabels << s.phoneShell()->destination(k)->label();
    EXPECT_EQ(barLabels, (QStringList{u"Dashboard"_qs, u"My Cats"_qs, u"Health Testing"_qs, u"Breeding"_qs, u"More"_qs}));

    MoreSheet* sheet = openMore(s);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title(), u"More"_qs);
    // Thirteen rows, in the order of the rail: with the four on the bar they make up the 17
    // sections.
    EXPECT_EQ(rowLabels(*sheet),
              (QStringList{u"Pregnancy"_qs, u"Kittening"_qs, u"Kittens"_qs, u"Buyers"_qs, u"Contracts"_qs,
                           u"Vet Records"_qs, u"Documents"_qs, u"Calendar"_qs, u"Financials"_qs, u"Reports"_qs,
                           u"Pedigree"_qs, u"Settings"_qs, u"Legal Documents"_qs}));
    EXPECT_EQ(sheet->row(12)->section().route, u"/legal-documents"_qs);
    // It covers the window and its panel lies along the bottom edge, inside the window.
    EXPECT_EQ(sheet->geometry(), s.rect());
    // The panel ends on the window's last row, and the next check requires some space above it,
    // which is where a tap outside lands.
    EXPECT_EQ(sheet->panel()->geometry().bottom(), s.rect().bottom());
    EXPECT_GT(sheet->panel()->geometry().top(), 0);
}

TEST_F(ShellTest, TheMoreSheetClosesWithoutAChoiceOnEscapeOrATapOutside)
{
    AppShell& s = makeShell(400, u"/cats"_qs);
    // The shell was given its location directly, so the router is set to the same one; the check
    // at the end then shows that closing the sheet did not navigate.
    router.go(u"/cats"_qs);

    QPointer<MoreSheet> sheet = openMore(s);
    ASSERT_TRUE(sheet);
    QTest::keyClick(sheet, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());

    sheet = openMore(s);
    ASSERT_TRUE(sheet);
    // Halfway across the 400-pixel window and 20 below its top, above the panel, so the click
    // reaches the sheet itself.
    QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(200, 20));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
    EXPECT_EQ(router.currentLocation(), u"/cats"_qs);
    EXPECT_EQ(s.phoneShell()->moreSheet(), nullptr);
}

TEST_F(ShellTest, ATapOnASheetRowClosesTheSheetThenGoesToItsRoute)
{
    AppShell& s = makeShell(400, u"/cats"_qs);
    router.go(u"/cats"_qs);
    QPointer<MoreSheet> sheet = openMore(s);
    ASSERT_TRUE(sheet);
    // Stays false if the router never reports a change, so the test also fails when the tap does
    // nothing.
    bool closedFirst = false;
    // Looks at the sheet at the moment the route changes. Being hidden is enough there, because
    // its deletion may still be pending.
    QObject::connect(&router, &AppRouter::stackChanged, &router, [&] { closedFirst = sheet.isNull() || !sheet->isVisible(); });
    QTest::mouseClick(sheet->row(12), Qt::LeftButton);
    EXPECT_EQ(router.currentLocation(), u"/legal-documents"_qs);
    EXPECT_TRUE(closedFirst);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
}

TEST_F(ShellTest, TappingADestinationGoesToItsSectionRoute)
{
    AppShell& wide = makeShell(1280, u"/dashboard"_qs);
    const QList<NavSection>& sections = NavSection::all();
    for (int i = 0; i < sections.size(); ++i) {
        // A full page is pushed first, which makes the stack two deep. The click must bring it
        // down to one, and even the dashboard's own destination then has a change to make.
        router.go(u"/dashboard"_qs);
        router.push(u"/cats/new"_qs);
        QTest::mouseClick(wide.railShell()->destination(i), Qt::LeftButton);
        EXPECT_EQ(router.currentLocation(), sections[i].route) << "rail destination " << i;
        EXPECT_EQ(router.stack().size(), 1) << "the page stack is replaced";
    }

    AppShell& narrow = makeShell(400, u"/dashboard"_qs);
    const QList<NavSection>& primary = NavSection::primarySections();
    for (int k = 0; k < primary.size(); ++k) {
        // Settings is not on the bar, so each of these taps has to change the location.
        router.go(u"/settings"_qs);
        QTest::mouseClick(narrow.phoneShell()->destination(k), Qt::LeftButton);
        EXPECT_EQ(router.currentLocation(), primary[k].route) << "bar destination " << k;
    }
    // "More" only opens the sheet.
    router.go(u"/settings"_qs);
    QTest::mouseClick(narrow.phoneShell()->destination(PhoneShell::moreIndex()), Qt::LeftButton);
    EXPECT_EQ(router.currentLocation(), u"/settings"_qs);
    EXPECT_NE(narrow.phoneShell()->moreSheet(), nullptr);
}

TEST_F(ShellTest, TappingTheSelectedDestinationKeepsTheSamePage)
{
    // Collects each page the view asks for, so its size tells how often one was built; the
    // QPointers do not keep pages alive.
    QList<QPointer<QWidget>> built;
    router.start(u"/cats"_qs);
    RouterView view(
        &router,
        [&](const RouteMatch& match) {
            auto* page = new QLabel(match.location);
            built << page;
            return page;
        },
        [&]() -> SectionHost* { return new AppShell(context); });
    // One view serves both widths, so the page first shown in the rail layout must still be there
    // in the phone layout.
    for (int width : {1280, 400}) {
        SCOPED_TRACE(width);
        view.resize(width, 800);
        view.show();
        QCoreApplication::processEvents();
        auto* s = qobject_cast<AppShell*>(view.topPage());
        ASSERT_NE(s, nullptr);
        QPointer<QWidget> page = s->page();
        // Rail and bar destinations are different classes; the cast gives the conditional their
        // common button type.
        QAbstractButton* cats = width < 600 ? static_cast<QAbstractButton*>(s->phoneShell()->destination(1))
                                            : s->railShell()->destination(1);
        QTest::mouseClick(cats, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(router.currentLocation(), u"/cats"_qs);
        EXPECT_FALSE(page.isNull());
        EXPECT_EQ(s->page(), page.data());
        EXPECT_EQ(view.topPage(), s);
    }
    // Two taps on the selected section and one change of layout, yet the page was built only once.
    EXPECT_EQ(built.size(), 1);

    // Another section: the shell stays, its page is replaced.
    auto* s = qobject_cast<AppShell*>(view.topPage());
    QPointer<QWidget> cats = s->page();
    // The view is still 400 wide from the loop's last pass, so the bar is there to be tapped.
    QTest::mouseClick(s->phoneShell()->destination(2), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view.topPage(), s);
    EXPECT_TRUE(cats.isNull());
    // The builder puts the location in the label, so the text tells which route the new page was
    // built for.
    EXPECT_EQ(qobject_cast<QLabel*>(s->page())->text(), u"/health"_qs);
    EXPECT_EQ(s->phoneShell()->barSelectedIndex(), 2);
}
