#pragma once

#include "support/screen_fixture.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFuture>
#include <QPromise>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// Fake repositories, a router standing at the given section, English texts, light theme.
class TasksTest : public ScreenFixture {
protected:
    TasksTest() : ScreenFixture(u"/tasks"_qs) {}

    static void switchToFrench(QWidget* top)
    {
        AppLocalizations::setCurrent(std::make_shared<AppLocalizationsFr>());
        // As the application does: every widget hears of it.
        QList<QWidget*> widgets{top};
        widgets += top->findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(widget, &change);
        }
    }

    // A local date-time `days` from today at the given hour and minute.
    static QDateTime dayAt(int days, int hour = 9, int minute = 0)
    {
        return QDateTime(QDate::currentDate().addDays(days), QTime(hour, minute));
    }

    static Task task(const QString& id, const QString& title, std::optional<QDateTime> due = std::nullopt,
                     bool completed = false)
    {
        Task t;
        t.id = id;
        t.title = title;
        t.dueDate = std::move(due);
        t.isCompleted = completed;
        if (completed)
            t.completedAt = QDateTime::currentDateTime().addDays(-1);
        t.createdAt = t.updatedAt = QDateTime::currentDateTime().addDays(-10);
        return t;
    }

    FakeCatRepository& cats = fake.repositories.cats;
    FakeTaskRepository& tasks = fake.repositories.tasks;
    FakeLitterRepository& litters = fake.repositories.litters;
};

// A cat repository whose one-shot reads answer only when the test says so, in any order.
class DeferredCatRepository : public FakeCatRepository {
public:
    QFuture<std::optional<Cat>> getById(const QString& id) override
    {
        auto promise = std::make_shared<QPromise<std::optional<Cat>>>();
        promise->start();
        pending.append({id, promise});
        return promise->future();
    }
    // Answers the read at that position (in call order) with the stored record.
    void answer(qsizetype index)
    {
        auto& [id, promise] = pending[index];
        promise->addResult(find(id));
        promise->finish();
    }
    QList<std::pair<QString, std::shared_ptr<QPromise<std::optional<Cat>>>>> pending;
};
