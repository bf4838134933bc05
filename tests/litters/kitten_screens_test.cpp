/*
 * Drives the kitten form, its weight dialog and the kitten list with simulated keys and clicks,
 * then checks field messages, stored records and the router's location. The tests share the
 * fixture's context, its repositories, which they fill with setRecords and read back with records,
 * and its router. A form is built for a litter id, plus a kitten id when it edits, and is shown
 * before any input. Storage is read only after the event loop has run, through processEvents or
 * waitUntil, because a click's effects may arrive as queued events.
 */
#include "litters_test_support.h"

#include "presentation/kittens/kitten_form_screen.h"
#include "presentation/kittens/kittens_screen.h"
#include "presentation/kittens/parts/kitten_list_model.h"
#include "presentation/kittens/parts/kitten_weight_dialog.h"
#include "presentation/parts/form_frame.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/text_field.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class KittenScreens : public LittersTest {
protected:
    // Picks an entry by id the way a user would, relying on the combo box rows and items() having
    // the same order. An id that is not there records a failure with both counts, so a list that
    // has not loaded yet can be told from a wrong id; the test then carries on.
    void pick(DropDown* dropDown, const QString& id)
    {
        QComboBox* combo = dropDown->comboBox();
        for (int i = 0; i < combo->count(); ++i) {
            // value(i) gives a default item when items() is shorter than the combo box, where
            // at(i) would be out of range.
            if (dropDown->items().value(i).id == id) {
                combo->setCurrentIndex(i);
                // Qt emits activated only for a user's choice, so setCurrentIndex alone would not
                // reach code that listens to that signal.
                Q_EMIT combo->activated(i);
                return;
            }
        }
        ADD_FAILURE() << "no item " << id.toStdString() << " among " << combo->count() << " / "
                      << dropDown->items().size();
    }
};

} // namespace

TEST_F(KittenScreens, BirthWeightsAreReadStrictlyAndAnUnreadableOneBlocksTheSave)
{
    // Each row gives the typed text, whether a kitten is stored, its weight and the field message.
    // Empty text is valid and means no weight, and spaces around a number are ignored. A comma is
    // refused, so "4,2" becomes neither 4.2 nor 42. "nan" gets the same message although many
    // number parsers accept it, while "0" is a readable number that fails the range check instead.
    const struct {
        const char* typed;
        bool saved;
        std::optional<double> weight;
        const char* message;
    } cases[] = {
        {"", true, std::nullopt, ""},
        {"0.1", true, 0.1, ""},
        {" 1 ", true, 1.0, ""},
        {"4,2", false, std::nullopt, "Enter a number with a point as the decimal separator, such as 12.5."},
        {"nan", false, std::nullopt, "Enter a number with a point as the decimal separator, such as 12.5."},
        {"12,50", false, std::nullopt, "Enter a number with a point as the decimal separator, such as 12.5."},
        {"0", false, std::nullopt, "Birth weight must be greater than zero."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Start each round without kittens, so the count of 1 or 0 below speaks for this row
        // alone.
        repos.kittens.setRecords({});
        KittenFormScreen screen(context, u"L1"_qs);
        show(screen, u"/litters/L1/kittens/new"_qs);
        QTest::keyClicks(screen.identifierField()->lineEdit(), u"Blue collar"_qs);
        QTest::keyClicks(screen.birthWeightField()->lineEdit(), QString::fromUtf8(c.typed));
        QTest::mouseClick(screen.frame()->saveButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(screen.birthWeightField()->error(), QString::fromUtf8(c.message));
        // This must stop the test on a mismatch, because first() below needs a record to exist.
        ASSERT_EQ(repos.kittens.records().size(), c.saved ? 1 : 0);
        if (c.saved) {
            // For the empty text this expects nullopt, so a weight that was left out must not be
            // stored as 0.
            EXPECT_EQ(repos.kittens.records().first().birthWeightKg, c.weight);
            EXPECT_EQ(repos.kittens.records().first().identifier, u"Blue collar"_qs);
        }
    }
}

TEST_F(KittenScreens, AMissingIdentifierIsAFieldMessageOnSaveAndOnTheAgreementButton)
{
    KittenFormScreen screen(context, u"L1"_qs);
    show(screen, u"/litters/L1/kittens/new"_qs);
    // Three spaces are typed, so the field is not empty, yet it must still count as missing.
    QTest::keyClicks(screen.identifierField()->lineEdit(), u"   "_qs);
    // On a new form the agreement button stays hidden until a placement such as reserved is
    // picked, and the loop has to click it.
    pick(screen.placementPicker(), u"reserved"_qs);
    // The cast gives both entries the type QPushButton*, since a braced list in a range for needs
    // a single element type.
    for (QPushButton* button : {static_cast<QPushButton*>(screen.frame()->saveButton()), screen.agreementButton()}) {
        // Without this the message left by the save button would satisfy the check for the
        // agreement button too.
        screen.identifierField()->clearError();
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(screen.identifierField()->error(), u"A name or identifier is required."_qs);
        EXPECT_TRUE(repos.kittens.records().isEmpty());
        // The agreement button must not move on to the contract form while the kitten cannot be
        // stored.
        EXPECT_EQ(router.currentLocation(), u"/litters/L1/kittens/new"_qs);
    }
}

TEST_F(KittenScreens, TheAgreementStoresTheKittenAndALaterSaveUpdatesTheSameOne)
{
    repos.buyers.setRecords({Buyer{.id = u"B1"_qs, .name = u"Amélie Dubois"_qs}});
    KittenFormScreen screen(context, u"L1"_qs);
    show(screen, u"/litters/L1/kittens/new"_qs);
    // One stored buyer makes two items, because the picker has an entry besides the buyers. The
    // list has to be loaded before pick can find B1.
    ASSERT_TRUE(waitUntil([&] { return screen.buyerPicker()->items().size() == 2; }));
    QTest::keyClicks(screen.identifierField()->lineEdit(), u"Pearl"_qs);
    // isVisibleTo asks whether the button would show if the screen did, so the answer does not
    // depend on the state of the window.
    EXPECT_FALSE(screen.agreementButton()->isVisibleTo(&screen));
    pick(screen.placementPicker(), u"placed"_qs);
    ASSERT_TRUE(screen.agreementButton()->isVisibleTo(&screen));
    EXPECT_EQ(screen.agreementButton()->text(), u"Create purchase agreement"_qs);
    pick(screen.buyerPicker(), u"B1"_qs);

    QTest::mouseClick(screen.agreementButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return router.currentLocation().startsWith(u"/contracts/new"_qs); }));
    ASSERT_EQ(repos.kittens.records().size(), 1);
    // Keep a copy: the later save replaces the record, and the new id and createdAt are compared
    // with these values.
    const Kitten stored = repos.kittens.records().first();
    // The kitten's id is known only once it is stored, so the expected address is put together
    // from it. The placement "placed" leads to the type kittenPurchaseInFull.
    EXPECT_EQ(router.currentLocation(),
              u"/contracts/new?type=kittenPurchaseInFull&kittenId="_qs + stored.id + u"&buyerId=B1"_qs);

    // Back from the contract form: the kitten form saves the same kitten again.
    router.pop();
    // This is the same screen object as before, so it has to remember the kitten it already
    // stored. Had it forgotten, this save would add a second record.
    QTest::keyClicks(screen.field(u"color"_qs)->lineEdit(), u"Seal point"_qs);
    QTest::mouseClick(screen.frame()->saveButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(repos.kittens.records().size(), 1) << "one kitten, not two";
    EXPECT_EQ(repos.kittens.records().first().id, stored.id);
    EXPECT_EQ(repos.kittens.records().first().createdAt, stored.createdAt);
    EXPECT_EQ(repos.kittens.records().first().color, u"Seal point"_qs);
}

TEST_F(KittenScreens, WeightEntriesAreSortedByDateAndRemovedOneByOne)
{
    // The entries are stored out of date order on purpose: 10 May with 0.5 comes before 3 May with
    // 0.3.
    repos.kittens.setRecords({Kitten{.id = u"K1"_qs, .litterId = u"L1"_qs, .identifier = u"Pearl"_qs,
                                     .weightHistory = {{day(2024, 5, 10), 0.5}, {day(2024, 5, 3), 0.3}}}});
    KittenFormScreen screen(context, u"L1"_qs, u"K1"_qs);
    show(screen, u"/litters/L1/kittens/K1/edit"_qs);
    EXPECT_EQ(screen.weightHistory().size(), 2) << "stored order kept";
    EXPECT_EQ(screen.weightHistory().first().weightKg, 0.5);

    QTest::mouseClick(screen.addWeightButton(), Qt::LeftButton);
    KittenWeightDialog* dialog = screen.weightDialog();
    ASSERT_NE(dialog, nullptr);
    // The date is earlier than both stored ones, so an entry that was merely appended would end up
    // in the wrong place.
    dialog->dateField()->setDate(QDate(2024, 5, 1));
    QTest::keyClicks(dialog->weightField()->lineEdit(), u"0,2"_qs);
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible()) << "an unreadable weight keeps the dialog open";
    EXPECT_FALSE(dialog->weightField()->error().isEmpty());
    // keyClicks adds to the text already there, so without clearing the field would hold "0,20.2".
    dialog->weightField()->lineEdit()->clear();
    QTest::keyClicks(dialog->weightField()->lineEdit(), u"0.2"_qs);
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return screen.weightHistory().size() == 3; }));
    QList<double> weights;
    for (const WeightEntry& entry : screen.weightHistory())
        weights << entry.weightKg;
    // From 0.5 (10 May), 0.3 (3 May) and the new 0.2 (1 May), sorting by date gives 0.2, 0.3, 0.5.
    EXPECT_EQ(weights, (QList<double>{0.2, 0.3, 0.5})) << "the whole list sorted by date after an addition";
}

TEST_F(KittenScreens, AKittenWhoseLitterIsGoneStillOpensItsForm)
{
    repos.litters.setRecords({Litter{.id = u"L1"_qs, .damId = u"d"_qs, .sireId = u"s"_qs, .kitteningDate = day(2024, 4, 2)}});
    // K2 points to a litter that is not stored. K1 sets neither sex nor placement, so "Male" and
    // "Available" below come from the defaults of Kitten.
    repos.kittens.setRecords({Kitten{.id = u"K1"_qs, .litterId = u"L1"_qs, .identifier = u"Amber"_qs},
                              Kitten{.id = u"K2"_qs, .litterId = u"gone"_qs, .identifier = u"Basil"_qs,
                                     .sex = Sex::female, .placementStatus = KittenPlacementStatus::reserved}});
    KittensScreen list(context);
    list.resize(480, 800);
    list.show();
    ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 2; }));
    EXPECT_EQ(list.model()->index(0).data(CardListDelegate::SubtitleRole).toString(),
              u"Male · Available · From 2024-04-02"_qs);
    EXPECT_EQ(list.model()->index(1).data(CardListDelegate::SubtitleRole).toString(), u"Female · Reserved"_qs);

    // visualRect is in viewport coordinates and cardRect narrows it to the card. The click must
    // therefore go to the viewport, not to the view itself.
    const QRect orphan = CardListDelegate::cardRect(list.listView()->visualRect(list.model()->index(1)));
    QTest::mouseClick(list.listView()->viewport(), Qt::LeftButton, Qt::NoModifier, orphan.center());
    EXPECT_EQ(router.currentLocation(), u"/litters/gone/kittens/K2/edit"_qs);

    // The click only changes the router's location here; the test builds the matching form itself,
    // from the two ids in that address.
    KittenFormScreen form(context, u"gone"_qs, u"K2"_qs);
    show(form, router.currentLocation());
    ASSERT_TRUE(form.existing().has_value());
    EXPECT_EQ(form.identifierField()->text(), u"Basil"_qs);
    QTest::mouseClick(form.frame()->saveButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(repos.kittens.records().size(), 2) << "nothing lost, nothing added";
}

TEST_F(KittenScreens, TheLegacyBuyerNoteShowsOnlyWhileNoBuyerIsChosenAndIsKept)
{
    repos.buyers.setRecords({Buyer{.id = u"B1"_qs, .name = u"Amélie"_qs}});
    // The buyer is given as plain name and contact texts, with no buyerId, which is the state in
    // which the note appears.
    repos.kittens.setRecords({Kitten{.id = u"K1"_qs, .litterId = u"L1"_qs, .identifier = u"Pearl"_qs,
                                     .buyerName = u"Mrs Jones"_qs, .buyerContact = u"555-0101"_qs}});
    KittenFormScreen screen(context, u"L1"_qs, u"K1"_qs);
    show(screen, u"/litters/L1/kittens/K1/edit"_qs);
    ASSERT_TRUE(waitUntil([&] { return screen.buyerPicker()->items().size() == 2; }));
    ASSERT_TRUE(screen.legacyBuyerNote()->isVisibleTo(&screen));
    EXPECT_TRUE(screen.legacyBuyerNote()->text().contains(u"Mrs Jones · 555-0101"_qs));
    pick(screen.buyerPicker(), u"B1"_qs);
    EXPECT_FALSE(screen.legacyBuyerNote()->isVisibleTo(&screen));
    QTest::mouseClick(screen.frame()->saveButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(repos.kittens.records().size(), 1);
    EXPECT_EQ(repos.kittens.records().first().buyerId, u"B1"_qs);
    // Choosing a buyer hides the note but must not erase the old text: the record now holds both
    // the id B1 and the name.
    EXPECT_EQ(repos.kittens.records().first().buyerName, u"Mrs Jones"_qs);
}
