/*
 * Opens edit forms whose data cannot be read and checks that they turn into a dead end with a way
 * out. Each row plants one error in the fake repositories before the page is created, so the first
 * load already meets it. The test then waits for the failure notice, compares its title, looks for
 * a visible back button and makes sure no text field shows. Finally it clicks the other buttons
 * and sums the write counters of the repositories, which must still be zero.
 */
#include "core/routing/app_router.h"
#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations_en.h"
#include "presentation/parts/empty_state.h"
#include "presentation/route_pages.h"

#include "support/fake_app_context.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

const std::exception_ptr kDiskError = std::make_exception_ptr(std::runtime_error("disk I/O error"));

// Adds up attempts, so a write counts whether or not it succeeded. Only the repositories listed
// here are covered: a form that stores into another one needs its counter added, or its writes go
// unnoticed.
int writesTried(const FakeRepositories& r)
{
    return r.cats.upsertCount + r.healthRecords.upsertCount + r.geneticTests.upsertCount + r.litters.upsertCount
           + r.kittens.upsertCount + r.buyers.upsertCount + r.expenses.upsertCount + r.contracts.upsertCount
           + r.breedingRecords.upsertCount + r.documents.upsertCount + r.tasks.upsertCount;
}

// Rows that leave out the last field expect the general form message. The breeding record,
// document, task and cat rows name a text of their own.
struct Case {
    const char* name;
    const char* location;
    std::function<void(FakeRepositories&)> fail;
    QString (AppLocalizations::*message)() const = &AppLocalizations::formLoadFailed;
};

}  // namespace

// A form whose record (or the cat it belongs to) cannot be read shows why and the way
// back, and no control of it stores anything.
TEST(UnreadableRecordForms, ShowAMessageAndTheWayBackAndStoreNothing)
{
    registerAppFonts();
    applyAppTheme(AppTheme::light());
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
    // Health records and genetic tests appear once with their own record failing and once with the
    // cat failing, since the form depends on both. The error is set on reading for litters,
    // breeding records, tasks and cats, and on watching for the rest.
    const Case cases[] = {
        {"health record", "/cats/aria/health/h1/edit", [](FakeRepositories& r) { r.healthRecords.watchError = kDiskError; }},
        {"health record, cat", "/cats/aria/health/h1/edit", [](FakeRepositories& r) { r.cats.readError = kDiskError; }},
        {"new health record, cat", "/cats/aria/health/new", [](FakeRepositories& r) { r.cats.readError = kDiskError; }},
        {"genetic test", "/cats/aria/genetics/g1/edit", [](FakeRepositories& r) { r.geneticTests.watchError = kDiskError; }},
        {"genetic test, cat", "/cats/aria/genetics/g1/edit", [](FakeRepositories& r) { r.cats.readError = kDiskError; }},
        {"litter", "/litters/L1/edit", [](FakeRepositories& r) { r.litters.readError = kDiskError; }},
        {"expense", "/litters/L1/expenses/e1/edit", [](FakeRepositories& r) { r.expenses.watchError = kDiskError; }},
        {"kitten", "/litters/L1/kittens/k1/edit", [](FakeRepositories& r) { r.kittens.watchError = kDiskError; }},
        {"buyer", "/buyers/b1/edit", [](FakeRepositories& r) { r.buyers.watchError = kDiskError; }},
        {"contract", "/contracts/c1/edit", [](FakeRepositories& r) { r.contracts.watchError = kDiskError; }},
        {"breeding record", "/breeding/b1/edit", [](FakeRepositories& r) { r.breedingRecords.readError = kDiskError; },
         &AppLocalizations::breedingLoadFailed},
        {"document", "/documents/d1/edit", [](FakeRepositories& r) { r.documents.watchError = kDiskError; },
         &AppLocalizations::documentFormLoadFailed},
        {"task", "/tasks/t1/edit", [](FakeRepositories& r) { r.tasks.readError = kDiskError; },
         &AppLocalizations::taskFormLoadFailed},
        {"cat", "/cats/aria/edit", [](FakeRepositories& r) { r.cats.readError = kDiskError; },
         &AppLocalizations::catFormLoadFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeAppContext fake;
        c.fail(fake.repositories);
        AppRouter router([] { return false; });
        AppContext context = fake.context();
        context.router = &router;
        // Gives the back button a page to return to beneath the form.
        router.go(u"/litters"_qs);
        router.push(QString::fromUtf8(c.location));
        std::unique_ptr<QWidget> page(createRoutePage(matchLocation(QString::fromUtf8(c.location)), context));
        page->resize(480, 800);
        page->show();

        EmptyState* failed = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // Searched anew on each poll, because the notice may be created only after the load
            // has failed.
            failed = page->findChild<EmptyState*>(u"loadFailed"_qs);
            return failed && failed->isVisible();
        }));
        EXPECT_EQ(failed->title(), (AppLocalizationsEn().*c.message)());
        // Kept apart so the click loop can leave it out: pressing it would leave the page before
        // the remaining buttons were tried.
        auto* back = page->findChild<QToolButton*>(u"appBarBack"_qs);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->isVisible());
        // Fields may exist as long as they stay hidden, so the check is on visibility and not on
        // their number.
        for (QLineEdit* edit : page->findChildren<QLineEdit*>())
            EXPECT_FALSE(edit->isVisible()) << "a field is shown: " << edit->objectName().toStdString();

        // Every button of the page, shown or not, as a click would press it.
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
            if (button != back)
                button->click();
        // Lets work that a click has queued run before the counters are read; a write started that
        // way would otherwise be missed.
        QCoreApplication::processEvents();
        EXPECT_EQ(writesTried(fake.repositories), 0);
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
