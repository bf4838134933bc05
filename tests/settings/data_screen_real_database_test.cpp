/*
 * Fills the app's own data store, in a temporary folder, with sample records, then backs up,
 * deletes all and restores through clicks on the data page, and compares every record list with
 * its state before. The services are the ones the app builds; only the platform services are fake.
 * The backup's bytes are picked up from the fake save dialog and handed back through the fake open
 * dialog. Writes, reads and page actions all finish asynchronously, so each step is waited for
 * before the next one relies on it.
 */
#include "settings_test_support.h"

#include "backup/record_differences.h"
#include "backup/sample_records.h"
#include "kestova_start.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/settings/data_screen.h"
#include "presentation/settings/parts/data_action_row.h"
#include "repositories/breeding_record_repository.h"
#include "repositories/buyer_repository.h"
#include "repositories/cat_repository.h"
#include "repositories/contract_repository.h"
#include "repositories/document_repository.h"
#include "repositories/expense_repository.h"
#include "repositories/genetic_test_repository.h"
#include "repositories/health_record_repository.h"
#include "repositories/kitten_repository.h"
#include "repositories/litter_repository.h"
#include "repositories/payment_repository.h"
#include "repositories/task_repository.h"
#include "services/backup/record_kind.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class DataScreenRealDatabase : public SettingsTest {};

// Turns a watched list into a single read by waiting up to five seconds for the first delivery. An
// empty list counts as an answer, which is why an optional holds it; on a timeout the test is
// marked as failed and an empty list comes back.
template <class T, class Repository>
QList<T> firstList(Repository& repository)
{
    // The callback writes here by reference, so this is declared before the context and the
    // subscription and outlives both.
    std::optional<QList<T>> got;
    QObject context;
    Subscription s = repository.watchAll().listen(&context, [&](const QList<T>& list) { got = list; });
    EXPECT_TRUE(waitUntil([&] { return got.has_value(); }, 5000));
    return got.value_or(QList<T>{});
}

// Every list of the store, as the screens would see them.
RecordLists everyList(const AppDataScope& data)
{
    RecordLists lists;
    lists.of<Cat>() = firstList<Cat>(*data.catRepository);
    lists.of<HealthRecord>() = firstList<HealthRecord>(*data.healthRecordRepository);
    lists.of<GeneticTest>() = firstList<GeneticTest>(*data.geneticTestRepository);
    lists.of<BreedingRecord>() = firstList<BreedingRecord>(*data.breedingRecordRepository);
    lists.of<Litter>() = firstList<Litter>(*data.litterRepository);
    lists.of<Kitten>() = firstList<Kitten>(*data.kittenRepository);
    lists.of<Buyer>() = firstList<Buyer>(*data.buyerRepository);
    lists.of<Payment>() = firstList<Payment>(*data.paymentRepository);
    lists.of<Expense>() = firstList<Expense>(*data.expenseRepository);
    lists.of<Task>() = firstList<Task>(*data.taskRepository);
    lists.of<Contract>() = firstList<Contract>(*data.contractRepository);
    lists.of<CatDocument>() = firstList<CatDocument>(*data.documentRepository);
    return lists;
}

qsizetype totalOf(const RecordLists& lists)
{
    qsizetype total = 0;
    // The kind is known only at run time; the visitor turns it into a type, and the
    // std::type_identity argument serves only to carry that type. Kinds come from kAllRecordKinds,
    // whereas everyList above names each one by hand and has to be extended with it.
    for (RecordKind kind : kAllRecordKinds)
        visitRecordKind(kind, [&]<class T>(std::type_identity<T>) { total += lists.of<T>().size(); });
    return total;
}

}  // namespace

// Fill, back up, delete all, restore: every list is as before.
TEST_F(DataScreenRealDatabase, BackupDeleteAllAndRestoreGiveBackEveryList)
{
    // Declared first and so destroyed last: the services that use the files in this folder are
    // gone before the folder is removed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto services = buildKestovaServices(
        {dir.filePath(u"kestova.sqlite"_qs), dir.filePath(u"prefs.ini"_qs), dir.filePath(u"photos"_qs)});
    auto ready = prepareKestovaData(*services);
    ASSERT_TRUE(waitUntil([&] { return ready.isFinished(); }, 10000));
    AppContext context = services->context();
    FakePlatformServices platform;
    // Replaced before the page is built from the context, so that its clicks reach the fake file
    // dialogs and open no real ones.
    context.platform = platform.services();
    const AppDataScope& data = context.data;

    const RecordLists sample = sampleRecordLists();
    // The writes are started without waiting for one another, so nothing may be read until all the
    // collected futures have finished.
    QList<QFuture<void>> writes;
    for (const Cat& r : sample.of<Cat>()) writes << data.catRepository->upsert(r);
    for (const HealthRecord& r : sample.of<HealthRecord>()) writes << data.healthRecordRepository->upsert(r);
    for (const GeneticTest& r : sample.of<GeneticTest>()) writes << data.geneticTestRepository->upsert(r);
    for (const BreedingRecord& r : sample.of<BreedingRecord>()) writes << data.breedingRecordRepository->upsert(r);
    for (const Litter& r : sample.of<Litter>()) writes << data.litterRepository->upsert(r);
    for (const Kitten& r : sample.of<Kitten>()) writes << data.kittenRepository->upsert(r);
    for (const Buyer& r : sample.of<Buyer>()) writes << data.buyerRepository->upsert(r);
    for (const Payment& r : sample.of<Payment>()) writes << data.paymentRepository->upsert(r);
    for (const Expense& r : sample.of<Expense>()) writes << data.expenseRepository->upsert(r);
    for (const Task& r : sample.of<Task>()) writes << data.taskRepository->upsert(r);
    for (const Contract& r : sample.of<Contract>()) writes << data.contractRepository->upsert(r);
    for (const CatDocument& r : sample.of<CatDocument>()) writes << data.documentRepository->upsert(r);
    ASSERT_TRUE(waitUntil([&] { return std::all_of(writes.begin(), writes.end(), [](auto& f) { return f.isFinished(); }); }, 10000));
    // The final comparison uses what the store gives back, not the sample itself, so a value that
    // the store represents differently does not count as a loss. The total of 24 guards against
    // comparing two empty stores.
    const RecordLists before = everyList(data);
    ASSERT_EQ(totalOf(before), 24);

    DataScreen page(context);
    page.resize(800, 600);
    page.show();
    auto settle = [&] { return waitUntil([&] { return !page.isBusy(); }, 10000); };

    platform.fileDialogs.saveAnswer = dir.filePath(u"chosen.json"_qs);
    QTest::mouseClick(page.backupRow(), Qt::LeftButton);
    ASSERT_TRUE(settle());
    ASSERT_EQ(platform.fileDialogs.saveCalls.size(), 1);
    // These bytes are what the restore receives later; the path given as the answer serves only as
    // a name.
    const QByteArray file = platform.fileDialogs.saveCalls.first().bytes;

    QTest::mouseClick(page.deleteRow(), Qt::LeftButton);
    auto* confirm = page.findChild<ConfirmDialog*>();
    ASSERT_NE(confirm, nullptr);
    QTest::mouseClick(confirm->confirmButton(), Qt::LeftButton);
    ASSERT_TRUE(settle());
    EXPECT_EQ(totalOf(everyList(data)), 0);
    // Removes the answered delete question. Otherwise findChild could return it again below, and
    // the test would click the wrong dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    platform.fileDialogs.openAnswer = OpenedFile{dir.filePath(u"chosen.json"_qs), file};
    QTest::mouseClick(page.restoreRow(), Qt::LeftButton);
    // The delete question was there right after the click, but this one appears only after the
    // chosen file has been read, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return page.findChild<ConfirmDialog*>() != nullptr; }, 5000));
    QTest::mouseClick(page.findChild<ConfirmDialog*>()->confirmButton(), Qt::LeftButton);
    ASSERT_TRUE(settle());
    EXPECT_EQ(snackText(&page), AppLocalizationsEn().dataRestoreSuccessTitle());
    // Matching totals would not be enough, since a record could come back with altered fields;
    // here the contents are compared as well.
    EXPECT_EQ(listDifferences(everyList(data), before), QStringList{});
}
