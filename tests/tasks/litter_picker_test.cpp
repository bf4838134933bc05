/*
 * Checks the entries of the litter drop-down: how a litter is named from its dam and sire, how the
 * list follows changes made elsewhere, and how a selection survives them. The names need cat
 * lookups that answer later than the litter list, so the tests wait for the expected number of
 * entries before reading texts. One test holds the lookups back and answers them out of order. The
 * last one changes the language while the picker is open.
 */
#include "tasks_test_support.h"

#include "presentation/parts/drop_down.h"
#include "presentation/parts/litter_picker.h"
#include "support/settle_watch.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

namespace {

// Reads all texts of the combo box in order. Index 0 is the no-litter entry, so litters start at 1
// and n litters give n + 1 texts.
QStringList entries(const LitterPicker& picker)
{
    QStringList texts;
    for (int i = 0; i < picker.dropDown()->comboBox()->count(); ++i)
        texts.append(picker.dropDown()->comboBox()->itemText(i));
    return texts;
}

// A larger daysAgo makes an older litter, which moves it down the list. The date is set at local
// midnight.
Litter litter(const QString& id, const QString& dam, const QString& sire, int daysAgo)
{
    return Litter{.id = id, .damId = dam, .sireId = sire,
                  .kitteningDate = QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(0, 0))};
}

class LitterPickerTest : public TasksTest {};

}  // namespace

TEST_F(LitterPickerTest, NamesEachLitterDamCrossSire)
{
    // The three cats cover the naming: a call name goes before the registered name, while an empty
    // or unset one falls back to it.
    cats.setRecords({Cat{.id = u"d1"_qs, .registeredName = u"Aria of Kestova"_qs, .callName = u"Mimi"_qs},
                     Cat{.id = u"d2"_qs, .registeredName = u"Bella"_qs, .callName = u""_qs},
                     Cat{.id = u"s1"_qs, .registeredName = u"Oscar"_qs}});
    // Given as 300, 10 and 100 days old, the litters are listed newest first. No cat has the id
    // "gone", so that sire is written as "Select cat".
    litters.setRecords({litter(u"old"_qs, u"d2"_qs, u"s1"_qs, 300), litter(u"new"_qs, u"d1"_qs, u"gone"_qs, 10),
                        litter(u"mid"_qs, u"d1"_qs, u"s1"_qs, 100)});
    LitterPicker picker(context);
    picker.show();
    ASSERT_TRUE(waitUntil([&] { return entries(picker).size() == 4; }));
    EXPECT_EQ(entries(picker), QStringList({"Select litter", "Mimi × Select cat", "Mimi × Oscar", "Bella × Oscar"}));
    EXPECT_EQ(picker.dropDown()->label(), u"Select litter"_qs);
}

TEST_F(LitterPickerTest, TheLastLitterDeletedElsewhereLeavesOnlyTheNoLitterEntry)
{
    cats.setRecords({Cat{.id = u"d"_qs, .registeredName = u"Dam"_qs}, Cat{.id = u"s"_qs, .registeredName = u"Sire"_qs}});
    litters.setRecords({litter(u"l1"_qs, u"d"_qs, u"s"_qs, 5)});
    LitterPicker picker(context);
    picker.show();
    ASSERT_TRUE(waitUntil([&] { return entries(picker).size() == 2; }));
    litters.setRecords({});
    ASSERT_TRUE(waitUntil([&] { return entries(picker).size() == 1; }));
    EXPECT_EQ(entries(picker), QStringList({"Select litter"}));
    EXPECT_EQ(picker.dropDown()->label(), u"Select litter"_qs);
}

TEST_F(LitterPickerTest, KeepsAnUnlistedIdAndReportsPicks)
{
    cats.setRecords({Cat{.id = u"d"_qs, .registeredName = u"Dam"_qs}, Cat{.id = u"s"_qs, .registeredName = u"Sire"_qs}});
    litters.setRecords({litter(u"l1"_qs, u"d"_qs, u"s"_qs, 5)});
    LitterPicker picker(context);
    // Set before the list has loaded. The load must not reset an id it doesn't find; the drop-down
    // just shows no value for it.
    picker.setSelectedLitterId(u"deleted"_qs);
    picker.show();
    ASSERT_TRUE(waitUntil([&] { return entries(picker).size() == 2; }));
    EXPECT_EQ(picker.selectedLitterId(), u"deleted"_qs);
    EXPECT_FALSE(picker.dropDown()->showsValue());

    QSignalSpy picked(&picker, &LitterPicker::changed);
    // QComboBox sends activated for a user's pick and not for an index set by code, so the signal
    // is emitted by hand. Index 1 is l1, after the no-litter entry.
    emit picker.dropDown()->comboBox()->activated(1);
    ASSERT_GE(picked.size(), 1);
    EXPECT_EQ(picked.last().first().value<std::optional<QString>>(), u"l1"_qs);

    // A litter added elsewhere appears; the selection stays.
    litters.setRecords({litter(u"l1"_qs, u"d"_qs, u"s"_qs, 5), litter(u"l2"_qs, u"s"_qs, u"d"_qs, 1)});
    // The new litter is 1 day old and goes above l1, which moves from index 1 to 2. The selection
    // therefore has to be held by id; held by index it would now show "Sire × Dam".
    ASSERT_TRUE(waitUntil([&] { return entries(picker).size() == 3; }));
    EXPECT_EQ(picker.selectedLitterId(), u"l1"_qs);
    EXPECT_EQ(picker.dropDown()->shownText(), u"Dam × Sire"_qs);
}

TEST_F(LitterPickerTest, LateLookupsOfAnOlderListNeverOverwriteANewerOne)
{
    // Lookups pile up in pending until the test answers them by index. It is declared before the
    // picker and so outlives it.
    DeferredCatRepository deferred;
    deferred.setRecords({Cat{.id = u"d"_qs, .registeredName = u"Dam"_qs}, Cat{.id = u"s"_qs, .registeredName = u"Sire"_qs},
                         Cat{.id = u"n"_qs, .registeredName = u"Newcomer"_qs}});
    context.data.catRepository = &deferred;
    litters.setRecords({litter(u"l1"_qs, u"d"_qs, u"s"_qs, 5)});
    LitterPicker picker(context);
    picker.show();
    // One lookup for the dam and one for the sire of l1, at indexes 0 and 1.
    ASSERT_TRUE(waitUntil([&] { return deferred.pending.size() == 2; }));
    // Until the lookups answer, only the no-litter entry.
    EXPECT_EQ(entries(picker), QStringList({"Select litter"}));

    // A newer list arrives before the first set of lookups has answered.
    litters.setRecords({litter(u"l1"_qs, u"d"_qs, u"s"_qs, 5), litter(u"l2"_qs, u"n"_qs, u"s"_qs, 1)});
    // The newer list names d, s and n, with s as the sire of both litters. That makes three more
    // lookups, at indexes 2 to 4.
    ASSERT_TRUE(waitUntil([&] { return deferred.pending.size() == 5; }));
    for (qsizetype i = 2; i < 5; ++i)
        deferred.answer(i);
    const QStringList newer{"Select litter", "Newcomer × Sire", "Dam × Sire"};
    ASSERT_TRUE(waitUntil([&] { return entries(picker) == newer; }));

    // The older set answers last and is dropped.
    deferred.answer(0);
    deferred.answer(1);
    // The expected texts are already on show, so waiting for them would end at once. Waiting for
    // idle gives the late answers time to do harm before the check.
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_EQ(entries(picker), newer);
}

TEST_F(LitterPickerTest, RetranslatesTheMissingCatText)
{
    cats.setRecords({Cat{.id = u"d"_qs, .registeredName = u"Dam"_qs}});
    litters.setRecords({litter(u"l1"_qs, u"d"_qs, u"gone"_qs, 5)});
    LitterPicker picker(context);
    picker.show();
    ASSERT_TRUE(waitUntil([&] { return entries(picker).size() == 2; }));
    // The missing cat's text is part of a composed entry, so the entry has to be built again in
    // the new language while the dam's name stays.
    switchToFrench(&picker);
    EXPECT_EQ(entries(picker).at(1), u"Dam × "_qs + AppLocalizations::current()->catFormSelectCat());
    EXPECT_EQ(entries(picker).at(0), AppLocalizations::current()->reportsSelectLitter());
}
