/*
 * Checks where a snack bar sits and how it comes to an end. The fixture shows a window with a page
 * inside it; the tests pass the page to showMessage and expect the bar on the window. A bar can
 * end through a newer message, its time or its action, after which current() must no longer return
 * it.
 */
#include "kit_test_support.h"

#include "presentation/parts/snack_bar.h"
#include "support/wait_until.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

class SnackBarTest : public KitTest {
protected:
    void SetUp() override
    {
        window.resize(900, 600);
        auto* column = new QVBoxLayout(&window);
        page = new QWidget;
        column->addWidget(page);
        window.show();
    }

    QWidget window;
    QWidget* page = nullptr;
};

} // namespace

TEST_F(SnackBarTest, FloatsAtTheBottomCentreOfTheWindowAndFollowsItsSize)
{
    SnackBar* bar = SnackBar::showMessage(page, &AppLocalizations::errorFixBeforeSaving);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parentWidget(), &window);
    EXPECT_EQ(bar->text(), AppLocalizationsEn().errorFixBeforeSaving());
    const auto checkPlace = [&] {
        const QRect place = bar->geometry();
        EXPECT_LE(qAbs(place.center().x() - window.width() / 2), 1);
        // bottom() is the last row inside the bar, hence the extra 1. In the 400 wide window the
        // bar may be at most 368 wide.
        EXPECT_EQ(window.height() - place.bottom() - 1, 24);
        EXPECT_LE(place.width(), window.width() - 32);
    };
    checkPlace();
    window.resize(400, 500);
    QCoreApplication::processEvents();
    checkPlace();
}

TEST_F(SnackBarTest, ANewMessageReplacesTheShownOne)
{
    QPointer<SnackBar> first = SnackBar::showMessage(page, UiText::plain(u"Saved"_s));
    SnackBar* second = SnackBar::showMessage(page, UiText::plain(u"Deleted"_s));
    EXPECT_EQ(SnackBar::current(page), second);
    // The old bar may be deleted at once or only hidden for now; QPointer turns null in the first
    // case, so both can be tested.
    EXPECT_TRUE(first.isNull() || first->isHidden());
}

TEST_F(SnackBarTest, HidesItselfAfterItsTime)
{
    QPointer<SnackBar> bar = SnackBar::showMessage(page, UiText::plain(u"Saved"_s), 50);
    EXPECT_TRUE(bar->isVisible());
    // Waits for the bar to be deleted, not just hidden, since only then does the QPointer become
    // null.
    EXPECT_TRUE(waitUntil([&] { return bar.isNull(); }));
    EXPECT_EQ(SnackBar::current(page), nullptr);
}

TEST_F(SnackBarTest, TheActionRunsOnceAndClosesTheBar)
{
    int undone = 0;
    QPointer<SnackBar> bar = SnackBar::showMessage(page, UiText::plain(u"Deleted"_s), UiText::plain(u"Undo"_s),
                                                   [&] { ++undone; });
    EXPECT_EQ(bar->actionText(), u"Undo"_s);
    QTest::mouseClick(bar->actionButton(), Qt::LeftButton);
    EXPECT_EQ(undone, 1);
    EXPECT_TRUE(bar.isNull() || bar->isHidden());
    EXPECT_EQ(SnackBar::current(page), nullptr);
}

TEST_F(SnackBarTest, TheMessageFollowsTheLanguage)
{
    SnackBar* bar = SnackBar::showMessage(page, &AppLocalizations::errorFixBeforeSaving);
    switchToFrench(&window);
    EXPECT_EQ(bar->text(), AppLocalizationsFr().errorFixBeforeSaving());
}
