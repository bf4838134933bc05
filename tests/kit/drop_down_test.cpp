/*
 * Tests a drop-down that keeps its chosen id apart from the list it shows, so the id survives
 * lists that do not contain it. Items and value can be set in either order and as often as needed
 * without a picked signal; only a user's choice sends one and replaces the value. Further tests
 * cover the mouse wheel, the change of language, the error line, and the size and place of the
 * opened list.
 */
#include "kit_test_support.h"

#include "presentation/parts/drop_down.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds an entry whose name is plain text, so it stays the same when the language changes. It
// also serves for entries that are not cats, such as breeds.
DropDownItem cat(const char* id, const char* name)
{
    return {QString::fromLatin1(id), UiText::plain(QString::fromLatin1(name))};
}

// The entry without an id, which stands for choosing no cat. Its text comes from the catalog and
// so follows the language.
const DropDownItem kSelectCat{std::nullopt, &AppLocalizations::catFormSelectCat};

// Gives each test a shown drop-down with a label but no items, so a test can choose whether the
// value or the list comes first.
class DropDownTest : public KitTest {
protected:
    void SetUp() override
    {
        dropDown.setLabel(&AppLocalizations::catFormSire);
        dropDown.show();
    }

    DropDown dropDown;
};

} // namespace

TEST_F(DropDownTest, KeepsAnIdItCannotShowAcrossRepopulation)
{
    QSignalSpy picks(&dropDown, &DropDown::picked);
    // The value is set while there is no list at all, so the id has nothing to match yet.
    dropDown.setValue(u"c9"_s);

    // Each list the query delivers: before the cats arrive, without the stored cat, with
    // it, without it again (deleted), and empty.
    const struct {
        const char* what;
        QList<DropDownItem> items;
        QString shown;
        bool showsValue;
    } deliveries[] = {
        {"only the empty entry", {kSelectCat}, u"Select cat"_s, false},
        {"other cats", {kSelectCat, cat("c1", "Aria"), cat("c2", "Bruno")}, u"Select cat"_s, false},
        {"the stored cat listed", {kSelectCat, cat("c1", "Aria"), cat("c9", "Zeus")}, u"Zeus"_s, true},
        {"the stored cat gone", {kSelectCat, cat("c1", "Aria")}, u"Select cat"_s, false},
        {"nothing at all", {}, QString(), false},
    };
    for (const auto& delivery : deliveries) {
        dropDown.setItems(delivery.items);
        // The value stays c9 through all five lists. Only the shown text changes: Zeus while that
        // cat is listed, the empty entry otherwise, and no text when the list has no entries.
        EXPECT_EQ(dropDown.value(), std::optional(u"c9"_s)) << delivery.what;
        EXPECT_EQ(dropDown.shownText(), delivery.shown) << delivery.what;
        EXPECT_EQ(dropDown.showsValue(), delivery.showsValue) << delivery.what;
    }
    // Replacing the list moves the combo box's selection, but that must never be reported as a
    // pick.
    EXPECT_EQ(picks.count(), 0);
}

TEST_F(DropDownTest, AnIdWithoutEntryShowsThePlaceholderWhenThereIsNoEmptyEntry)
{
    dropDown.setPlaceholder(UiText::plain(u"Unknown breed"_s));
    dropDown.setValue(u"gone"_s);
    dropDown.setItems({cat("b1", "Abyssinian"), cat("b2", "Birman")});
    // No entry has the id and there is none without an id to fall back on, so nothing is selected
    // and the placeholder is shown.
    EXPECT_EQ(dropDown.comboBox()->currentIndex(), -1);
    EXPECT_EQ(dropDown.shownText(), u"Unknown breed"_s);
    EXPECT_EQ(dropDown.value(), std::optional(u"gone"_s));
}

TEST_F(DropDownTest, ChangesOnlyOnAUsersPick)
{
    QSignalSpy picks(&dropDown, &DropDown::picked);
    dropDown.setItems({kSelectCat, cat("c1", "Aria"), cat("c2", "Bruno")});
    dropDown.setValue(u"c1"_s);
    EXPECT_EQ(picks.count(), 0);

    dropDown.comboBox()->setFocus();
    // Aria is at index 1, so one press of Down goes to Bruno at index 2, which counts as the
    // user's pick.
    QTest::keyClick(dropDown.comboBox(), Qt::Key_Down);
    EXPECT_EQ(dropDown.value(), std::optional(u"c2"_s));
    ASSERT_EQ(picks.count(), 1);
    EXPECT_EQ(picks.at(0).at(0).value<std::optional<QString>>(), std::optional(u"c2"_s));

    // Repopulating after the pick keeps the picked cat.
    dropDown.setItems({kSelectCat, cat("c2", "Bruno"), cat("c3", "Cleo")});
    EXPECT_EQ(dropDown.value(), std::optional(u"c2"_s));
    EXPECT_EQ(dropDown.shownText(), u"Bruno"_s);

    // Picking the empty entry is a pick of no cat.
    QTest::keyClick(dropDown.comboBox(), Qt::Key_Home);
    EXPECT_EQ(dropDown.value(), std::nullopt);
    EXPECT_EQ(picks.count(), 2);
}

TEST_F(DropDownTest, PickingTheShownEmptyEntryReplacesAStaleId)
{
    QSignalSpy picks(&dropDown, &DropDown::picked);
    dropDown.setItems({kSelectCat, cat("c1", "Aria")});
    dropDown.setValue(u"deleted"_s);
    ASSERT_EQ(dropDown.shownText(), u"Select cat"_s);

    // The popup's entry chosen again, as a click on it does.
    emit dropDown.comboBox()->activated(0);
    EXPECT_EQ(dropDown.value(), std::nullopt);
    EXPECT_EQ(picks.count(), 1);
}

TEST_F(DropDownTest, TheWheelChangesNothingWithoutFocus)
{
    dropDown.setItems({kSelectCat, cat("c1", "Aria"), cat("c2", "Bruno")});
    dropDown.setValue(u"c1"_s);
    dropDown.comboBox()->clearFocus();
    const QPointF centre = QRectF(dropDown.comboBox()->rect()).center();
    // An angle of -120 is one notch towards the user, which would normally move a combo box on to
    // the next entry, here from Aria to Bruno.
    QWheelEvent wheel(centre, dropDown.comboBox()->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(dropDown.comboBox(), &wheel);
    EXPECT_EQ(dropDown.value(), std::optional(u"c1"_s));
    EXPECT_EQ(dropDown.shownText(), u"Aria"_s);
}

TEST_F(DropDownTest, CatalogTextsFollowTheLanguageAndTheValueStays)
{
    // Mixes catalog texts with a plain name. After the switch the first two entries are French
    // while Aria at index 2 is unchanged, and the value is still found by its id.
    dropDown.setItems({kSelectCat, {u"female"_s, &AppLocalizations::catsSexFemale}, cat("c1", "Aria")});
    dropDown.setValue(u"female"_s);
    dropDown.setHelper(&AppLocalizations::catFormTitlesHelper);
    switchToFrench(&dropDown);
    EXPECT_EQ(dropDown.label(), AppLocalizationsFr().catFormSire());
    EXPECT_EQ(dropDown.helper(), AppLocalizationsFr().catFormTitlesHelper());
    EXPECT_EQ(dropDown.comboBox()->itemText(0), AppLocalizationsFr().catFormSelectCat());
    EXPECT_EQ(dropDown.shownText(), u"Femelle"_s);
    EXPECT_EQ(dropDown.comboBox()->itemText(2), u"Aria"_s);
    EXPECT_EQ(dropDown.value(), std::optional(u"female"_s));
}

TEST_F(DropDownTest, ErrorLineReplacesTheHelperAndMarksTheControl)
{
    dropDown.setHelper(&AppLocalizations::catFormBloodTypeHelper);
    dropDown.setError(&AppLocalizations::errorCatIsOwnParent);
    EXPECT_TRUE(dropDown.hasError());
    EXPECT_EQ(dropDown.supportingText(), AppLocalizationsEn().errorCatIsOwnParent());
    // The error is also kept as a property on the combo box itself, so both the line of text and
    // the property must be set and cleared together.
    EXPECT_TRUE(dropDown.comboBox()->property("error").toBool());
    dropDown.clearError();
    EXPECT_FALSE(dropDown.hasError());
    // The helper is only hidden by the error, so clearing the error has to bring back the same
    // text.
    EXPECT_EQ(dropDown.supportingText(), AppLocalizationsEn().catFormBloodTypeHelper());
    EXPECT_FALSE(dropDown.comboBox()->property("error").toBool());
}

TEST_F(DropDownTest, AnOpenListShowsEveryEntryWholeUpToTheListsLength)
{
    // The payment categories, a short list, a long one and one longer than the list; at the
    // top of the screen the list opens below the drop-down, at its foot above it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Runs all five list lengths at the top of the screen and then again at its foot, ten cases in
    // all.
    for (const bool atFoot : {false, true})
    for (const int entries : {4, 2, 8, 12, 15}) {
        SCOPED_TRACE(testing::Message() << entries << " entries" << (atFoot ? " at the foot of the screen" : ""));
        QList<DropDownItem> items;
        for (int i = 0; i < entries; ++i)
            items.append({QString::number(i), UiText::plain(u"Entry %1"_qs.arg(i))});
        // A new drop-down for each case, hiding the fixture's member of the same name, so no size
        // or popup carries over.
        DropDown dropDown;
        dropDown.setItems(items);
        dropDown.resize(320, dropDown.sizeHint().height());
        // The bottom of a QRect is its last row, one less than top plus height, hence the 1. On a
        // screen from 0 to 999 a control 60 high is placed at 940 and ends exactly on 999.
        dropDown.move(screen.left(), atFoot ? screen.bottom() + 1 - dropDown.height() : screen.top());
        dropDown.show();
        QComboBox* combo = dropDown.comboBox();
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(list->isVisible());
        // The list sits in a popup window of its own, whose geometry is in screen coordinates. The
        // box below is mapped to the same coordinates so the two can be compared.
        const QRect popup = list->window()->geometry();
        const QRect box(combo->mapToGlobal(QPoint(0, 0)), combo->size());
        if (atFoot)
            EXPECT_LE(popup.bottom(), box.top()) << "the list grew down over the drop-down";
        else
            EXPECT_GE(popup.top(), box.top());
        EXPECT_TRUE(screen.contains(popup));
        const QRect shown = list->viewport()->rect();
        // A list longer than the box scrolls; a shorter one shows all its entries whole.
        const int whole = entries <= combo->maxVisibleItems() ? entries : 0;
        // Checks every row when the list fits and none when it does not. Were the maximum 10, a
        // list of 8 would have all eight rows checked, while one of 12 would skip this loop and
        // have only its last entry tested below.
        for (int i = 0; i < whole; ++i)
            EXPECT_TRUE(shown.contains(list->visualRect(combo->model()->index(i, 0)))) << "entry " << i << " is cut";
        if (entries > combo->maxVisibleItems())
            EXPECT_FALSE(shown.contains(list->visualRect(combo->model()->index(entries - 1, 0)))) << "the rest scrolls";
        // Closes the popup before its drop-down goes out of scope and the next case opens another.
        combo->hidePopup();
    }
}
