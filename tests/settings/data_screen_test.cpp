/*
 * Exercises the data page's backup, export, restore and delete-all actions with the real backup
 * and photo services over in-memory repositories, along with the file size formatter. A test sets
 * the fake dialog's answer or error, clicks a row, waits until the page is no longer busy, and
 * then compares the message, the dialog calls and the records left. Restore and delete-all pass
 * through a confirm dialog, which keeps the page busy until it is answered. A batch store that can
 * hold its result makes the state during a deletion observable.
 */
#include "settings_test_support.h"

#include "backup/fake_record_batch_store.h"
#include "backup/sample_records.h"
#include "backup/written_backup.h"
#include "core/platform/platform_service_error.h"
#include "core/settings/cattery_profile_backup_access.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/platform/qt_file_dialog_service.h"
#include "presentation/settings/data_screen.h"
#include "presentation/settings/parts/data_action_row.h"
#include "presentation/settings/parts/format_file_size.h"
#include "services/backup/backup_preview.h"
#include "services/backup/backup_service.h"
#include "services/photos/photo_storage_service.h"
#include "support/read_only_folder.h"
#include "support/settle_watch.h"

#include <QDir>
#include <QFile>
#include <QLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Expected messages come from the localization class and not from literals; the fixture's
// preferences set English so that the page shows the same texts.
const AppLocalizationsEn en;

// A folder service for the real save dialog.
class TempFolders : public FolderService {
public:
    QString folder;
    QString documentsFolder() const override { return folder; }
    QString applicationSupportFolder() const override { return folder; }
    QString temporaryFolder() const override { return folder; }
};

// Joins the real services to the fakes and owns the page under test. The context is only read when
// open() builds a page, so a test that needs another service puts it into the context before that
// call.
class DataScreenFlow : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        photosDir = dir.filePath(u"photos"_qs);
        photos = std::make_unique<PhotoStorageService>(fakes.repositories.cats, photosDir);
        // The photo service must exist already, because the backup service is built on it.
        backup = std::make_unique<BackupService>(profileAccess, batches, *photos);
        context = fakes.context();
        context.services.backup = backup.get();
        context.services.photos = photos.get();
    }
    void TearDown() override
    {
        // The page goes first, while the services and fakes it works with still exist.
        screen.reset();
        SettingsTest::TearDown();
    }

    // Replaces the page of an earlier call, so a reference returned before is no longer valid. The
    // byte limit is a parameter so that tests can reach it with a small document.
    DataScreen& open(qint64 maxBytes = DataScreen::kMaxBackupBytes)
    {
        screen = std::make_unique<DataScreen>(context, nullptr, maxBytes);
        screen->resize(800, 600);
        screen->show();
        return *screen;
    }
    // Empty when no message is showing, which the table of unusable files uses to expect silence
    // after a cancelled choice.
    QString said() const { return snackText(screen.get()); }
    bool saidSomething() const { return SnackBar::current(screen.get()) != nullptr; }
    // Finds a dialog by type, even one already answered but not yet deleted. Tests that ask twice
    // on the same page therefore deliver the deferred deletions in between.
    ConfirmDialog* question() const { return screen->findChild<ConfirmDialog*>(); }
    QStringList catIds() const
    {
        QStringList ids;
        for (const Cat& c : fakes.repositories.cats.records())
            ids << c.id;
        return ids;
    }

    QTemporaryDir dir;
    QString photosDir;
    // Order matters from here on: the batch store and the profile access are built from the fakes,
    // and the reverse order of destruction takes the page and the services down before them.
    FakeAppContext fakes{{{u"app_locale_code"_qs, u"en"_qs}, {u"cattery_setup_prompted"_qs, true}}};
    FakeRecordBatchStore batches{fakes.repositories};
    CatteryProfileBackupAccess profileAccess{fakes.catteryProfile};
    std::unique_ptr<PhotoStorageService> photos;
    std::unique_ptr<BackupService> backup;
    AppContext context;
    std::unique_ptr<DataScreen> screen;
};

}  // namespace

TEST(FormatFileSize, BoundariesOfTheUnits)
{
    // Below 1024 the bytes are shown whole, above that with one decimal. The unit is chosen before
    // rounding: 1048575 is one byte short of a megabyte, so it stays in KB and rounds up to
    // "1024.0 KB". The last value is 5 MB plus just over a tenth of one, giving "5.1 MB".
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 B"},          {512, "512 B"},          {1023, "1023 B"},        {1024, "1.0 KB"},
        {1536, "1.5 KB"},    {1048575, "1024.0 KB"},  {1048576, "1.0 MB"},     {5 * 1048576 + 104858, "5.1 MB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(formatFileSize(bytes), QString::fromLatin1(text)) << bytes;
}

TEST_F(DataScreenFlow, BackupAndExportNameTheChosenFileOrSayCancelled)
{
    storeRecords(fakes.repositories, sampleRecordLists());
    DataScreen& page = open();
    const QString today = QDate::currentDate().toString(u"yyyy-MM-dd"_qs);
    struct Case {
        const char* what;
        DataActionRow* row;
        std::optional<QString> answer;
        QString proposed;
        QString message;
    };
    // The first answer differs from the proposed name on purpose: the message must name the file
    // the user chose, without its folder, and not the proposal.
    const Case cases[] = {
        {"backup saved under another name", page.backupRow(), u"/home/ada/Backups/my own name.json"_qs,
         u"kestova-backup-"_qs + today + u".json"_qs, en.dataBackupCreatedBody(24, u"my own name.json"_qs)},
        {"backup cancelled", page.backupRow(), std::nullopt, u"kestova-backup-"_qs + today + u".json"_qs,
         en.dataOperationCancelled()},
        {"export saved", page.exportRow(), u"/tmp/x.json"_qs, u"kestova-export-"_qs + today + u".json"_qs,
         en.dataExportSuccessTitle()},
        {"export cancelled", page.exportRow(), std::nullopt, u"kestova-export-"_qs + today + u".json"_qs,
         en.dataOperationCancelled()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The call log builds up over the table, so it is emptied for the count of one to hold in
        // each case.
        fakes.platform.fileDialogs.saveCalls.clear();
        fakes.platform.fileDialogs.saveAnswer = c.answer;
        // Once the old message is gone, the wait below can end only on the message of this case.
        if (SnackBar* old = SnackBar::current(&page))
            old->dismiss();
        QTest::mouseClick(c.row, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !page.isBusy() && saidSomething(); }));
        EXPECT_EQ(said(), c.message);
        ASSERT_EQ(fakes.platform.fileDialogs.saveCalls.size(), 1);
        EXPECT_EQ(fakes.platform.fileDialogs.saveCalls.first().proposedName, c.proposed);
        // This holds for the cancelled cases too: the document is complete before the dialog asks
        // where to put it, so its bytes are in the log whatever the answer.
        const auto document = nlohmann::json::parse(fakes.platform.fileDialogs.saveCalls.first().bytes.toStdString());
        EXPECT_EQ(document.at("appVersion"), "1.0.0") << "the version without its build number";
    }
}

TEST_F(DataScreenFlow, AFailedOrRefusedBackupSaysSoAndWritesNothing)
{
    DataScreen& page = open();
    fakes.platform.fileDialogs.saveError = std::make_exception_ptr(PlatformServiceError(u"disk full"_qs));
    QTest::mouseClick(page.backupRow(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !page.isBusy() && saidSomething(); }));
    EXPECT_EQ(said(), en.dataBackupSaveFailed()) << "a failure is not reported as cancelled";
    screen.reset();

    // A document larger than a restore reads never reaches the dialog; one of exactly
    // that size does.
    storeRecords(fakes.repositories, sampleRecordLists());
    // The limit has to hit the exact byte, so the size is measured on a document built from the
    // same records. The version must be the "1.0.0" that the page writes, since a longer or
    // shorter one would shift the length.
    const qint64 size = [&] {
        auto built = writtenBackup(*backup, u"1.0.0"_qs);
        EXPECT_TRUE(waitUntil([&] { return built.isFinished(); }));
        return qint64(built.result().size());
    }();
    fakes.platform.fileDialogs.saveError = nullptr;
    fakes.platform.fileDialogs.saveAnswer = u"/tmp/b.json"_qs;
    // The limit is inclusive: a document of size bytes is refused at size - 1 and saved at size.
    for (const qint64 limit : {size - 1, size}) {
        SCOPED_TRACE(limit);
        fakes.platform.fileDialogs.saveCalls.clear();
        DataScreen& small = open(limit);
        QTest::mouseClick(small.backupRow(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !small.isBusy() && saidSomething(); }));
        if (limit < size) {
            EXPECT_EQ(said(), en.dataBackupTooLarge());
            EXPECT_TRUE(fakes.platform.fileDialogs.saveCalls.isEmpty());
        } else {
            EXPECT_EQ(said(), en.dataBackupCreatedBody(24, u"b.json"_qs));
            ASSERT_EQ(fakes.platform.fileDialogs.saveCalls.size(), 1);
            EXPECT_EQ(fakes.platform.fileDialogs.saveCalls.first().bytes.size(), size);
        }
        screen.reset();
    }
}

TEST_F(DataScreenFlow, ABackupIntoAReadOnlyFolderLeavesTheOldFileAsItWas)
{
    const QString folder = dir.filePath(u"locked"_qs);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + u"/kestova-backup.json"_qs;
    {
        // The file object ends with this block, which closes it and puts the old text on disk
        // before the folder is locked.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old backup");
    }
    ReadOnlyFolder readOnly(folder);
    // Folder permissions do not bind every user, root for one. The save would then succeed and
    // show nothing about a refused write, so the test is skipped.
    if (!readOnly.held())
        GTEST_SKIP() << "this file system cannot make a folder read-only for this user";
    TempFolders folders;
    folders.folder = folder;
    // Only the choice of a path is replaced, by a function that answers at once. The writing is
    // done by the real service, so the failure comes from the file system and not from a prepared
    // error.
    QtFileDialogService dialogs(folders, [target](QWidget*, const FileDialogRequest&) {
        return QtFuture::makeReadyFuture(std::optional<QString>(target));
    });
    // Has to be set before open(), which builds the page from this context.
    context.platform.fileDialogs = &dialogs;
    storeRecords(fakes.repositories, sampleRecordLists());
    DataScreen& page = open();
    QTest::mouseClick(page.backupRow(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !page.isBusy() && saidSomething(); }, 5000));
    EXPECT_EQ(said(), en.dataBackupSaveFailed());
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // On Unix a file in a read-only folder can still be overwritten in place, as only creating and
    // renaming are refused. The failed save with the old text intact therefore shows that the new
    // content goes to a file of its own first.
    EXPECT_EQ(old.readAll(), QByteArray("the old backup"));
}

TEST_F(DataScreenFlow, RestoreShowsThePreviewAndReplacesTheRecordsOnlyWhenConfirmed)
{
    storeRecords(fakes.repositories, sampleRecordLists());
    const QByteArray file = [&] {
        // Differs from the running version, 1.0.0, so the preview's version row can only have come
        // from the file.
        auto built = writtenBackup(*backup, u"0.9.1"_qs);
        EXPECT_TRUE(waitUntil([&] { return built.isFinished(); }));
        return built.result();
    }();
    // This cat is not in the backup, so the two outcomes cannot be confused: "only-now" remains
    // after a cancel, while "cat-1" and "cat-bare" replace it after a yes.
    fakes.repositories.cats.setRecords({bareCat(u"only-now"_qs)});
    fakes.platform.fileDialogs.openAnswer = OpenedFile{u"/b.json"_qs, file};
    DataScreen& page = open();

    // Cancelling comes first because it must leave the records alone; after a confirmed restore
    // there would be no "only-now" left to check.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        if (SnackBar* old = SnackBar::current(&page))
            old->dismiss();
        QTest::mouseClick(page.restoreRow(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return question() != nullptr && question()->isVisible(); }));
        EXPECT_TRUE(page.isBusy());
        EXPECT_FALSE(page.backupRow()->isEnabled()) << "one data action at a time";
        // Four label and value rows, then the warning; the yes replaces everything.
        const auto rows = question()->detailRows();
        ASSERT_EQ(rows.size(), 4);
        EXPECT_EQ(rows.at(0).first, en.dataRestorePreviewDate());
        EXPECT_EQ(rows.at(1), std::make_pair(en.dataRestorePreviewAppVersion(), u"0.9.1"_qs));
        EXPECT_EQ(rows.at(2), std::make_pair(en.dataRestorePreviewRecordCount(), u"16"_qs));
        EXPECT_EQ(rows.at(3), std::make_pair(en.dataRestorePreviewFileSize(), formatFileSize(file.size())));
        EXPECT_EQ(question()->body(), en.dataRestorePreviewWarning());
        EXPECT_EQ(question()->confirmLook(), ConfirmDialog::ConfirmLook::filledError);
        QTest::mouseClick(confirm ? question()->confirmButton() : question()->cancelButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !page.isBusy() && saidSomething(); }));
        // The answered question has to be gone before the next round, or question() could return
        // it instead of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (confirm) {
            EXPECT_EQ(said(), en.dataRestoreSuccessTitle());
            EXPECT_EQ(catIds(), (QStringList{u"cat-1"_qs, u"cat-bare"_qs}));
        } else {
            EXPECT_EQ(said(), en.dataOperationCancelled());
            EXPECT_EQ(catIds(), QStringList{u"only-now"_qs}) << "nothing changed";
        }
        EXPECT_TRUE(page.restoreRow()->isEnabled());
    }
}

TEST_F(DataScreenFlow, ARestoreWhoseProfileCannotBeStoredSaysSo)
{
    storeRecords(fakes.repositories, sampleRecordLists());
    auto built = writtenBackup(*backup, u"1.0.0"_qs);
    ASSERT_TRUE(waitUntil([&] { return built.isFinished(); }));
    // The backup is already built, so emptying the cats means that any found at the end were
    // brought back by the restore.
    fakes.repositories.cats.setRecords({});
    fakes.platform.fileDialogs.openAnswer = OpenedFile{u"/b.json"_qs, built.result()};
    DataScreen& page = open();
    QTest::mouseClick(page.restoreRow(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return question() != nullptr; }));
    // Switched on only once the preview is open, so the failure falls on the restore itself. The
    // records and the profile are stored in different places: the profile's failure gets its own
    // message and does not undo the records.
    fakes.store.failWrites = true;  // the preferences refuse the profile
    QTest::mouseClick(question()->confirmButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !page.isBusy() && saidSomething(); }));
    EXPECT_EQ(said(), en.dataRestoreProfileNotSaved());
    EXPECT_EQ(catIds(), (QStringList{u"cat-1"_qs, u"cat-bare"_qs})) << "the records are restored";
}

TEST_F(DataScreenFlow, AnUnusableFileIsRefusedAndChangesNothing)
{
    fakes.repositories.cats.setRecords({bareCat(u"kept"_qs)});
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString message;  // empty: nothing is said
    };
    // The cases run in order and share one fake dialog, so what a case sets stays in force for the
    // next. The error of the third must be cleared by the fourth, whose empty answer then stands
    // for a cancelled choice.
    const Case cases[] = {
        {"damaged JSON", [&] { fakes.platform.fileDialogs.openAnswer = OpenedFile{u"/x.json"_qs, "{\"formatVersion\": 1, "}; },
         en.dataRestoreInvalidFile()},
        {"another format version",
         [&] { fakes.platform.fileDialogs.openAnswer = OpenedFile{u"/x.json"_qs, R"({"formatVersion":2,"data":{}})"}; },
         en.dataRestoreInvalidFile()},
        {"not a regular file",
         [&] {
             fakes.platform.fileDialogs.openError =
                 std::make_exception_ptr(PlatformServiceError(en.platformFileNotRegular()));
         },
         en.platformFileNotRegular()},
        {"cancelled",
         [&] {
             fakes.platform.fileDialogs.openError = nullptr;
             fakes.platform.fileDialogs.openAnswer.reset();
         },
         {}},
    };
    DataScreen& page = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (SnackBar* old = SnackBar::current(&page))
            old->dismiss();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        c.arrange();
        QTest::mouseClick(page.restoreRow(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !page.isBusy(); }));
        // The cancelled case shows no message to wait for, so any late dialog or message is given
        // time to appear before its absence is checked.
        ASSERT_TRUE(SettleWatch::waitIdle());
        EXPECT_EQ(question(), nullptr) << "no preview";
        EXPECT_EQ(said(), c.message);
        EXPECT_EQ(catIds(), QStringList{u"kept"_qs});
        // No batch job was started, so the file was turned down before the records were touched,
        // not after a change that had to be undone.
        EXPECT_EQ(batches.jobCount, 0);
    }
}

TEST_F(DataScreenFlow, DeleteAllAsksFirstThenEmptiesEveryListAndThePhotosFolder)
{
    storeRecords(fakes.repositories, sampleRecordLists());
    ASSERT_TRUE(QDir().mkpath(photosDir));
    QFile photo(photosDir + u"/a1b2.jpg"_qs);
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.write("jpeg");
    // Closing writes the bytes out and lets go of the file; on Windows an open file could not be
    // deleted later.
    photo.close();
    DataScreen& page = open();

    // The question names what goes, the photo copies too; no answer deletes nothing.
    QTest::mouseClick(page.deleteRow(), Qt::LeftButton);
    // There is no file to read first, so the question exists as soon as the click returns.
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->body(), en.dataDeleteAllConfirmBody());
    EXPECT_TRUE(question()->body().contains(u"photos"_qs));
    EXPECT_EQ(question()->confirmLook(), ConfirmDialog::ConfirmLook::filledError);
    // The text wraps, so the height it needs depends on the width; the comparison asks the layout
    // for the height at the width the dialog really has.
    EXPECT_GE(question()->height(), question()->layout()->totalHeightForWidth(question()->width()))
        << "the long question is not cut off";
    question()->reject();  // Escape or a click outside
    ASSERT_TRUE(waitUntil([&] { return !page.isBusy(); }));
    EXPECT_EQ(said(), en.dataOperationCancelled());
    EXPECT_EQ(fakes.repositories.cats.records().size(), 2);
    EXPECT_TRUE(QFile::exists(photo.fileName()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Rows stay disabled while the deletion runs.
    batches.holdResults = true;
    QTest::mouseClick(page.deleteRow(), Qt::LeftButton);
    ASSERT_NE(question(), nullptr);
    QTest::mouseClick(question()->confirmButton(), Qt::LeftButton);
    // Exactly one job: the question rejected earlier started none.
    ASSERT_TRUE(waitUntil([&] { return batches.jobCount == 1; }));
    for (DataActionRow* row : {page.backupRow(), page.restoreRow(), page.exportRow(), page.deleteRow()})
        EXPECT_FALSE(row->isEnabled());
    QTest::mouseClick(page.backupRow(), Qt::LeftButton);
    EXPECT_TRUE(fakes.platform.fileDialogs.saveCalls.isEmpty()) << "a disabled row starts nothing";
    batches.releaseHeldResult();
    ASSERT_TRUE(waitUntil([&] { return !page.isBusy(); }, 5000));
    // The message of the cancelled attempt was never dismissed and may still be showing, so the
    // wait is for the exact text and not just for any message.
    ASSERT_TRUE(waitUntil([&] { return said() == en.dataDeleteAllSuccessTitle(); }, 5000));
    const RecordLists left = storedRecords(fakes.repositories);
    // Runs over every known kind, so a kind added to kAllRecordKinds is checked here without a
    // change to the test.
    for (RecordKind kind : kAllRecordKinds)
        visitRecordKind(kind, [&]<class T>(std::type_identity<T>) { EXPECT_TRUE(left.of<T>().isEmpty()); });
    EXPECT_FALSE(QFile::exists(photo.fileName()));
}
