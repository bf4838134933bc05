/*
 * Checks the picker that offers cats in a drop-down, optionally limited to one sex, and holds the
 * chosen id. The tests change the fake cat repository and wait, because new lists reach the picker
 * as queued events; then they read the combo box entries and the held id. What is shown and what
 * is held are checked apart, as an id can be held without a cat to show.
 */
#include "cats_test_support.h"

#include "presentation/parts/cat_picker.h"
#include "presentation/parts/drop_down.h"
#include "support/settle_watch.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

namespace {

Cat cat(const QString& id, const QString& registeredName, Sex sex, std::optional<QString> callName = std::nullopt)
{
    return Cat{.id = id, .registeredName = registeredName, .callName = std::move(callName), .sex = sex};
}

QStringList shownEntries(const CatPicker& picker)
{
    QStringList texts;
    for (int i = 0; i < picker.dropDown()->comboBox()->count(); ++i)
        texts.append(picker.dropDown()->comboBox()->itemText(i));
    return texts;
}

class CatPickerTest : public CatsScreenTest {
protected:
    // A shown picker that has had its first list (deliveries are queued events).
    std::unique_ptr<CatPicker> picker(std::optional<Sex> sex = std::nullopt)
    {
        auto p = std::make_unique<CatPicker>(context, &AppLocalizations::catFormSire, sex);
        p->show();
        EXPECT_TRUE(SettleWatch::waitIdle());
        return p;
    }
};

}  // namespace

TEST_F(CatPickerTest, OffersSelectCatThenTheCatsOfTheSexByRegisteredName)
{
    cats.setRecords({
        cat(u"z"_qs, u"Zeta"_qs, Sex::male),
        cat(u"a1"_qs, u"alpha"_qs, Sex::female, u"Ally"_qs),
        cat(u"a2"_qs, u"Alpha"_qs, Sex::female),
        cat(u"b"_qs, u"Bravo"_qs, Sex::male, u"  "_qs),       // blanks are its name
        cat(u"c"_qs, u"Charlie"_qs, Sex::female, u""_qs),     // empty: the registered name
        cat(u"w"_qs, u"\uFF37ide"_qs, Sex::male),              // fullwidth W, above the surrogates
        cat(u"e"_qs, u"\U0001F431 Emoji"_qs, Sex::male),       // a surrogate pair
    });
    // Sorting goes by registered name while the entry shows the call name, so "Ally" stands where
    // "alpha" belongs and the blanks where "Bravo" does. The order is by UTF-16 code unit: Z
    // (0x5A) comes before a (0x61), and the emoji's first surrogate 0xD83D before the fullwidth W
    // 0xFF37, although the emoji's code point is higher.
    const struct {
        const char* what;
        std::optional<Sex> sex;
        QStringList entries;
    } cases[] = {
        {"all", std::nullopt, {"Select cat", "Alpha", "  ", "Charlie", "Zeta", "Ally", "\U0001F431 Emoji", "\uFF37ide"}},
        {"males", Sex::male, {"Select cat", "  ", "Zeta", "\U0001F431 Emoji", "\uFF37ide"}},
        {"females", Sex::female, {"Select cat", "Alpha", "Charlie", "Ally"}},
    };
    for (const auto& c : cases) {
        auto p = picker(c.sex);
        EXPECT_EQ(shownEntries(*p), c.entries) << c.what;
        EXPECT_EQ(p->dropDown()->label(), u"Sire"_qs) << c.what;
        EXPECT_TRUE(p->dropDown()->comboBox()->isEnabled()) << c.what;
    }
}

TEST_F(CatPickerTest, OnlySelectCatWithoutCatsOrWithoutCatsOfTheSex)
{
    auto none = picker(Sex::female);
    EXPECT_EQ(shownEntries(*none), QStringList{"Select cat"});
    cats.setRecords({cat(u"z"_qs, u"Zeta"_qs, Sex::male)});
    // Without this wait the next check could pass before the delivery with the male cat had
    // arrived.
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_EQ(shownEntries(*none), QStringList{"Select cat"});
    EXPECT_TRUE(none->dropDown()->comboBox()->isEnabled());
}

TEST_F(CatPickerTest, ANewDeliveryOfTheCatsNeverClearsAnIdItCannotShow)
{
    cats.setRecords({cat(u"s1"_qs, u"Sultan"_qs, Sex::male), cat(u"q1"_qs, u"Queenie"_qs, Sex::female)});
    // Built directly and not through picker(), which would wait for the first list; the state
    // before that list is tested here.
    auto sire = std::make_unique<CatPicker>(context, &AppLocalizations::catFormSire, Sex::male);
    QSignalSpy picks(sire.get(), &CatPicker::changed);

    // Given before the list arrives: shows once the list holds the cat.
    sire->setSelectedCatId(u"s1"_qs);
    EXPECT_EQ(sire->dropDown()->shownText(), u"Select cat"_qs);
    ASSERT_TRUE(waitUntil([&] { return sire->dropDown()->shownText() == u"Sultan"_qs; }));

    // A deleted cat and a cat of the other sex: "Select cat" shows, the id stays.
    for (const QString& stale : {u"deleted"_qs, u"q1"_qs}) {
        sire->setSelectedCatId(stale);
        EXPECT_EQ(sire->dropDown()->shownText(), u"Select cat"_qs);
        // Adding Samson and removing him causes two deliveries, and waiting for each to show
        // proves that both arrived before the held id is checked.
        cats.upsert(cat(u"s2"_qs, u"Samson"_qs, Sex::male));        // the cats table re-emits
        ASSERT_TRUE(waitUntil([&] { return shownEntries(*sire).contains(u"Samson"_qs); }));
        cats.remove(u"s2"_qs);
        ASSERT_TRUE(waitUntil([&] { return !shownEntries(*sire).contains(u"Samson"_qs); }));
        EXPECT_EQ(sire->selectedCatId(), stale);
        EXPECT_EQ(sire->dropDown()->shownText(), u"Select cat"_qs);
    }

    // The chosen cat deleted while shown: still held.
    sire->setSelectedCatId(u"s1"_qs);
    cats.remove(u"s1"_qs);
    ASSERT_TRUE(waitUntil([&] { return sire->dropDown()->shownText() == u"Select cat"_qs; }));
    EXPECT_EQ(sire->selectedCatId(), u"s1"_qs);
    // Neither setSelectedCatId nor a delivery may emit changed, even when the shown entry changes.
    EXPECT_EQ(picks.count(), 0);
}

TEST_F(CatPickerTest, UserPicksAreReportedWithTheCatsIdOrNone)
{
    cats.setRecords({cat(u"a"_qs, u"Aria"_qs, Sex::female), cat(u"b"_qs, u"Bella"_qs, Sex::female)});
    auto dam = picker(Sex::female);
    dam->setFocus();
    QSignalSpy picks(dam.get(), &CatPicker::changed);
    // No entry matches "gone", so the combo box stands at "Select cat" and one Down reaches Aria.
    // Setting the id must not count as a pick.
    dam->setSelectedCatId(u"gone"_qs);

    QTest::keyClick(dam->dropDown()->comboBox(), Qt::Key_Down);   // from "Select cat" to Aria
    ASSERT_EQ(picks.count(), 1);
    EXPECT_EQ(picks.at(0).at(0).value<std::optional<QString>>(), u"a"_qs);
    EXPECT_EQ(dam->selectedCatId(), u"a"_qs);

    // Going back to "Select cat" reports nullopt and clears the held id, unlike a delivery, which
    // leaves it.
    QTest::keyClick(dam->dropDown()->comboBox(), Qt::Key_Up);
    ASSERT_EQ(picks.count(), 2);
    EXPECT_EQ(picks.at(1).at(0).value<std::optional<QString>>(), std::nullopt);
    EXPECT_EQ(dam->selectedCatId(), std::nullopt);
}

TEST_F(CatPickerTest, SelectCatAndTheLabelFollowTheLanguage)
{
    cats.setRecords({cat(u"a"_qs, u"Aria"_qs, Sex::female)});
    auto p = picker();
    // The picker got its label as a pointer to an AppLocalizations method, so it can look the text
    // up again in the new catalog. The cat's name is data and stays.
    switchToFrench(p.get());
    const AppLocalizationsFr fr;
    EXPECT_EQ(shownEntries(*p), (QStringList{fr.catFormSelectCat(), u"Aria"_qs}));
    EXPECT_EQ(p->dropDown()->label(), fr.catFormSire());
}
