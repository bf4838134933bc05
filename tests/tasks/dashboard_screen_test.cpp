/*
 * Checks what the dashboard screen shows for given cats and tasks, and where its buttons and rows
 * lead. Records are set on the fixture's cats and tasks, the screen is opened, and the test waits
 * for its lists to answer before it reads figures, tiles and glyphs. Without cats the screen ends
 * on the welcome, otherwise on the body with the figures and the upcoming card. Navigation is
 * judged by the router's location and stack depth. The favourites star is judged by its drawn
 * pixels.
 */
#include "tasks_test_support.h"

#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/list_tile.h"
#include "presentation/tasks/parts/overdue_color.h"

#include <QPushButton>
#include <QTest>

namespace {

class DashboardScreenTest : public TasksTest {
protected:
    void SetUp() override
    {
        TasksTest::SetUp();
        // The router starts on the dashboard, so a page pushed from it makes the stack two deep.
        router.go(u"/dashboard"_qs);
    }
    // Returns the screen once the progress view has given way to the body or the welcome; a caller
    // that needs the body checks for it. A timeout is reported with EXPECT because ASSERT cannot
    // be used in a function that returns a value.
    std::unique_ptr<DashboardScreen> shown()
    {
        auto screen = std::make_unique<DashboardScreen>(context);
        screen->resize(1280, 800);
        screen->show();
        EXPECT_TRUE(waitUntil([&] { return screen->shownContent() != screen->progress(); }));
        return screen;
    }
    static QStringList titles(const DashboardScreen& screen)
    {
        QStringList out;
        for (const ListTile* tile : screen.upcomingTiles())
            out.append(tile->title());
        return out;
    }
};

}  // namespace

TEST_F(DashboardScreenTest, WaitsForBothListsThenShowsTheWelcomeWithoutCats)
{
    // There are open tasks but no cat: the missing cats alone bring up the welcome, and the tasks
    // get no tiles.
    tasks.setRecords({task(u"t1"_qs, u"Vet visit"_qs, dayAt(1)), task(u"t2"_qs, u"Order food"_qs)});
    DashboardScreen screen(context);
    screen.show();
    // Read before the first wait, so neither list has answered yet.
    EXPECT_EQ(screen.shownContent(), screen.progress());
    ASSERT_TRUE(waitUntil([&] { return screen.shownContent() == screen.welcome(); }));
    EXPECT_TRUE(screen.upcomingTiles().isEmpty());
}

TEST_F(DashboardScreenTest, FiguresAndTheUpcomingCard)
{
    // The undated tasks stand first in the list, yet the card puts dated ones ahead of them and
    // stops at three rows. So both undated tasks drop out of the card, while the open-tasks figure
    // still counts all 5.
    const QList<Task> fiveOpen{task(u"u1"_qs, u"Undated one"_qs), task(u"u2"_qs, u"Undated two"_qs),
                               task(u"late"_qs, u"Overdue"_qs, dayAt(-1, 23, 59)),
                               task(u"today"_qs, u"Today at midnight"_qs, dayAt(0, 0, 0)),
                               task(u"next"_qs, u"Next week"_qs, dayAt(7))};
    const struct {
        const char* what;
        QList<Cat> cats;
        QList<Task> tasks;
        // In the order cats, favourites, open tasks: two cats without a favourite and five open
        // tasks give 2, 0, 5.
        QStringList figures;
        QStringList upcoming;
    } cases[] = {
        {"one cat, no task", {Cat{.id = u"c"_qs}}, {}, {"1", "0", "0"}, {}},
        {"one favourite", {Cat{.id = u"c"_qs, .isFavorite = true}}, {}, {"1", "1", "0"}, {}},
        {"only completed", {Cat{.id = u"c"_qs}}, {task(u"d"_qs, u"Done"_qs, dayAt(-2), true)}, {"1", "0", "0"}, {}},
        {"five open", {Cat{.id = u"c"_qs}, Cat{.id = u"d"_qs}}, fiveOpen, {"2", "0", "5"},
         {"Overdue", "Today at midnight", "Next week"}},
        {"dated and undated", {Cat{.id = u"c"_qs}},
         {task(u"u"_qs, u"Undated"_qs), task(u"t"_qs, u"Tomorrow"_qs, dayAt(1))}, {"1", "0", "2"},
         {"Tomorrow", "Undated"}},
    };
    for (const auto& c : cases) {
        cats.setRecords(c.cats);
        tasks.setRecords(c.tasks);
        auto screen = shown();
        ASSERT_EQ(screen->shownContent(), screen->body()) << c.what;
        EXPECT_EQ(screen->statFigures(), c.figures) << c.what;
        EXPECT_EQ(titles(*screen), c.upcoming) << c.what;
        // The empty text and the tiles exclude each other, so a lone completed task must bring up
        // the empty text.
        EXPECT_EQ(screen->showsNoUpcomingTasks(), c.upcoming.isEmpty()) << c.what;
    }
}

TEST_F(DashboardScreenTest, OverdueRowsCarryTheOrangeAlertAndUndatedRowsNoSubtitle)
{
    cats.setRecords({Cat{.id = u"c"_qs}});
    // The rule goes by calendar day: yesterday 23:59 is overdue even just after midnight, while
    // today 23:59 is not. The undated task comes last.
    tasks.setRecords({task(u"late"_qs, u"Overdue"_qs, dayAt(-1, 23, 59)), task(u"today"_qs, u"Today"_qs, dayAt(0, 23, 59)),
                      task(u"u"_qs, u"Undated"_qs)});
    auto screen = shown();
    const QList<ListTile*> tiles = screen->upcomingTiles();
    ASSERT_EQ(tiles.size(), 3);
    auto glyphOf = [](ListTile* tile) { return qobject_cast<GlyphView*>(tile->leading()); };
    EXPECT_EQ(glyphOf(tiles[0])->glyph(), u"error_outlined"_qs);
    EXPECT_EQ(glyphOf(tiles[0])->color(), overdueColor());
    EXPECT_EQ(glyphOf(tiles[1])->glyph(), u"event"_qs);
    // The subtitle is the bare ISO date; the 23:59 of the due time is not shown.
    EXPECT_EQ(tiles[1]->subtitle(), dayAt(0).date().toString(u"yyyy-MM-dd"_qs));
    EXPECT_TRUE(tiles[2]->subtitle().isEmpty());
}

TEST_F(DashboardScreenTest, FollowsTheTaskListWithoutAReload)
{
    cats.setRecords({Cat{.id = u"c"_qs}});
    tasks.setRecords({task(u"t"_qs, u"Last open task"_qs, dayAt(2))});
    auto screen = shown();
    ASSERT_EQ(screen->upcomingTiles().size(), 1);
    // The task is completed in the records while the screen stays open. The same screen has to
    // drop the row and lower the figure from 1 to 0, as it is not built again.
    Task done = tasks.records().first();
    done.isCompleted = true;
    tasks.setRecords({done});
    ASSERT_TRUE(waitUntil([&] { return screen->showsNoUpcomingTasks(); }));
    EXPECT_EQ(screen->statFigures().last(), u"0"_qs);
}

TEST_F(DashboardScreenTest, NavigationOutOfTheDashboard)
{
    cats.setRecords({Cat{.id = u"c"_qs}});
    // The id holds a space, so the row's link has to be percent-encoded: "t 1" becomes t%201 in
    // the location checked at the end.
    tasks.setRecords({task(u"t 1"_qs, u"Vaccinate"_qs, dayAt(2))});
    const struct {
        const char* button;
        QString location;
        // A depth of 2 means the page was pushed and the dashboard lies under it; 1 means the page
        // replaced the dashboard.
        int depth;
    } cases[] = {
        {"dashboardAddCat", u"/cats/new"_qs, 2},
        {"dashboardAddTask", u"/tasks/new"_qs, 2},
        {"dashboardOpenGuides", u"/education"_qs, 2},
        {"dashboardSeeAll", u"/tasks"_qs, 1},
    };
    for (const auto& c : cases) {
        // Back to a stack of one before each case, or the pages pushed by earlier cases would add
        // to the depth.
        router.go(u"/dashboard"_qs);
        auto screen = shown();
        auto* button = screen->findChild<QPushButton*>(QString::fromLatin1(c.button));
        ASSERT_TRUE(button) << c.button;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(router.currentLocation(), c.location) << c.button;
        EXPECT_EQ(router.stack().size(), c.depth) << c.button;
    }
    router.go(u"/dashboard"_qs);
    auto screen = shown();
    QTest::mouseClick(screen->upcomingTiles().first(), Qt::LeftButton);
    EXPECT_EQ(router.currentLocation(), u"/tasks/t%201/edit"_qs);
}

TEST_F(DashboardScreenTest, WelcomeActions)
{
    DashboardScreen screen(context);
    screen.show();
    ASSERT_TRUE(waitUntil([&] { return screen.shownContent() == screen.welcome(); }));
    QTest::mouseClick(screen.findChild<QPushButton*>(u"welcomeAddCat"_qs), Qt::LeftButton);
    EXPECT_EQ(router.currentLocation(), u"/cats/new"_qs);
    // Takes the pushed page off, so the second button is again pressed from the dashboard. The
    // screen object itself lives on through both clicks.
    router.pop();
    QTest::mouseClick(screen.findChild<QPushButton*>(u"welcomeOpenGuides"_qs), Qt::LeftButton);
    EXPECT_EQ(router.currentLocation(), u"/education"_qs);
}

TEST_F(DashboardScreenTest, TheFavouritesFigureShowsAnOutlinedStar)
{
    cats.setRecords({Cat{.id = u"c1"_qs, .registeredName = u"Aria"_qs}});
    auto screen = shown();
    GlyphView* star = nullptr;
    for (GlyphView* glyph : screen->findChildren<GlyphView*>())
        if (glyph->glyph().startsWith(u"star"_qs))
            star = glyph;
    ASSERT_NE(star, nullptr);
    const QImage picture = star->grab().toImage();
    const QColor ink = star->color();
    // A pixel counts as ink if its red, green and blue differences from the star's colour add up
    // to less than 60. Being off by 19 in each channel gives 57 and passes, 20 in each gives 60
    // and does not, so lightly blended edges count but the background should not.
    const auto inked = [&](int x, int y) {
        const QColor c = picture.pixelColor(x, y);
        return std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) + std::abs(c.blue() - ink.blue()) < 60;
    };
    // An empty picture would also have an open middle, so some ink must be found before the middle
    // says anything.
    int inkedPixels = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            inkedPixels += inked(x, y);
    EXPECT_GT(inkedPixels, 0) << "the star is drawn";
    // The point lies a twelfth of the height below the centre: in a picture 24 pixels high, row 12
    // + 2 = 14. A filled star would have ink there.
    EXPECT_FALSE(inked(picture.width() / 2, picture.height() / 2 + picture.height() / 12)) << "its middle is open";
}
