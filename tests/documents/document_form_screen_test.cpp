/*
 * Drives the form for creating and editing a document through its real widgets, with fake
 * repositories in most tests and a SQLite file in the last one. The fixture's open pushes a route
 * and builds the screen itself, so a form that closes is recognised by the router's stack getting
 * one entry shorter. Each test therefore notes the depth before it saves or deletes, and then
 * reads the repository to see what was written. Outcomes that arrive later are awaited with
 * waitUntil, and SettleWatch is used where nothing is supposed to happen.
 */
#include "documents_test_support.h"

#include "core/routing/app_routes.h"
#include "presentation/common/app_bar.h"
#include "presentation/documents/document_form_screen.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/date_picker_dialog.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "services/database/open_app_database.h"
#include "services/database/sql_cat_repository.h"
#include "services/database/sql_document_repository.h"
#include "support/settle_watch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QPromise>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUuid>

#include <stdexcept>

namespace {

class DocumentFormFlow : public DocumentsScreenTest {
protected:
    // With an id the edit route is pushed, without one the route for a new document. A second call
    // replaces the earlier screen but leaves the router's stack as it is. A failed assertion in
    // here ends this method, not the test that called it.
    void open(std::optional<QString> id = std::nullopt)
    {
        router.push(id ? AppRoutes::documentEdit(*id) : u"/documents/new"_qs);
        screen = std::make_unique<DocumentFormScreen>(context, id);
        screen->resize(600, 900);
        screen->show();
        ASSERT_TRUE(waitUntil([&] { return !screen->isLoading(); }));
    }
    // Clears the field first, since typed keys would otherwise be added to the text already there.
    // Key events are used so that the form reacts as it does to a user.
    void typeTitle(const QString& text)
    {
        screen->titleField()->lineEdit()->clear();
        QTest::keyClicks(screen->titleField()->lineEdit(), text);
    }
    // Waits for the confirmation dialog to appear below the screen, then presses one of its
    // buttons. Call it after triggering the delete action.
    void answerDelete(bool yes)
    {
        ConfirmDialog* dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (dialog = screen->findChild<ConfirmDialog*>()) != nullptr; }));
        EXPECT_EQ(dialog->title(), AppLocalizationsEn().commonConfirmDeleteTitle());
        QTest::mouseClick(yes ? dialog->confirmButton() : dialog->cancelButton(), Qt::LeftButton);
    }
    // Waits for an exact depth, so callers pass the depth noted beforehand minus one. Going back
    // two pages would fail as well.
    bool closed(qsizetype depth) { return waitUntil([&] { return router.stack().size() == depth; }); }

    std::unique_ptr<DocumentFormScreen> screen;
};

}  // namespace

TEST_F(DocumentFormFlow, ANewDocumentIsRegistrationDatedNowWithoutCatAndIsStoredOnceOnADoubleSave)
{
    // One cat is available, to show that the form doesn't select it by itself.
    cats.setRecords({documentCat("c1", "Aria")});
    open();
    EXPECT_EQ(screen->appBar()->title(), AppLocalizationsEn().documentFormTitleNew());
    EXPECT_EQ(screen->deleteAction(), nullptr);
    EXPECT_EQ(screen->categoryField()->value(), u"registration"_qs);
    EXPECT_EQ(screen->catPicker()->selectedCatId(), std::nullopt);
    EXPECT_EQ(screen->dateField()->date(), QDate::currentDate());
    EXPECT_EQ(screen->dateField()->firstDate(), QDate(1990, 1, 1));
    EXPECT_EQ(screen->dateField()->lastDate(), QDate(2100, 1, 1));

    // One second of slack for the lower bound on the stored date.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    typeTitle(u"  Registration papers  "_qs);
    const qsizetype depth = router.stack().size();
    // Three attempts in a row, two on the button and one on the app bar's action. The first must
    // block the others while it is writing or closing, so exactly one upsert is expected.
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    screen->saveAction()->click();
    ASSERT_TRUE(closed(depth - 1));
    ASSERT_EQ(documents.upsertCount, 1);
    ASSERT_EQ(documents.records().size(), 1);
    const CatDocument& stored = documents.records().first();
    // A text that isn't a UUID parses to a null one, so this checks the format, and the next line
    // that the id is a random UUID.
    EXPECT_FALSE(QUuid::fromString(stored.id).isNull());
    EXPECT_EQ(QUuid::fromString(stored.id).version(), QUuid::Random);
    // The blanks typed around the title are trimmed before storing.
    EXPECT_EQ(stored.title, u"Registration papers"_qs);
    EXPECT_EQ(stored.category, CatDocumentCategory::registration);
    EXPECT_EQ(stored.catId, std::nullopt);
    // Fields left empty are stored as no value, not as empty strings.
    EXPECT_EQ(stored.fileReference, std::nullopt);
    EXPECT_EQ(stored.notes, std::nullopt);
    EXPECT_GE(stored.date, before);  // today at the current time of day
    EXPECT_LE(stored.date, QDateTime::currentDateTime());
    // A new document gets the same moment for both, so the two can be compared for equality.
    EXPECT_EQ(stored.createdAt, stored.updatedAt);
}

TEST_F(DocumentFormFlow, ABlankTitleShowsItsMessageUntilTypedAndAgainOnTheNextSave)
{
    open();
    // Blanks alone count as a missing title.
    typeTitle(u"   "_qs);
    screen->save();
    const QString missing = AppLocalizationsEn().errorMissingDocumentTitle();
    EXPECT_EQ(screen->titleField()->error(), missing);
    // The message belongs to the field, so no snack bar is shown for it.
    EXPECT_EQ(SnackBar::current(screen.get()), nullptr);
    // One more blank removes the message although the title is still blank: editing clears it, and
    // the check itself runs again at the next save.
    QTest::keyClicks(screen->titleField()->lineEdit(), u" "_qs);
    EXPECT_EQ(screen->titleField()->error(), QString());
    screen->save();
    EXPECT_EQ(screen->titleField()->error(), missing);
    EXPECT_EQ(documents.upsertCount, 0);
}

TEST_F(DocumentFormFlow, AnEditRoundTripKeepsTheIdAndCreationAndTakesEveryField)
{
    cats.setRecords({documentCat("c1", "Aria"), documentCat("c2", "Bella")});
    documents.setRecords({document("d1", "Health certificate", CatDocumentCategory::health, QDate(2023, 5, 4), u"c1"_qs,
                                   u"Binder 3"_qs)});
    open(u"d1"_qs);
    EXPECT_EQ(screen->appBar()->title(), AppLocalizationsEn().documentFormTitleEdit());
    ASSERT_TRUE(screen->deleteAction());
    EXPECT_EQ(screen->titleField()->text(), u"Health certificate"_qs);
    EXPECT_EQ(screen->categoryField()->value(), u"health"_qs);
    EXPECT_EQ(screen->catPicker()->selectedCatId(), u"c1"_qs);
    EXPECT_EQ(screen->dateField()->date(), QDate(2023, 5, 4));
    EXPECT_EQ(screen->fileReferenceField()->text(), u"Binder 3"_qs);
    // No notes are passed above; this text comes from the document helper.
    EXPECT_EQ(screen->notesField()->text(), u"In the blue binder"_qs);

    typeTitle(u"Health certificate 2023"_qs);
    QComboBox* category = screen->categoryField()->comboBox();
    category->setCurrentIndex(4);  // contract
    // Setting the index from code doesn't emit activated, which Qt reserves for a choice by the
    // user, so the test emits it by hand.
    Q_EMIT category->activated(4);
    QComboBox* cat = screen->catPicker()->dropDown()->comboBox();
    // The cats arrive later. Three entries are the two cats plus a first entry that is no cat, so
    // index 2 below is c2.
    ASSERT_TRUE(waitUntil([&] { return cat->count() == 3; }));
    cat->setCurrentIndex(2);
    Q_EMIT cat->activated(2);
    screen->dateField()->openPicker();
    ASSERT_TRUE(screen->dateField()->picker());
    screen->dateField()->picker()->setSelectedDate(QDate(2022, 2, 2));
    QTest::mouseClick(screen->dateField()->picker()->okButton(), Qt::LeftButton);
    // Emptying a field that had a value must remove the stored value, which is checked as nullopt
    // below.
    screen->fileReferenceField()->lineEdit()->clear();
    screen->notesField()->setText(u"  Copy sent to the registry  "_qs);

    const qsizetype depth = router.stack().size();
    screen->save();
    ASSERT_TRUE(closed(depth - 1));
    ASSERT_EQ(documents.records().size(), 1);
    const CatDocument& stored = documents.records().first();
    EXPECT_EQ(stored.id, u"d1"_qs);
    EXPECT_EQ(stored.title, u"Health certificate 2023"_qs);
    EXPECT_EQ(stored.category, CatDocumentCategory::contract);
    EXPECT_EQ(stored.catId, u"c2"_qs);
    // A day chosen in the picker is stored as midnight local time, unlike a new document left at
    // its default date, which keeps the time of day.
    EXPECT_EQ(stored.date, QDateTime(QDate(2022, 2, 2), QTime(0, 0)));
    EXPECT_EQ(stored.fileReference, std::nullopt);
    EXPECT_EQ(stored.notes, u"Copy sent to the registry"_qs);
    // Editing keeps the creation time and moves just the update time forward.
    EXPECT_EQ(stored.createdAt, kFiled);
    EXPECT_GT(stored.updatedAt, kFiled);
}

// The stored cat id has no matching cat, so the picker shows its placeholder. Saving without
// touching the picker must still write the old id back instead of clearing it.
TEST_F(DocumentFormFlow, ACatThatNoLongerExistsIsKeptUntilTheUserPicks)
{
    documents.setRecords({document("d1", "Insurance", CatDocumentCategory::insurance, QDate(2023, 5, 4), u"gone"_qs)});
    open(u"d1"_qs);
    EXPECT_EQ(screen->catPicker()->dropDown()->shownText(), AppLocalizationsEn().catFormSelectCat());
    screen->save();
    ASSERT_TRUE(waitUntil([&] { return documents.upsertCount == 1; }));
    EXPECT_EQ(documents.records().first().catId, u"gone"_qs);
}

TEST_F(DocumentFormFlow, DeleteAsksAndRemovesOnlyOnYes)
{
    // The second document is there to show that the deletion hits the opened one alone.
    documents.setRecords({document("d1", "Contract", CatDocumentCategory::contract, QDate(2023, 5, 4)),
                          document("d2", "Other", CatDocumentCategory::other, QDate(2023, 5, 5))});
    open(u"d1"_qs);
    const qsizetype depth = router.stack().size();
    screen->deleteAction()->click();
    answerDelete(false);
    // Nothing should happen after the refusal, so there is no condition to wait for; the test lets
    // pending work settle before it checks that nothing was removed.
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_EQ(documents.removeCount, 0);
    EXPECT_EQ(router.stack().size(), depth);

    screen->deleteAction()->click();
    answerDelete(true);
    ASSERT_TRUE(closed(depth - 1));
    EXPECT_EQ(documents.removeCount, 1);
    ASSERT_EQ(documents.records().size(), 1);
    EXPECT_EQ(documents.records().first().id, u"d2"_qs);
}

// An id that isn't stored leaves the form with the edit title but no contents. Deleting then asks
// nothing and removes nothing, and saving creates a document under a new id rather than under the
// one from the route.
TEST_F(DocumentFormFlow, AnEditRouteOfNoStoredDocumentOpensEmptyDeletesNothingAndSavesANewOne)
{
    documents.setRecords({document("d1", "Kept", CatDocumentCategory::other, QDate(2023, 5, 4))});
    open(u"missing"_qs);
    EXPECT_EQ(screen->appBar()->title(), AppLocalizationsEn().documentFormTitleEdit());
    EXPECT_EQ(screen->titleField()->text(), QString());
    screen->deleteAction()->click();
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_EQ(screen->findChild<ConfirmDialog*>(), nullptr);
    EXPECT_EQ(documents.removeCount, 0);

    typeTitle(u"Found later"_qs);
    screen->save();
    // Two records mean that the stored document was kept and not overwritten.
    ASSERT_TRUE(waitUntil([&] { return documents.records().size() == 2; }));
    for (const CatDocument& d : documents.records())
        EXPECT_NE(d.id, u"missing"_qs);
}

TEST_F(DocumentFormFlow, AFailedWriteKeepsTheFormOpenWithAMessageAndAllowsAnotherSave)
{
    open();
    typeTitle(u"Vet letter"_qs);
    // Makes the fake repository's upsert fail until the pointer is cleared again below.
    documents.upsertError = std::make_exception_ptr(std::runtime_error("disk full"));
    const qsizetype depth = router.stack().size();
    screen->save();
    ASSERT_TRUE(waitUntil([&] { return SnackBar::current(screen.get()) != nullptr; }));
    EXPECT_EQ(SnackBar::current(screen.get())->text(), AppLocalizationsEn().documentFormWriteFailed());
    // The writing state must end after a failure too, or the second save would be refused as a
    // repeated one.
    EXPECT_FALSE(screen->isWriting());
    EXPECT_EQ(router.stack().size(), depth);

    documents.upsertError = nullptr;
    screen->save();
    ASSERT_TRUE(closed(depth - 1));
    ASSERT_EQ(documents.records().size(), 1);
}

TEST_F(DocumentFormFlow, AWriteThatEndsAfterTheUserWentElsewhereLeavesThePagesAndTheirMessageAsTheyAre)
{
    open();
    typeTitle(u"Vet letter"_qs);
    // Started but not finished, so the write stays open until the test ends it.
    QPromise<void> pending;
    pending.start();
    // Hands out the future of the test's own promise, which lets the test decide when the write
    // completes.
    struct Slow : FakeDocumentRepository {
        QPromise<void>* promise = nullptr;
        QFuture<void> upsert(const CatDocument&) override { return promise->future(); }
    } slow;
    slow.promise = &pending;
    context.data.documentRepository = &slow;
    screen->save();
    ASSERT_TRUE(screen->isWriting());
    // Another page now lies on top of the form while the write is still running. Closing the form
    // by going back one step would remove this page instead.
    router.push(u"/tasks/new"_qs);
    const qsizetype depth = router.stack().size();
    // The page the user went to shows a message of its own.
    SnackBar* other = SnackBar::showMessage(screen.get(), &AppLocalizations::taskFormSaveFailed, 60000);
    pending.finish();
    // Once the writing state has ended, the form has dealt with the result, and the checks below
    // can tell whether it touched the stack or the message.
    ASSERT_TRUE(waitUntil([&] { return !screen->isWriting(); }));
    EXPECT_EQ(router.stack().size(), depth);
    EXPECT_EQ(router.stack().last().match.location, u"/tasks/new"_qs);
    EXPECT_EQ(SnackBar::current(screen.get()), other);
    // The local repository goes away at the end of the test, while the context belongs to the
    // fixture, so the pointer is put back.
    context.data.documentRepository = &documents;
}

TEST_F(DocumentFormFlow, AFailedLoadShowsAMessageAndNoForm)
{
    struct Failing : FakeDocumentRepository {
        // Created without a value, so the form keeps loading until the test makes the list fail.
        std::shared_ptr<ObservableValue<QList<CatDocument>>> list = ObservableValue<QList<CatDocument>>::create();
        Observable<QList<CatDocument>> watchAll() override { return list->observable(); }
    } failing;
    context.data.documentRepository = &failing;
    router.push(AppRoutes::documentEdit(u"d1"_qs));
    // Built by hand, because open waits for loading to end, and here the loading state itself is
    // to be seen first.
    screen = std::make_unique<DocumentFormScreen>(context, u"d1"_qs);
    EXPECT_TRUE(screen->isLoading());
    EXPECT_TRUE(screen->saveAction()->isHidden());
    failing.list->fail(std::make_exception_ptr(std::runtime_error("disk I/O error")));
    ASSERT_TRUE(waitUntil([&] { return screen->loadFailed(); }));
    auto* failed = screen->findChild<EmptyState*>(u"loadFailed"_qs);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->title(), AppLocalizationsEn().documentFormLoadFailed());
    EXPECT_TRUE(screen->saveAction()->isHidden());
    // Called directly, past the hidden action: without a loaded document a save must write
    // nothing.
    screen->save();
    EXPECT_EQ(failing.upsertCount, 0);
}

// From the form to the stored row and back, through a real database file.
TEST_F(DocumentFormFlow, RoundTripThroughADatabaseFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto database = openAppDatabase({.filePath = dir.filePath(u"kestova.sqlite"_qs)});
    SqlCatRepository sqlCats(database);
    SqlDocumentRepository sqlDocuments(database);
    context.data.catRepository = &sqlCats;
    context.data.documentRepository = &sqlDocuments;
    QFuture<void> catStored = sqlCats.upsert(documentCat("c1", "Aria"));
    // The cat has to be in the file before the form lists the cats; the picker below is then
    // expected to have two entries, the one without a cat and Aria.
    ASSERT_TRUE(waitUntil([&] { return catStored.isFinished(); }, 5000));

    open();
    typeTitle(u"Pedigree certificate"_qs);
    QComboBox* cat = screen->catPicker()->dropDown()->comboBox();
    ASSERT_TRUE(waitUntil([&] { return cat->count() == 2; }, 5000));
    cat->setCurrentIndex(1);
    Q_EMIT cat->activated(1);
    // The dash and the curly quotes are outside ASCII and must come back from the file unchanged.
    screen->fileReferenceField()->lineEdit()->setText(u"Shelf 1 — “red” folder"_qs);
    const qsizetype depth = router.stack().size();
    screen->save();
    ASSERT_TRUE(closed(depth - 1));

    QList<CatDocument> stored;
    // Tells a first delivery that is an empty list from no delivery yet.
    bool delivered = false;
    QObject listener;
    // Stays subscribed to the end of the test, so stored also follows the deletion further down.
    Subscription subscription = sqlDocuments.watchAll().listen(&listener, [&](const QList<CatDocument>& list) {
        stored = list;
        delivered = true;
    });
    ASSERT_TRUE(waitUntil([&] { return delivered; }, 5000));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().title, u"Pedigree certificate"_qs);
    EXPECT_EQ(stored.first().catId, u"c1"_qs);
    EXPECT_EQ(stored.first().fileReference, u"Shelf 1 — “red” folder"_qs);
    // The screen object outlives its route here, so its draft still gives the date to compare
    // with. Whole seconds are compared, leaving fractions aside.
    EXPECT_EQ(stored.first().date.toSecsSinceEpoch(), screen->buildDraft().date.toSecsSinceEpoch());

    // Opened again, the form shows what was stored, and deletes it.
    open(stored.first().id);
    EXPECT_EQ(screen->titleField()->text(), u"Pedigree certificate"_qs);
    EXPECT_EQ(screen->catPicker()->selectedCatId(), u"c1"_qs);
    // Measured again, because open has pushed the edit route since the last count.
    const qsizetype editDepth = router.stack().size();
    screen->deleteAction()->click();
    answerDelete(true);
    ASSERT_TRUE(closed(editDepth - 1));
    // The empty list may already have arrived while the form was closing.
    ASSERT_TRUE(waitUntil([&] { return stored.isEmpty(); }, 5000));
}
