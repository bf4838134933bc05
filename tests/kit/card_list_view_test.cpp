/*
 * Drives a shown card list with mouse and key events and checks which signals it sends, how far it
 * scrolls, which colours it paints and whether its geometry comes to rest. Points to click are
 * worked out from the view's row rectangles and the delegate's card and trailing rectangles, so
 * they follow the layout. Tests that need other row counts bring their own models, and the last
 * one its own views.
 */
#include "kit_test_support.h"

#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/card_list_view.h"
#include "support/settle_watch.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

class CardListViewTest : public KitTest {
protected:
    void SetUp() override
    {
        for (int row = 0; row < 3; ++row) {
            auto* item = new QStandardItem(u"Cat %1"_s.arg(row));
            item->setData(u"2 years"_s, CardListDelegate::SubtitleRole);
            // Row 2 gets no trailing glyph, so the tests have a row on which that place belongs to
            // the card.
            if (row != 2)
                item->setData(u"star_border"_s, CardListDelegate::TrailingGlyphRole);
            model.appendRow(item);
        }
        view.setModel(&model);
        view.resize(420, 400);
        view.show();
    }

    // A point on the card, 80 pixels in from its left edge and halfway down, away from the
    // trailing glyph. It comes from visualRect() and so holds only for the present layout and
    // scroll position.
    QPoint cardBody(int row) const
    {
        const QRect card = CardListDelegate::cardRect(view.visualRect(model.index(row, 0)));
        return {card.left() + 80, card.center().y()};
    }
    // The middle of the glyph's place, worked out for row 2 as well, where no glyph is shown.
    QPoint trailing(int row) const
    {
        return CardListDelegate::trailingRect(view.visualRect(model.index(row, 0))).center();
    }

    // Declared before the view and so destroyed after it; setModel() does not take ownership.
    QStandardItemModel model;
    CardListView view;
};

} // namespace

TEST_F(CardListViewTest, ClicksGoToTheRowOrToItsTrailingGlyph)
{
    // A click counts only when press and release meet the same target. From glyph to card, or from
    // one row to another, neither signal is sent.
    const struct {
        const char* what;
        QPoint press;
        QPoint release;
        int rowClicks;
        int trailingClicks;
    } cases[] = {
        {"on the card", cardBody(1), cardBody(1), 1, 0},
        {"on the trailing glyph", trailing(1), trailing(1), 0, 1},
        {"where a row without glyph has none", trailing(2), trailing(2), 1, 0},
        {"pressed on the glyph, released on the card", trailing(0), cardBody(0), 0, 0},
        {"pressed on one row, released on another", cardBody(0), cardBody(1), 0, 0},
    };
    for (const auto& c : cases) {
        // New spies for each case, so the counts start from 0.
        QSignalSpy rows(&view, &CardListView::rowClicked);
        QSignalSpy trailings(&view, &CardListView::trailingClicked);
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, c.press);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, c.release);
        EXPECT_EQ(rows.count(), c.rowClicks) << c.what;
        EXPECT_EQ(trailings.count(), c.trailingClicks) << c.what;
        if (!rows.isEmpty()) {
            EXPECT_EQ(rows.at(0).at(0).value<QModelIndex>().row(), view.indexAt(c.release).row()) << c.what;
        }
    }
}

TEST_F(CardListViewTest, EnterOpensTheCurrentRow)
{
    view.setFocus();
    // The last row is made current, so opening the first one by default would be noticed.
    view.setCurrentIndex(model.index(2, 0));
    QSignalSpy rows(&view, &CardListView::rowClicked);
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(0).at(0).value<QModelIndex>().row(), 2);
}

TEST_F(CardListViewTest, TenThousandRowsOfOneHeightWithRoomBelowTheLast)
{
    QStandardItemModel many;
    for (int row = 0; row < 10000; ++row)
        many.appendRow(new QStandardItem(u"Cat %1"_s.arg(row)));
    view.setModel(&many);
    view.setBottomClearance(88);
    // Item views put off their layout; until the events have run, the scroll range is that of the
    // old model.
    QCoreApplication::processEvents();

    const int viewport = view.viewport()->height();
    // The range is counted in pixels: all rows and the clearance, less what the viewport shows at
    // once.
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 10000 * CardListDelegate::kRowHeight + 88 - viewport);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QRect last = view.visualRect(many.index(9999, 0));
    EXPECT_EQ(last.height(), CardListDelegate::kRowHeight);
    // QRect::bottom() is the last pixel inside the row, so 1 is added to get the edge below it.
    // Scrolled to the end, 88 pixels stay free there.
    EXPECT_EQ(viewport - (last.bottom() + 1), 88);

    // A short list that fits does not scroll at all.
    QStandardItemModel few;
    few.appendRow(new QStandardItem(u"Only"_s));
    view.setModel(&few);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
}

TEST_F(CardListViewTest, RowsTakeTheirColoursFromTheThemeAtPaintTime)
{
    // 200 pixels from the card's left edge and 20 above its middle, a spot where the bare card is
    // expected, clear of the short texts.
    const QPoint inside = cardBody(0) + QPoint(120, -20);
    // Light comes a second time after dark, so a colour kept from an earlier paint would show.
    for (const AppTheme& theme : {AppTheme::light(), AppTheme::dark(), AppTheme::light()}) {
        applyAppTheme(theme);
        const QImage shot = view.viewport()->grab().toImage();
        EXPECT_EQ(shot.pixelColor(inside).rgb(), theme.cardColor().rgb()) << theme.isDark();
    }
}

// Rows that just fit, with or without the room below the last one, at every height in
// between: the scroll bar is decided once and the geometry comes to rest.
TEST_F(CardListViewTest, GeometrySettlesForEveryRowCountAndHeight)
{
    constexpr int clearance = 88;
    constexpr int row = CardListDelegate::kRowHeight;
    for (int rows = 0; rows <= 15; ++rows) {
        QStandardItemModel list;
        for (int r = 0; r < rows; ++r)
            list.appendRow(new QStandardItem(u"Cat %1"_s.arg(r)));
        // A new view for each row count, so the first show is tested afresh each time.
        CardListView shown;
        shown.setModel(&list);
        shown.setBottomClearance(clearance);
        // Starts 2 pixels short of what the rows need. With no rows that would be -2, so at least
        // 1 is taken.
        shown.resize(400, qMax(1, rows * row - 2));
        shown.show();
        SettleWatch watch(&shown);
        ASSERT_TRUE(watch.waitQuiet(20, 1500)) << rows << " rows, first show: " << watch.busiest().toStdString();
        // A window dragged through the heights where the rows, then the room below them, just fit.
        for (int height = qMax(1, rows * row - 2); height <= rows * row + clearance + 2; ++height) {
            shown.resize(400, height);
            // Showing the scroll bar changes the viewport, which can change whether the bar is
            // needed. A view caught in that circle never gets quiet and fails here.
            ASSERT_TRUE(watch.waitQuiet(10, 1500))
                << rows << " rows at " << height << " px: " << watch.busiest().toStdString();
            // The bar is due when rows and clearance exceed the viewport. An empty list is left
            // out: at 40 pixels its clearance of 88 alone would otherwise call for a bar.
            const bool scrolls = rows > 0 && rows * row + clearance > shown.viewport()->height();
            EXPECT_EQ(shown.verticalScrollBar()->isVisible(), scrolls) << rows << " rows at " << height << " px";
            EXPECT_EQ(shown.verticalScrollBar()->maximum(), scrolls ? rows * row + clearance - shown.viewport()->height() : 0)
                << rows << " rows at " << height << " px";
        }
    }
}
