#include "tasks_test_support.h"

#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/parts/litter_picker.h"
#include "presentation/tasks/parts/task_calendar.h"
#include "presentation/tasks/parts/task_list_model.h"
#include "presentation/tasks/task_form_screen.h"
#include "presentation/tasks/tasks_screen.h"
#include "presentation/parts/text_field.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>

namespace {

class TasksRender : public TasksTest {
protected:
    void SetUp() override
    {
        TasksTest::SetUp();
        QDir().mkpath(outputDir());
        const QDate today = QDate::currentDate();
        cats.setRecords({Cat{.id = u"c1"_qs, .registeredName = u"Aria of Kestova"_qs, .callName = u"Mimi"_qs, .isFavorite = true},
                         Cat{.id = u"c2"_qs, .registeredName = u"Balthazar Moonshadow"_qs},
                         Cat{.id = u"c3"_qs, .registeredName = u"Clementine"_qs, .isFavorite = true}});
        litters.setRecords({Litter{.id = u"l1"_qs, .damId = u"c1"_qs, .sireId = u"c2"_qs,
                                   .kitteningDate = QDateTime(today.addDays(-30), QTime(0, 0))}});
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
    static QString outputDir() { return QStringLiteral(KESTOVA_TEST_OUTPUT_DIR "/screens"); }

    template <class Ready>
    void render(QWidget& page, const QString& name, bool dark, int width, Ready ready)
    {
        page.resize(width, 800);
        page.show();
        ASSERT_TRUE(waitUntil(ready)) << name.toStdString();
        QTest::qWait(30);
        const QImage picture = page.grab().toImage();
        const QString file = outputDir() + u"/%1_%2_%3.png"_qs.arg(name, dark ? u"dark"_qs : u"light"_qs,
                                                                   width > 600 ? u"desktop"_qs : u"phone"_qs);
        EXPECT_TRUE(picture.save(file)) << file.toStdString();
        EXPECT_EQ(picture.pixelColor(picture.width() - 3, picture.height() - 3).lightness() < 128, dark) << name.toStdString();
    }

    template <class Body>
    void eachLook(Body body)
    {
        for (const bool dark : {false, true}) {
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
        render(screen, u"dashboard"_qs, dark, width, [&] { return screen.shownContent() == screen.body(); });
    });
}

TEST_F(TasksRender, DashboardWelcome)
{
    router.go(u"/dashboard"_qs);
    cats.setRecords({});
    eachLook([&](bool dark, int width) {
        DashboardScreen screen(context);
        render(screen, u"dashboard_empty"_qs, dark, width, [&] { return screen.shownContent() == screen.welcome(); });
    });
}

TEST_F(TasksRender, TaskList)
{
    eachLook([&](bool dark, int width) {
        TasksScreen screen(context);
        render(screen, u"task_list"_qs, dark, width, [&] {
            return screen.listModel()->rowCount() > 0 && !screen.listModel()->lookingUp();
        });
    });
}

TEST_F(TasksRender, Calendar)
{
    eachLook([&](bool dark, int width) {
        TasksScreen screen(context);
        screen.setShowCalendar(true);
        screen.calendar()->selectDay(QDate::currentDate());
        render(screen, u"task_calendar"_qs, dark, width, [&] {
            return screen.shownContent() == screen.calendar() && !screen.calendar()->dayModel()->lookingUp();
        });
    });
}

TEST_F(TasksRender, TaskForm)
{
    router.push(u"/tasks/t1/edit"_qs);
    eachLook([&](bool dark, int width) {
        TaskFormScreen form(context, u"t1"_qs);
        render(form, u"task_form"_qs, dark, width, [&] {
            return !form.isLoading() && form.litterPicker()->dropDown() && form.titleField()->text().size() > 0;
        });
    });
}
