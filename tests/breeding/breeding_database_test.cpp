// The path from the breeding screens to the stored row, over a real database file.

#include "breeding_test_support.h"

#include "core/routing/app_routes.h"
#include "presentation/breeding/breeding_record_detail_screen.h"
#include "presentation/breeding/breeding_record_form_screen.h"
#include "presentation/breeding/breeding_screen.h"
#include "presentation/breeding/parts/breeding_record_list_model.h"
#include "presentation/breeding/parts/pregnancy_tracker.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/date_picker_dialog.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/text_field.h"
#include "services/database/open_app_database.h"
#include "services/database/sql_breeding_record_repository.h"
#include "services/database/sql_cat_repository.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Waits up to ten seconds, then hands back the result; result() rethrows an exception the future
// carries. A void future only has to finish.
template <class T>
T awaitResult(QFuture<T> future)
{
    EXPECT_TRUE(waitUntil([&] { return future.isFinished(); }, 10000));
    if constexpr (!std::is_void_v<T>)
        return future.result();
}

// Puts SQL repositories for cats and breeding records into the context in place of the base
// fixture's, so that screens built afterwards read and write a real file.
class BreedingDatabase : public BreedingScreenTest {
protected:
    void SetUp() override
    {
        BreedingScreenTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        db = openAppDatabase({.filePath = dir.filePath(u"kestova.sqlite"_qs)});
        sqlCats = std::make_unique<SqlCatRepository>(db);
        sqlRecords = std::make_unique<SqlBreedingRecordRepository>(db);
        context.data.catRepository = sqlCats.get();
        context.data.breedingRecordRepository = sqlRecords.get();
        const QDateTime created(QDate(2024, 1, 1), QTime(8, 0));
        for (Cat c : {cat("tom", "Oscar of Kestova", Sex::male, u"Oscar"_qs), cat("luna", "Luna", Sex::female)}) {
            c.createdAt = created;
            c.updatedAt = created;
            QFuture<void> write = sqlCats->upsert(c);
            ASSERT_TRUE(waitUntil([&] { return write.isFinished(); }, 10000));
            // Rethrows what a failed write left in the future, so a broken seed stops the test
            // here.
            ASSERT_NO_THROW(write.waitForFinished());
        }
    }

    // Members are destroyed from the last to the first: the repositories and this handle on the
    // database go before the directory that holds the file.
    QTemporaryDir dir;
    std::shared_ptr<AppDatabase> db;
    std::unique_ptr<SqlCatRepository> sqlCats;
    std::unique_ptr<SqlBreedingRecordRepository> sqlRecords;
};

}  // namespace

TEST_F(BreedingDatabase, AFormSaveReachesTheStoreTheListAndTheDetail)
{
    // The list is open before the form saves, so its new row has to come from following the store
    // and not from a first read.
    BreedingScreen list(context);
    list.show();

    router.push(u"/breeding/new"_qs);
    auto form = std::make_unique<BreedingRecordFormScreen>(context, std::nullopt);
    form->show();
    // Two entries are the empty choice and the one queen, which makes index 1 the cat in either
    // picker.
    ASSERT_TRUE(waitUntil([&] { return form->damPicker()->dropDown()->items().size() == 2; }, 10000));
    for (CatPicker* picker : {form->sirePicker(), form->damPicker()}) {
        picker->dropDown()->comboBox()->setCurrentIndex(1);
        // Setting the index in code does not send activated, which Qt keeps for a choice by the
        // user, so it is sent by hand.
        emit picker->dropDown()->comboBox()->activated(1);
    }
    // Mating 64 days back keeps the kittening date, today, after the mating date, as the form's
    // rules demand.
    const QDate mated = QDate::currentDate().addDays(-64);
    form->matingDateField()->openPicker();
    form->matingDateField()->picker()->setSelectedDate(mated);
    form->matingDateField()->picker()->accept();
    form->kitteningDateField()->openPicker();
    form->kitteningDateField()->picker()->setSelectedDate(QDate::currentDate());
    form->kitteningDateField()->picker()->accept();
    QTest::keyClicks(form->liveBirthsField()->lineEdit(), u" 4 "_qs);
    // The draft already carries the id the record will be stored under; it is taken now to find
    // the row later.
    const QString id = form->draft()->id;
    form->save();
    form->save();
    EXPECT_TRUE(form->errors().isEmpty());
    EXPECT_TRUE(form->isWritePending());
    ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == u"/breeding"_qs; }, 10000));

    // Reads the row from the repository itself, so the screens cannot hide a wrong value. Picked
    // days come back as midnight.
    const std::optional<BreedingRecord> stored = awaitResult(sqlRecords->getById(id));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->sireId, u"tom"_qs);
    EXPECT_EQ(stored->damId, u"luna"_qs);
    EXPECT_EQ(stored->matingDate, QDateTime(mated, QTime(0, 0)));
    EXPECT_EQ(stored->kitteningDate, QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(stored->liveBirths, 4);
    // A count field left empty is stored as no value, not as zero.
    EXPECT_EQ(stored->stillbirths, std::nullopt);

    // The list follows the write.
    ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 1; }, 10000));
    EXPECT_EQ(list.model()->index(0).data().toString(), u"Oscar × Luna"_qs);

    // The detail reads it back and follows its deletion.
    router.push(AppRoutes::breedingDetail(id));
    BreedingRecordDetailScreen detail(context, id);
    detail.show();
    // The record and the cat names are separate reads, so the wait covers both.
    ASSERT_TRUE(waitUntil([&] { return detail.record() && detail.appBar()->title() == u"Oscar × Luna"_qs; }, 10000));
    EXPECT_EQ(detail.tracker()->countdown()->largeText(), u"✓"_qs);
    // Deletes through the repository, not through a screen: the detail and the list can learn of
    // it only from the store.
    awaitResult(sqlRecords->remove(id));
    ASSERT_TRUE(waitUntil([&] { return !detail.record(); }, 10000));
    ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 0; }, 10000));
}
