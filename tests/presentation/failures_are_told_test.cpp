/*
 * Checks that a failing repository or platform service leads to the expected message in the snack
 * bar of the page. Each row of a table fills the fakes and plants one error; the page for the
 * row's location is then created, shown and, where needed, clicked. The expected text is fetched
 * from the English texts through a member pointer, and the test polls until a bar shows exactly
 * that text. Every round has its own fakes, router and page, and the page is destroyed before the
 * others.
 */
#include "core/routing/app_router.h"
#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations_en.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/route_pages.h"

#include "support/fake_app_context.h"
#include "support/wait_until.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

const std::exception_ptr kDiskError = std::make_exception_ptr(std::runtime_error("disk I/O error"));
const QDateTime kCreated(QDate(2023, 2, 1), QTime(9, 30));

Cat cat(const char* id, const char* name, Sex sex, std::optional<QString> breedId = std::nullopt)
{
    return Cat{.id = QString::fromLatin1(id), .registeredName = QString::fromLatin1(name), .breedId = breedId,
               .sex = sex, .createdAt = kCreated, .updatedAt = kCreated};
}

// The message is kept as a member pointer, so a row names which text is due and the wording is
// looked up only when the row runs.
struct Case {
    const char* name;
    const char* location;
    std::function<void(FakeAppContext&)> arrange;
    std::function<void(QWidget& page)> act;  // what the user does once the page has settled
    QString (AppLocalizations::*message)() const;
};

}  // namespace

// A read or a write that fails says so in a short message instead of leaving a blank or
// an unchanged page without a word.
TEST(FailuresAreTold, AFailedReadOrWriteShowsAMessage)
{
    registerAppFonts();
    applyAppTheme(AppTheme::light());
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
    auto noAction = [](QWidget&) {};
    // The record refers to both cats by id, so they are stored with it. Rows plant their error
    // afterwards, which leaves the record itself readable and lets only the cats or the litters
    // fail.
    auto storeBreeding = [](FakeAppContext& f) {
        f.repositories.cats.setRecords({cat("tom", "Tom", Sex::male), cat("luna", "Luna", Sex::female)});
        f.repositories.breedingRecords.setRecords({BreedingRecord{.id = u"b1"_qs, .sireId = u"tom"_qs,
                                                                  .damId = u"luna"_qs, .matingDate = kCreated,
                                                                  .createdAt = kCreated, .updatedAt = kCreated}});
    };
    const Case cases[] = {
        {"favourite write", "/cats/c1",
         [](FakeAppContext& f) {
             // Only the write is made to fail: the cat can still be read, so the profile appears
             // and its star can be pressed.
             f.repositories.cats.setRecords({cat("c1", "Luna", Sex::female)});
             f.repositories.cats.upsertError = kDiskError;
         },
         [](QWidget& page) {
             auto* star = page.findChild<QToolButton*>(u"catProfileFavorite"_qs);
             // The star was looked up once, so it must exist as soon as the page is built; the
             // wait is for its visibility. A failed assertion leaves only this function, and the
             // loop still goes on to look for the message.
             ASSERT_TRUE(waitUntil([&] { return star && star->isVisible(); }));
             QTest::mouseClick(star, Qt::LeftButton);
         },
         &AppLocalizations::catFavoriteFailed},
        {"breed of the profile", "/cats/c1",
         [](FakeAppContext& f) {
             // The cat needs a breed id, or there would be no breed to look up and the planted
             // error could go unnoticed.
             f.repositories.cats.setRecords({cat("c1", "Luna", Sex::female, u"mco"_qs)});
             f.repositories.breeds.readError = kDiskError;
         },
         noAction, &AppLocalizations::commonReadFailed},
        {"breeding record", "/breeding/b1",
         [](FakeAppContext& f) { f.repositories.breedingRecords.watchError = kDiskError; }, noAction,
         &AppLocalizations::breedingLoadFailed},
        {"cats of the breeding record", "/breeding/b1",
         [&](FakeAppContext& f) {
             storeBreeding(f);
             f.repositories.cats.readError = kDiskError;
         },
         noAction, &AppLocalizations::commonReadFailed},
        {"litters of the breeding record", "/breeding/b1",
         [&](FakeAppContext& f) {
             storeBreeding(f);
             f.repositories.litters.watchError = kDiskError;
         },
         noAction, &AppLocalizations::commonReadFailed},
        {"version of the about page", "/about",
         [](FakeAppContext& f) { f.platform.packageInfo.error = kDiskError; }, noAction,
         &AppLocalizations::aboutReadFailed},
        {"compatibility", "/genetics/compatibility?sireId=tom&damId=luna",
         [&](FakeAppContext& f) {
             storeBreeding(f);
             f.repositories.cats.readError = kDiskError;
         },
         noAction, &AppLocalizations::compatibilityFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeAppContext fake;
        c.arrange(fake);
        AppRouter router([] { return false; });
        AppContext context = fake.context();
        context.router = &router;
        // The tested location is pushed over the list, so the router has a place to go back to.
        router.go(u"/cats"_qs);
        const QString location = QString::fromUtf8(c.location);
        router.push(location);
        std::unique_ptr<QWidget> page(createRoutePage(matchLocation(location), context));
        page->resize(900, 800);
        page->show();
        c.act(*page);
        const QString expected = (AppLocalizationsEn().*c.message)();
        EXPECT_TRUE(waitUntil([&] {
            SnackBar* bar = SnackBar::current(page.get());
            return bar && bar->text() == expected;
        })) << "no message: " << expected.toStdString();
        // Deletions the page has put off are carried out here, while the fakes and the router it
        // was given still exist.
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
