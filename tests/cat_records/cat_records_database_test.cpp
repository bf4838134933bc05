/*
 * Runs one cat record through the program end to end, over files in a temporary folder. The first
 * half starts the services, fills in the form with a name, a photo and two weights, and saves. The
 * second half builds the services again from the same options, reads the record by id and opens
 * the profile on it. Only the id and the path of the photo copy pass between the halves, so all
 * else that is checked has to come from the files.
 */
#include "kestova_start.h"

#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations_en.h"
#include "presentation/cats/cat_form_screen.h"
#include "presentation/cats/cat_profile_screen.h"
#include "presentation/cats/parts/cat_photo_picker.h"
#include "presentation/cats/parts/photo_tile.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/date_picker_dialog.h"
#include "presentation/parts/text_field.h"
#include "repositories/cat_repository.h"
#include "services/database/sql_cat_repository.h"

#include "support/fake_platform_services.h"
#include "support/wait_until.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A timeout only records a failure: the call that follows still blocks until the future ends. The
// branch is needed because QFuture<void> has no result() to return.
template <class T>
T awaited(QFuture<T> future)
{
    EXPECT_TRUE(waitUntil([&] { return future.isFinished(); }, 10000));
    if constexpr (std::is_void_v<T>)
        future.waitForFinished();
    else
        return future.result();
}

}  // namespace

// From the form to the stored row and back into the profile, over the database file.
TEST(CatRecordsDatabase, ACatWithAPhotoAndTwoWeightsIsStoredAndShownAfterAReopen)
{
    registerAppFonts();
    applyAppTheme(AppTheme::light());
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // All three paths lie in the temporary folder, and both starts use this same object, which is
    // what lets the second find what the first wrote.
    const StartOptions options{dir.filePath(u"kestova.sqlite"_qs), dir.filePath(u"prefs.ini"_qs),
                               dir.filePath(u"support/photos"_qs)};
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(QColor(0x70, 0x90, 0xC0));
    const QString picked = dir.filePath(u"luna.webp"_qs);
    ASSERT_TRUE(picture.save(picked));
    FakePlatformServices platform;
    platform.picturePicker.answers = {picked};

    // Declared outside the block because they are the link between the two starts.
    QString id;
    QString copy;
    {
        // The block ends the first start: form, router and services are destroyed before the
        // second set is built.
        auto services = buildKestovaServices(options);
        awaited(prepareKestovaData(*services));
        AppContext context = services->context();
        ASSERT_TRUE(context.services.photos);
        ASSERT_TRUE(context.services.catDeletion);
        // Has to be set before the form is built from this context, so that picking a photo is
        // answered with the prepared picture.
        context.platform = platform.services();
        AppRouter router([] { return false; });
        context.router = &router;
        // The list lies under the form, giving a stack of two; the wait after saving looks for the
        // return to one.
        router.go(u"/cats"_qs);
        router.push(u"/cats/new"_qs);

        CatFormScreen form(context);
        form.resize(1280, 800);
        form.show();
        ASSERT_TRUE(waitUntil([&] { return !form.isLoading(); }));
        QTest::keyClicks(form.textField(CatFormScreen::Text::registeredName)->lineEdit(), u"Luna of Kestova"_qs);
        form.photoPicker()->pickMainPhoto();
        // Both conditions count: the picker must have finished, and the form must hold a path,
        // which is dereferenced next.
        ASSERT_TRUE(waitUntil([&] { return !form.photoPicker()->isBusy() && form.photoPath().has_value(); }, 5000));
        copy = *form.photoPath();
        for (const auto& [kilograms, day] : QList<std::pair<QString, QDate>>{{u"3.9"_qs, QDate(2024, 2, 1)},
                                                                            {u"4.25"_qs, QDate(2024, 4, 1)}}) {
            form.weightSection()->addEntry();
            WeightEntryDialog* dialog = form.weightSection()->dialog();
            ASSERT_TRUE(dialog);
            QTest::keyClicks(dialog->weightField()->lineEdit(), kilograms);
            dialog->dateField()->openPicker();
            dialog->dateField()->picker()->setSelectedDate(day);
            dialog->dateField()->picker()->accept();
            QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        }
        // Read before the click, while the form is still the page on top.
        id = form.recordId();
        QTest::mouseClick(form.saveButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return router.stack().size() == 1; }, 10000));
    }

    // A new start over the same files.
    auto services = buildKestovaServices(options);
    awaited(prepareKestovaData(*services));
    const std::optional<Cat> stored = awaited(services->cats->getById(id));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->registeredName, u"Luna of Kestova"_qs);
    EXPECT_EQ(stored->photoPath, copy);
    // Fatal on a mismatch, since at(0) below needs an entry.
    ASSERT_EQ(stored->weightHistory.size(), 2);
    // A picked day is stored as local midnight, and the February entry comes first.
    EXPECT_EQ(stored->weightHistory.at(0).date, QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    // Of 3.9 and 4.25 the later one counts. 4.25 is exact in binary, so comparing for equality
    // holds.
    EXPECT_EQ(stored->currentWeightKg(), 4.25);
    EXPECT_TRUE(QFileInfo(copy).isFile());
    EXPECT_TRUE(copy.endsWith(u".webp"_qs));

    AppContext context = services->context();
    AppRouter router([] { return false; });
    context.router = &router;
    router.go(u"/cats"_qs);
    router.push(AppRoutes::catDetail(id));
    CatProfileScreen profile(context, id);
    profile.resize(1280, 800);
    profile.show();
    ASSERT_TRUE(waitUntil([&] { return profile.cat().has_value(); }, 10000));
    auto* photo = profile.overview()->findChild<PhotoTile*>(u"catProfileMainPhoto"_qs);
    ASSERT_TRUE(photo);
    EXPECT_TRUE(photo->showsPhoto());
    QStringList values;
    for (QLabel* label : profile.overview()->findChildren<QLabel*>(u"catProfileInfoValue"_qs))
        values.append(label->text());
    // The profile shows one decimal, so the stored 4.25 reads 4.3. On failure the message lists
    // the values found.
    EXPECT_TRUE(values.contains(u"4.3 kg"_qs)) << values.join(u" | "_qs).toStdString();
    EXPECT_TRUE(values.contains(u"Luna of Kestova"_qs));
}
