/*
 * Gives the cat record tests a fixture that builds an application context from fakes plus a real
 * photo storage, and a cat repository whose writes a test can hold open. A test prepares pictures
 * on disk, queues their paths as picker answers, drives a page and then reads the photo folder or
 * the snack bar. SetUp fills the context's router, photo and deletion entries before it moves the
 * router; TearDown waits for pending work and puts the global theme and language back.
 */
#pragma once

#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations_en.h"
#include "presentation/parts/avatar_photo.h"
#include "presentation/parts/snack_bar.h"
#include "services/backup/data_operation_lock.h"
#include "services/cats/cat_deletion_service.h"
#include "services/photos/photo_storage_service.h"

#include "backup/fake_record_batch_store.h"
#include "support/fake_app_context.h"
#include "support/settle_watch.h"
#include "support/wait_until.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// A cat repository whose writes wait until the test lets them finish (or fail).
class HeldCatRepository : public FakeCatRepository {
public:
    QList<Cat> held;

    // The cat joins held and its promise joins _promises together, so the same position in both
    // lists means the same write; release and failOldest must take from both. The returned future
    // stays unfinished until one of them runs.
    QFuture<void> upsert(const Cat& cat) override
    {
        ++heldUpserts;
        held.append(cat);
        _promises.append(std::make_shared<QPromise<void>>());
        _promises.last()->start();
        return _promises.last()->future();
    }
    // Stores the oldest held write and finishes it.
    void release()
    {
        // At least one write must be waiting, since takeFirst needs a non-empty list. The cat is
        // handed to the base repository before the promise finishes, so that code resumed by the
        // future comes after the store.
        const Cat cat = held.takeFirst();
        auto promise = _promises.takeFirst();
        FakeCatRepository::upsert(cat);
        promise->finish();
    }
    // Ends the oldest write with the given error; its cat is not passed to the base repository.
    void failOldest(std::exception_ptr error)
    {
        held.takeFirst();
        auto promise = _promises.takeFirst();
        promise->setException(error);
        promise->finish();
    }
    // Counts the writes begun so far; release and failOldest do not lower it, unlike held.size().
    int heldUpserts = 0;

private:
    QList<std::shared_ptr<QPromise<void>>> _promises;
};

// Fake repositories and platform, a real photo storage in a temporary folder, the cat
// deletion service over the fakes, a router standing at "/cats", English and light.
class CatRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAppFonts();
        applyAppTheme(AppTheme::light());
        AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
        clearAvatarPhotoCache();
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.filePath(u"picked"_qs));
        context.router = &router;
        context.services.photos = &photos;
        context.services.catDeletion = &deletion;
        router.go(u"/cats"_qs);
    }
    void TearDown() override
    {
        // Photo work still queued finishes before the folder goes.
        EXPECT_TRUE(SettleWatch::waitIdle());
        applyAppTheme(AppTheme::light());
        AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
    }

    // A picture the user could pick, in the given format (by extension).
    QString picture(const QString& name, QColor color = QColor(0xE0, 0xB0, 0x70), QSize size = QSize(160, 120))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        QPainter painter(&image);
        painter.setBrush(QColor(0x40, 0x30, 0x60));
        painter.drawEllipse(QRect(size.width() / 4, size.height() / 4, size.width() / 2, size.height() / 2));
        painter.end();
        const QString path = dir.filePath(u"picked/"_qs + name);
        EXPECT_TRUE(image.save(path)) << name.toStdString();
        return path;
    }
    // A copy as the photo storage keeps one, made without the form.
    QString storedCopy(const QString& name, QSize size = QSize(160, 120))
    {
        QDir().mkpath(photosFolder());
        const QString path = QDir(photosFolder()).filePath(name);
        // QFile::copy does not overwrite, so a name serves one copy per test. The prefix goes in
        // front to keep the extension, which picks the format.
        QFile::copy(picture(u"source-"_qs + name, QColor(0xE0, 0xB0, 0x70), size), path);
        return QDir::toNativeSeparators(path);
    }
    QString photosFolder() const { return dir.filePath(u"photos"_qs); }
    QStringList photoFiles() const
    {
        return QDir(photosFolder()).entryList(QDir::Files, QDir::Name);
    }
    static QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

    void queuePick(const QString& path) { fake.platform.picturePicker.answers.append(path); }

    QString snackText(QWidget* page) const
    {
        SnackBar* bar = SnackBar::current(page);
        return bar ? bar->text() : QString();
    }

    // Members are built from top to bottom: dir must precede photos, which takes its path, and the
    // fakes, batches and lock must precede deletion.
    QTemporaryDir dir;
    FakeAppContext fake;
    FakeRepositories& repos = fake.repositories;
    FakeCatRepository& cats = fake.repositories.cats;
    PhotoStorageService photos{fake.repositories.cats, dir.filePath(u"photos"_qs)};
    FakeRecordBatchStore batches{fake.repositories};
    DataOperationLock lock;
    CatDeletionService deletion{repos.cats, repos.healthRecords, repos.geneticTests, repos.breedingRecords,
                                repos.litters, batches, lock};
    AppRouter router{[] { return false; }};
    AppContext context = fake.context();
};
