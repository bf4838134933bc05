// The dashboard and the task screens in both themes at desktop and phone width, as a user
// meets them: on the theme's background, within the window, no text cut without "…", every
// control within reach.

#include "tasks_test_support.h"

#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/parts/litter_picker.h"
#include "presentation/tasks/parts/task_calendar.h"
#include "presentation/tasks/parts/task_list_model.h"
#include "presentation/tasks/task_form_screen.h"
#include "presentation/tasks/tasks_screen.h"
#include "presentation/parts/text_field.h"
#include "support/screen_checks.h"

#include <QImage>
#include <QLineEdit>

namespace {

// Holds one set of records and runs a screen through four looks: light and dark, each at 1280 and
// 400 wide. The body given to eachLook builds a new screen and passes it to check, with the
// condition that tells when its content is ready.
class TasksRender : public TasksTest {
protected:
    void SetUp() override
    {
        TasksTest::SetUp();
        const QDate today = QDate::currentDate();
        // Only c1 has a call name, so the list mixes cats with and without one; c1 and c2 are also
        // the parents of the litter below.
        cats.setRecords({Cat{.id = u"c1"_qs, .registeredName = u"Aria of Kestova"_qs, .callName = u"Mimi"_qs, .isFavorite = true},
                         Cat{.id = u"c2"_qs, .registeredName = u"Balthazar Moonshadow"_qs},
                         Cat{.id = u"c3"_qs, .registeredName = u"Clementine"_qs, .isFavorite = true}});
        litters.setRecords({Litter{.id = u"l1"_qs, .damId = u"c1"_qs, .sireId = u"c2"_qs,
                                   .kitteningDate = QDateTime(today.addDays(-30), QTime(0, 0))}});
        // The five tasks cover a past date, today, no date, a later date and a completed one; the
        // first links to a cat, the second to a litter.
        Task vet = task(u"t1"_qs, u"Annual vaccination booster for Mimi"_qs, dayAt(-2));
        vet.category = TaskCategory::veterinary;
        vet.catId = u"c1"_qs;
        Task weigh = task(u"t2"_qs, u"Weigh the kittens"_qs, dayAt(0, 18, 0));
        weigh.category = TaskCategory::litter;
        weigh.litterId = u"l1"_qs;
        Task papers = task(u"t3"_qs, u"Send registration papers"_qs);
        papers.category = TaskCategory::administrative;
        Task show = task(u"t4"_qs, u"Cat show entry deadline"_qs, dayAt(5));
        Task done = task(u"t5"_qs, u"Order kitten food"_qs, dayAt(-1), true);
        done.category = TaskCategory::kitten;
        tasks.setRecords({vet, weigh, papers, show, done});
    }
    template <class Ready>
    void check(QWidget& page, const QString& name, bool dark, int width, Ready ready)
    {
        // Dark at width 1280 gives "dashboard_dark_desktop"; 400 is not above 600, so it ends in
        // "phone". The trace adds this name to failures inside check.
        const QString look = u"%1_%2_%3"_qs.arg(name, dark ? u"dark"_qs : u"light"_qs,
                                                width > 600 ? u"desktop"_qs : u"phone"_qs);
        SCOPED_TRACE(look.toStdString());
        page.resize(width, 800);
        page.show();
        // A failed wait leaves only check, so eachLook still goes on to the remaining looks.
        ASSERT_TRUE(waitUntil(ready));
        EXPECT_EQ(pageFindings(page), QStringList());
        const QImage picture = page.grab().toImage();
        // Samples the background three pixels in from the bottom right corner, (397, 797) in a 400
        // by 800 picture, and counts a lightness below 128 as dark.
        EXPECT_EQ(picture.pixelColor(picture.width() - 3, picture.height() - 3).lightness() < 128, dark);
        writePictureIfAsked(page, look);
    }

    template <class Body>
    void eachLook(Body body)
    {
        for (const bool dark : {false, true}) {
            // The theme is applied before the body runs, so each screen is built under it.
            applyAppTheme(dark ? AppTheme::dark() : AppTheme::light());
            for (const int width : {1280, 400})
                body(dark, width);
        }
    }
};

}  // namespace

TEST_F(TasksRender, Dashboard)
{
    router.go(u"/dashboard"_qs);
    eachLook([&](bool dark, int width) {
        DashboardScreen screen(context);
        check(screen, u"dashboard"_qs, dark, width, [&] { return screen.shownContent() == screen.body(); });
    });
}

TEST_F(TasksRender, DashboardWelcome)
{
    router.go(u"/dashboard"_qs);
    cats.setRecords({});
    eachLook([&](bool dark, int width) {
        DashboardScreen screen(context);
        check(screen, u"dashboard_empty"_qs, dark, width, [&] { return screen.shownContent() == screen.welcome(); });
    });
}

TEST_F(TasksRender, TaskList)
{
    eachLook([&](bool dark, int width) {
        TasksScreen screen(context);
        // Rows can be present while their cat and litter lookups still run, so the picture waits
        // for both.
        check(screen, u"task_list"_qs, dark, width, [&] {
            return screen.listModel()->rowCount() > 0 && !screen.listModel()->lookingUp();
        });
    });
}

TEST_F(TasksRender, Calendar)
{
    eachLook([&](bool dark, int width) {
        TasksScreen screen(context);
        screen.setShowCalendar(true);
        // Today is selected because the litter task is due then, which gives the day list a row to
        // draw.
        screen.calendar()->selectDay(QDate::currentDate());
        check(screen, u"task_calendar"_qs, dark, width, [&] {
            return screen.shownContent() == screen.calendar() && !screen.calendar()->dayModel()->lookingUp();
        });
    });
}

TEST_F(TasksRender, TaskForm)
{
    router.push(u"/tasks/t1/edit"_qs);
    eachLook([&](bool dark, int width) {
        TaskFormScreen form(context, u"t1"_qs);
        // The title is filled only once the stored task has been loaded, so text in it, together
        // with an existing drop-down, keeps a half-filled form from being checked.
        check(form, u"task_form"_qs, dark, width, [&] {
            return !form.isLoading() && form.litterPicker()->dropDown() && form.titleField()->text().size() > 0;
        });
    });
}
