/*
 * Runs the JSON open and save service and the picture picker against scripted dialog answers, and
 * then the real Qt dialog. A test queues the path the user would choose, builds a service around
 * the fake runner, awaits the future, and compares the outcome with the recorded request. Outcomes
 * come in three shapes: a value holding something, a value holding an empty optional for a
 * cancelled dialog, and no value but an error text for a failure. The last test bypasses the
 * services and drives the widget that runFileDialog shows.
 */
#include "platform_test_support.h"

#include "core/platform/platform_service_error.h"
#include "presentation/platform/qt_file_dialog_service.h"
#include "presentation/platform/qt_picture_picker_service.h"
#include "services/platform/local_file_io.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QWidget>

#include <sys/stat.h>

namespace {

// The bytes go in while the object is still mutable; callers get a pointer to const and can no
// longer append. The cap of 1024 is far above the few bytes staged here, so append does not reach
// its limit.
std::shared_ptr<const StagedFile> staged(const QByteArray& bytes)
{
    auto file = std::make_shared<StagedFile>(QString(), 1024);
    file->append(bytes.constData(), bytes.size());
    return file;
}

class FileDialogServices : public PlatformTest {
protected:
    void SetUp() override
    {
        // If the base set-up or the check below fails fatally, googletest skips the test body, so
        // no test runs with an unusable folder.
        PlatformTest::SetUp();
        ASSERT_TRUE(documents.isValid());
        // Points the fake at the temporary folder, so start paths can be compared exactly and the
        // user's own documents stay out of the tests.
        folders.documents = documents.path();
    }
    QString inDocuments(const QString& name) const { return QDir(documents.path()).filePath(name); }

    QTemporaryDir documents;
    FakeFolderService folders;
    ScriptedFileDialogs user;
};

}  // namespace

TEST_F(FileDialogServices, OpenReadsTheChosenJsonFile)
{
    putFile(inDocuments(u"kestova-backup.json"_qs), "{\"formatVersion\":1}");
    user.answers = {inDocuments(u"kestova-backup.json"_qs)};
    QtFileDialogService service(folders, user.runner());

    const auto opened = await(service.openJsonFile(nullptr));
    // Two layers are checked before the dereferences below: the outer one says the future gave a
    // result, the inner one that a file was chosen.
    ASSERT_TRUE(opened.value && *opened.value) << opened.error.toStdString();
    EXPECT_EQ((*opened.value)->path, inDocuments(u"kestova-backup.json"_qs));
    EXPECT_EQ((*opened.value)->bytes, "{\"formatVersion\":1}");
    ASSERT_EQ(user.requests.size(), 1);
    EXPECT_EQ(user.requests[0].mode, FileDialogRequest::Mode::open);
    EXPECT_EQ(user.requests[0].nameFilter, u"JSON files (*.json)"_qs);
    // Opening starts in the folder itself; saving starts at the folder plus the proposed name.
    EXPECT_EQ(user.requests[0].startPath, documents.path());
}

TEST_F(FileDialogServices, OpenRefusesWhatIsNoRegularFileUnderTheCap)
{
    const QString fifo = inDocuments(u"pipe.json"_qs);
    // Opening a FIFO for reading normally blocks until a writer comes, and here none does. A
    // service that opened it without care would hang, which the bounded wait below turns into a
    // failure.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = inDocuments(u"folder.json"_qs);
    // A folder whose name ends in .json fits the name filter, so it can be refused by its file
    // type alone.
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString large = inDocuments(u"large.json"_qs);
    // One byte more than the cap of 64 given to the service below.
    putFile(large, QByteArray(65, ' '));

    struct Case {
        QString path;
        QString message;
    };
    const QList<Case> cases = {
        {fifo, u"Only a regular file on this computer can be opened."_qs},
        {folder, u"Only a regular file on this computer can be opened."_qs},
        {large, u"The file is larger than 1 GiB and cannot be opened."_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        user.answers = {c.path};
        // The third argument lowers the cap to 64 bytes, so the large case needs a 65-byte file.
        // The message is a fixed text and names 1 GiB whatever cap is passed.
        QtFileDialogService service(folders, user.runner(), 64);
        const auto opened = await(service.openJsonFile(nullptr), 3000);
        // An unfinished future has neither value nor error to compare, so the test stops here
        // instead of failing the next checks misleadingly.
        ASSERT_TRUE(opened.finished) << "the open blocked";
        EXPECT_FALSE(opened.value);
        EXPECT_EQ(opened.error, c.message);
    }
}

TEST_F(FileDialogServices, CancelledDialogsGiveNoneAndWriteNothing)
{
    // No answer is queued, which the scripted runner treats as the user cancelling.
    QtFileDialogService service(folders, user.runner());
    const auto opened = await(service.openJsonFile(nullptr));
    ASSERT_TRUE(opened.value);
    EXPECT_FALSE(*opened.value);

    // Real staged content is handed over, so a service that wrote before looking at the dialog's
    // outcome would leave a file for the listing below to find.
    const auto saved = await(service.saveJsonFile(nullptr, staged("{}"), u"kestova-backup-2025-03-07.json"_qs));
    ASSERT_TRUE(saved.value);
    EXPECT_FALSE(*saved.value);
    EXPECT_TRUE(QDir(documents.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(FileDialogServices, SaveProposesTheNameInDocumentsAndWritesTheBytes)
{
    const QString target = inDocuments(u"kestova-backup-2025-03-07.json"_qs);
    // A file already stands at the target, so the save has to replace its content; bytes left over
    // from the old text would break the comparison below.
    putFile(target, "older backup");
    user.answers = {target};
    QtFileDialogService service(folders, user.runner());

    const auto saved = await(service.saveJsonFile(nullptr, staged("{\"records\":[]}"), u"kestova-backup-2025-03-07.json"_qs));
    ASSERT_TRUE(saved.value) << saved.error.toStdString();
    EXPECT_EQ(*saved.value, std::optional<QString>(target));
    EXPECT_EQ(fileBytes(target), "{\"records\":[]}");
    ASSERT_EQ(user.requests.size(), 1);
    const FileDialogRequest& request = user.requests[0];
    EXPECT_EQ(request.mode, FileDialogRequest::Mode::save);
    // The start path is the documents folder joined with the proposed name. It equals target
    // because the scripted user keeps that name.
    EXPECT_EQ(request.startPath, target);
    EXPECT_EQ(request.nameFilter, u"JSON files (*.json)"_qs);
    EXPECT_EQ(request.defaultSuffix, u"json"_qs);
    EXPECT_EQ(request.caption, u"Save backup file"_qs);
}

TEST_F(FileDialogServices, AFailedSaveIsAFailureInTheUsersLanguage)
{
    // Set before the service is built, so the expected text is German whether the service looks up
    // its texts at construction or at the failure.
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsDe>());
    // missing-folder is not created, so the write has nowhere to put its file and must fail after
    // the dialog has been accepted.
    const QString target = inDocuments(u"missing-folder/backup.json"_qs);
    user.answers = {target};
    QtFileDialogService service(folders, user.runner());

    const auto saved = await(service.saveJsonFile(nullptr, staged("{}"), u"backup.json"_qs));
    EXPECT_FALSE(saved.value);
    EXPECT_EQ(saved.error, u"Die Datei konnte nicht unter "_qs + QDir::toNativeSeparators(target) + u" gespeichert werden."_qs);
}

TEST_F(FileDialogServices, PicturePickerFiltersToThePictureTypes)
{
    const QList<std::pair<std::shared_ptr<AppLocalizations>, QString>> languages = {
        {std::make_shared<AppLocalizationsEn>(), u"Images"_qs},
        {std::make_shared<AppLocalizationsDe>(), u"Bilder"_qs},
    };
    for (const auto& [texts, label] : languages) {
        AppLocalizations::setCurrent(texts);
        // The recorder lives in the fixture and outlasts a pass. Without this reset the second
        // language would find two requests where one is expected.
        user.requests.clear();
        // No such file exists: the picker hands back the path without reading it, and the
        // upper-case suffix comes through unchanged.
        user.answers = {u"/pictures/queen.JPG"_qs};
        QtPicturePickerService picker(folders, user.runner());
        const auto picked = await(picker.pickPicture(nullptr));
        ASSERT_TRUE(picked.value);
        EXPECT_EQ(*picked.value, std::optional<QString>(u"/pictures/queen.JPG"_qs));
        ASSERT_EQ(user.requests.size(), 1);
        EXPECT_EQ(user.requests[0].mode, FileDialogRequest::Mode::open);
        EXPECT_EQ(user.requests[0].nameFilter,
                  label + u" (*.jpg *.jpeg *.png *.bmp *.webp *.gif *.tif *.tiff *.apng)"_qs);
    }
    // The loop has used up its answers, so this dialog counts as cancelled. The temporary picker
    // lives until the end of the full expression, thus until await has returned.
    const auto cancelled = await(QtPicturePickerService(folders, user.runner()).pickPicture(nullptr));
    ASSERT_TRUE(cancelled.value);
    EXPECT_FALSE(*cancelled.value);
}

// The real dialog, driven as a user would.
TEST_F(FileDialogServices, TheQtDialogGivesThePathOrNone)
{
    // The open cases use ExistingFile mode, which accepts a name only if the file is there.
    putFile(inDocuments(u"kestova-backup.json"_qs), "{}");
    QWidget window;
    window.resize(600, 400);
    window.show();

    struct Case {
        FileDialogRequest request;
        bool accept;
        std::optional<QString> expected;
    };
    // The save case starts at new-backup without a suffix; the default suffix json completes it to
    // new-backup.json on accept. The last case is rejected although a file is selected, so it must
    // give none.
    const QList<Case> cases = {
        {{FileDialogRequest::Mode::open, u"Open backup file"_qs, documents.path(), u"JSON files (*.json)"_qs, {}},
         true, inDocuments(u"kestova-backup.json"_qs)},
        {{FileDialogRequest::Mode::save, u"Save backup file"_qs, inDocuments(u"new-backup"_qs),
          u"JSON files (*.json)"_qs, u"json"_qs},
         true, inDocuments(u"new-backup.json"_qs)},
        {{FileDialogRequest::Mode::open, u"Open backup file"_qs, documents.path(), u"JSON files (*.json)"_qs, {}},
         false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.caption.toStdString());
        // The call returns while the dialog is still open, which leaves the test free to act as
        // the user; the future finishes once the dialog is closed.
        QFuture<std::optional<QString>> future = runFileDialog(&window, c.request);
        QFileDialog* dialog = nullptr;
        // The condition also stores the dialog it finds, so the pointer is set and visible once
        // the wait succeeds.
        ASSERT_TRUE(waitUntil([&] { return (dialog = window.findChild<QFileDialog*>()) && dialog->isVisible(); }));
        EXPECT_EQ(dialog->windowTitle(), c.request.caption);
        EXPECT_EQ(dialog->nameFilters(), QStringList{c.request.nameFilter});
        EXPECT_TRUE(dialog->windowModality() != Qt::NonModal);
        if (c.request.mode == FileDialogRequest::Mode::save) {
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            // The option must stay off, because the dialog is then what asks the user before an
            // existing file is replaced.
            EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
            EXPECT_EQ(dialog->defaultSuffix(), u"json"_qs);
        } else {
            EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
            dialog->selectFile(u"kestova-backup.json"_qs);
        }
        // QFileDialog::accept is protected, so it is called by name through the meta-object;
        // reject is public and can be called directly.
        if (c.accept)
            QMetaObject::invokeMethod(dialog, "accept");
        else
            dialog->reject();
        const auto outcome = await(future);
        ASSERT_TRUE(outcome.value);
        EXPECT_EQ(*outcome.value, c.expected);
        // The dialog goes by deferred deletion, so those events are sent explicitly. The next pass
        // must not start while the old dialog is still a child, or findChild could return that
        // one.
        ASSERT_TRUE(waitUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !window.findChild<QFileDialog*>();
        }));
    }
}
