/*
 * Checks colours and texts as the user sees them. The colour tests grab the whole window as an
 * image, work out where a glyph or label lies from the destinations' own size constants, and
 * search that area for ink. Glyph colours must match exactly, while label colours are compared
 * with an allowance. The last test changes the language under a living shell, with the "More"
 * sheet open the second time, and expects new texts in the same widgets.
 */
#include "core/parts/more_sheet.h"
#include "core/parts/more_sheet_row.h"
#include "core/parts/phone_shell.h"
#include "core/parts/phone_shell_destination.h"
#include "core/parts/rail_shell.h"
#include "core/parts/rail_shell_destination.h"
#include "l10n/app_localizations_fr.h"
#include "presentation/route_pages.h"
#include "shell_fixture.h"
#include "support/wait_until.h"

#include <QDir>
#include <QImage>
#include <QTest>

namespace {

// The window as drawn, and a widget's area in it (a child alone is grabbed without the
// surface its parent paints behind it).
QImage grabbed(QWidget* widget)
{
    // The fixed format lets pixels be compared as plain ARGB values. Widget coordinates are used
    // as image coordinates, which holds at a device pixel ratio of 1.
    return widget->window()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QRect inWindow(const QWidget* widget, const QRect& area)
{
    // The widget's origin, mapped to its window, is the offset to add, since the image shows the
    // window and not the widget.
    return area.translated(widget->mapTo(widget->window(), QPoint()));
}

bool hasPixel(const QImage& image, const QRect& area, QRgb colour)
{
    // QRect's bottom() and right() are the last row and column inside the area, hence <= in both
    // loops. The area must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

// The pixel of the area that differs most from the background: the ink of a text.
QColor strongestInk(const QImage& image, const QRect& area, const QColor& background)
{
    // Starting below zero makes the first pixel count even if it equals the background, so an area
    // without ink yields the background colour and not an invalid one.
    int best = -1;
    QColor ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int d = qAbs(c.red() - background.red()) + qAbs(c.green() - background.green())
                          + qAbs(c.blue() - background.blue());
            if (d > best) {
                best = d;
                ink = c;
            }
        }
    return ink;
}

int distance(const QColor& a, const QColor& b)
{
    // The sum over three channels runs from 0 for equal colours to 765 between black and white;
    // alpha is ignored.
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// The 24-pixel glyph square of a rail destination.
QRect railGlyph(const RailDestination* destination)
{
    // Centred in the destination's height: a 24-pixel glyph in a row 56 high would start at (56 -
    // 24) / 2 = 16. Across, it is centred in the icon column and not in the full width, which
    // changes when the rail is extended.
    const int top = (destination->height() - RailDestination::kGlyphSize) / 2;
    return {(RailDestination::kIconColumn - RailDestination::kGlyphSize) / 2, top, RailDestination::kGlyphSize,
            RailDestination::kGlyphSize};
}

QRect barGlyph(const BottomBarDestination* destination)
{
    // The glyph is centred in the indicator, not in the whole destination, because the label takes
    // the room below.
    const int top = BottomBarDestination::kIndicatorTop
                    + (BottomBarDestination::kIndicatorHeight - BottomBarDestination::kGlyphSize) / 2;
    return {(destination->width() - BottomBarDestination::kGlyphSize) / 2, top, BottomBarDestination::kGlyphSize,
            BottomBarDestination::kGlyphSize};
}

QRect barLabel(const BottomBarDestination* destination)
{
    // The label starts under the indicator and the gap, and its area spans the full width, so the
    // length of the text does not matter.
    const int top = BottomBarDestination::kIndicatorTop + BottomBarDestination::kIndicatorHeight
                    + BottomBarDestination::kLabelGap;
    return {0, top, destination->width(), BottomBarDestination::kLabelHeight};
}

constexpr QRgb kGold = AppTheme::kNavigationSelected;
constexpr QRgb kWhite = AppTheme::kNavigationUnselected;

} // namespace

TEST_F(ShellTest, TheKittenFaceTakesTheColourOfTheGlyphItStandsFor)
{
    AppShell& s = makeShell(1280, u"/kittens"_qs);
    // Both colours are checked, one present and the other absent, so a glyph left partly in its
    // old colour fails too.
    const QImage selected = grabbed(s.railShell()->destination(6));
    EXPECT_TRUE(hasPixel(selected, inWindow(s.railShell()->destination(6), railGlyph(s.railShell()->destination(6))), kGold));
    EXPECT_FALSE(hasPixel(selected, inWindow(s.railShell()->destination(6), railGlyph(s.railShell()->destination(6))), kWhite));

    s.showSection(u"/cats"_qs, new QLabel);
    const QImage unselected = grabbed(s.railShell()->destination(6));
    EXPECT_TRUE(hasPixel(unselected, inWindow(s.railShell()->destination(6), railGlyph(s.railShell()->destination(6))), kWhite));
    EXPECT_FALSE(hasPixel(unselected, inWindow(s.railShell()->destination(6), railGlyph(s.railShell()->destination(6))), kGold));

    // Phone: on the kittens section "More" is marked and its glyph is gold.
    AppShell& narrow = makeShell(400, u"/kittens"_qs);
    BottomBarDestination* more = narrow.phoneShell()->destination(PhoneShell::moreIndex());
    EXPECT_TRUE(hasPixel(grabbed(more), inWindow(more, barGlyph(more)), kGold));
    BottomBarDestination* dashboard = narrow.phoneShell()->destination(0);
    EXPECT_TRUE(hasPixel(grabbed(dashboard), inWindow(dashboard, barGlyph(dashboard)), kWhite));
    EXPECT_FALSE(hasPixel(grabbed(dashboard), inWindow(dashboard, barGlyph(dashboard)), kGold));
}

// Bar glyphs are fixed; bar labels follow the theme: the selected label is the light
// theme's dark gold ink on the violet bar, and gold like its glyph in the dark theme. A
// change of theme repaints the shell that is showing.
TEST_F(ShellTest, BottomBarLabelsTakeTheThemesColours)
{
    struct Case {
        bool dark;
        QRgb selectedLabel;
    };
    // Light comes twice, so that the way back from dark is tested as well. The two label colours
    // differ by 117 + 116 + 86 = 319, far above the allowance of 40, so one cannot pass for the
    // other.
    const Case cases[] = {{false, 0xFF765010}, {true, 0xFFEBC466}, {false, 0xFF765010}};
    AppShell& s = makeShell(400, u"/cats"_qs);
    BottomBarDestination* cats = s.phoneShell()->destination(1);
    BottomBarDestination* health = s.phoneShell()->destination(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dark ? "dark" : "light");
        applyAppTheme(c.dark ? AppTheme::dark() : AppTheme::light());
        // Lets the events posted by the theme change run before the window is grabbed.
        QCoreApplication::processEvents();
        const QImage shown = grabbed(cats);
        const QColor bar(AppTheme::kNavigationBackground);
        // Smoothed text may not reach its full colour in any pixel, so the strongest one only has
        // to come within 40 of it.
        EXPECT_LE(distance(strongestInk(shown, inWindow(cats, barLabel(cats)), bar), QColor(c.selectedLabel)), 40);
        EXPECT_LE(distance(strongestInk(shown, inWindow(health, barLabel(health)), bar), QColor(kWhite)), 40);
        EXPECT_TRUE(hasPixel(shown, inWindow(cats, barGlyph(cats)), kGold));
    }
}

TEST_F(ShellTest, ALanguageChangeRetranslatesInPlace)
{
    AppShell& s = makeShell(1280, u"/cats"_qs);
    QWidget* page = s.page();
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsFr>());
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once, so the labels can be read straight after it.
    QCoreApplication::sendEvent(&s, &change);
    EXPECT_EQ(s.railShell()->destination(1)->label(), u"Mes chats"_qs);
    EXPECT_EQ(s.railShell()->destination(16)->label(), u"Documents légaux"_qs);
    EXPECT_EQ(s.page(), page);
    // The rail has to be wide enough for the new texts, not just for the ones it was built with.
    EXPECT_GE(s.railShell()->destination(16)->width(), s.railShell()->destination(16)->extendedWidth());

    s.resize(400, 800);
    QCoreApplication::processEvents();
    // This phone layout came up after the change and must start in French.
    EXPECT_EQ(s.phoneShell()->destination(PhoneShell::moreIndex())->label(), u"Plus"_qs);
    EXPECT_EQ(s.phoneShell()->destination(1)->label(), u"Mes chats"_qs);
    QTest::mouseClick(s.phoneShell()->destination(PhoneShell::moreIndex()), Qt::LeftButton);
    // The sheet is opened in French and stays open through the switch to English, so its texts
    // below show that an open sheet is translated too.
    MoreSheet* sheet = s.phoneShell()->moreSheet();
    ASSERT_NE(sheet, nullptr);
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
    QCoreApplication::sendEvent(&s, &change);
    EXPECT_EQ(sheet->title(), u"More"_qs);
    // Row 12 is section 16: the sheet leaves out the four sections that are on the bar.
    EXPECT_EQ(sheet->row(12)->label(), u"Legal Documents"_qs);
    EXPECT_EQ(s.phoneShell()->destination(1)->label(), u"My Cats"_qs);
}
