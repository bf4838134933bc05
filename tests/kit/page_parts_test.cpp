// The parts a page composes: tiles, the floating button, and how every part treats texts.

#include "kit_test_support.h"

#include "presentation/common/app_bar.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"
#include "presentation/parts/filter_chip.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/list_tile.h"
#include "presentation/parts/notice_box.h"
#include "presentation/parts/status_chip.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "support/fake_app_context.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

class PagePartsTest : public KitTest {};

} // namespace

// Follows the tile's click count through the test: 0 while it is not clickable, 1 after a click on
// it, still 1 after a click on the star, and 2 after the space key.
TEST_F(PagePartsTest, ATileReportsClicksOnItselfButNotOnItsTrailingButtons)
{
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    auto* tile = new ListTile;
    tile->setTitle(UiText::plain(u"Aria"_s));
    tile->setSubtitle(UiText::plain(u"3 years"_s));
    auto* star = new QToolButton;
    tile->addTrailing(star);
    column->addWidget(tile);
    page.resize(400, 120);
    page.show();
    QSignalSpy clicks(tile, &ListTile::clicked);
    QSignalSpy starClicks(star, &QToolButton::clicked);

    // The point is in the tile's own coordinates, near its left side and halfway down, so the
    // click lands away from the trailing star.
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(60, tile->height() / 2));
    EXPECT_EQ(clicks.count(), 0) << "a tile is not clickable until made so";

    tile->setClickable(true);
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(60, tile->height() / 2));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(star, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(starClicks.count(), 1);
    // A clickable tile must also work from the keyboard, where the space key counts as a click.
    tile->setFocus();
    QTest::keyClick(tile, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 2);
}

// The button is a child of the page but not part of its column, so it has to move itself when the
// page is resized. The second size is wider and lower than the first, which makes both coordinates
// change.
TEST_F(PagePartsTest, TheFloatingButtonStaysAtTheBottomRightAboveThePage)
{
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    column->addWidget(new QListView);
    auto* fab = new ExtendedFab(u"add"_s, &AppLocalizations::catsAddCat, &page);
    page.resize(500, 400);
    page.show();
    QCoreApplication::processEvents();
    const auto checkCorner = [&] {
        // QRect's right() is left + width - 1, the last column inside the rectangle, so one more
        // is taken off to get the gap. In a page 500 wide, a last column of 483 would leave 16
        // free. The same holds for bottom().
        EXPECT_EQ(page.width() - fab->geometry().right() - 1, ExtendedFab::kMargin);
        EXPECT_EQ(page.height() - fab->geometry().bottom() - 1, ExtendedFab::kMargin);
    };
    checkCorner();
    page.resize(800, 300);
    QCoreApplication::processEvents();
    checkCorner();

    // Something added to the page later does not cover the button.
    auto* later = new QListView(&page);
    // The new view covers the whole page and, as the youngest child, starts on top of its
    // siblings. Events are processed before the check, so that the button can come back to the
    // front.
    later->setGeometry(page.rect());
    later->show();
    QCoreApplication::processEvents();
    // childAt returns the topmost visible child at a point, so this fails if the button is merely
    // in place but covered.
    EXPECT_EQ(page.childAt(fab->geometry().center()), fab);
    EXPECT_EQ(fab->text(), AppLocalizationsEn().catsAddCat());
}

// Texts given as a pointer to an AppLocalizations member must be looked up again after a language
// switch, while plain texts and what the user typed must stay as they are. Both kinds are set on
// the same parts, to catch a part that refreshes too little or too much.
TEST_F(PagePartsTest, CatalogTextsFollowTheLanguageAndTypedTextStays)
{
    FakeAppContext fakes;
    AppContext context = fakes.context();
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    auto* name = new TextField;
    name->setLabel(&AppLocalizations::catFormRegisteredName);
    name->setPlaceholder(&AppLocalizations::catsSearchHint);
    name->setError(&AppLocalizations::errorMissingRegisteredName);
    name->setText(u"typed by the user"_s);
    column->addWidget(name);
    auto* notes = new TextAreaField;
    notes->setLabel(&AppLocalizations::catFormNotes);
    notes->setHelper(&AppLocalizations::catFormTitlesHelper);
    notes->setText(u"notes typed"_s);
    column->addWidget(notes);
    auto* tile = new ListTile;
    tile->setTitle(&AppLocalizations::navKittens);
    tile->setSubtitle(UiText::plain(u"a user's words"_s));
    column->addWidget(tile);
    auto* chip = new FilterChip(&AppLocalizations::catsFavoritesOnly, u"star_border"_s);
    column->addWidget(chip);
    auto* status = new StatusChip(&AppLocalizations::catsRetired);
    column->addWidget(status);
    auto* empty = new EmptyState;
    empty->setTitle(&AppLocalizations::catsEmptyTitle);
    empty->setBody(&AppLocalizations::catsEmptyBody);
    empty->setAction(&AppLocalizations::catsAddCat);
    column->addWidget(empty);
    auto* notice = new NoticeBox(NoticeBox::Tone::Warning, &AppLocalizations::niRiskUnknownBody);
    column->addWidget(notice);
    auto* bar = new AppBar(context);
    QToolButton* save = bar->addGlyphAction(u"check"_s, &AppLocalizations::commonSave);
    column->addWidget(bar);
    auto* fab = new ExtendedFab(u"add"_s, &AppLocalizations::catsAddCat, &page);
    // The dialog is a window of its own, but as a child of the page it is reached by the language
    // change sent to the page. Its cancel text is not set here; the table below expects the part
    // to supply commonCancel by itself.
    auto* question = new ConfirmDialog(&AppLocalizations::commonConfirmDeleteTitle,
                                       &AppLocalizations::commonConfirmDeleteBody, &AppLocalizations::commonDelete, &page);
    page.show();

    switchToFrench(&page);
    const AppLocalizationsFr fr;
    // The shown texts are read while this array is built, so it must stay below switchToFrench.
    // The expected ones come straight from the French catalog, so a changed translation does not
    // break the test.
    const struct {
        const char* what;
        QString shown;
        QString expected;
    } texts[] = {
        {"field label", name->label(), fr.catFormRegisteredName()},
        {"field placeholder", name->lineEdit()->placeholderText(), fr.catsSearchHint()},
        {"field error", name->supportingText(), fr.errorMissingRegisteredName()},
        {"typed text", name->text(), u"typed by the user"_s},
        {"area label", notes->label(), fr.catFormNotes()},
        {"area helper", notes->supportingText(), fr.catFormTitlesHelper()},
        {"area text", notes->text(), u"notes typed"_s},
        {"tile title", tile->title(), fr.navKittens()},
        {"tile subtitle", tile->subtitle(), u"a user's words"_s},
        {"filter chip", chip->text(), fr.catsFavoritesOnly()},
        {"status chip", status->text(), fr.catsRetired()},
        {"empty title", empty->title(), fr.catsEmptyTitle()},
        {"empty body", empty->body(), fr.catsEmptyBody()},
        {"empty action", empty->actionButton()->text(), fr.catsAddCat()},
        {"notice", notice->text(), fr.niRiskUnknownBody()},
        {"app bar action", save->toolTip(), fr.commonSave()},
        {"floating button", fab->text(), fr.catsAddCat()},
        {"question title", question->title(), fr.commonConfirmDeleteTitle()},
        {"question body", question->body(), fr.commonConfirmDeleteBody()},
        {"question confirm", question->confirmButton()->text(), fr.commonDelete()},
        {"question cancel", question->cancelButton()->text(), fr.commonCancel()},
    };
    for (const auto& text : texts)
        EXPECT_EQ(text.shown, text.expected) << text.what;
}

// The text holds tags and an entity, which a QLabel left on its automatic format would render as
// rich text. Each label must both be set to plain text and hold the string unchanged.
TEST_F(PagePartsTest, UserTextsAreShownAsPlainText)
{
    const QString markup = u"<b>Bold</b> &amp; <i>co</i>"_s;
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    auto* tile = new ListTile;
    tile->setTitle(UiText::plain(markup));
    tile->setSubtitle(UiText::plain(markup));
    column->addWidget(tile);
    auto* notice = new NoticeBox(NoticeBox::Tone::Info, UiText::plain(markup));
    column->addWidget(notice);
    auto* empty = new EmptyState;
    empty->setTitle(UiText::plain(markup));
    empty->setBody(UiText::plain(markup));
    column->addWidget(empty);
    auto* field = new TextField;
    field->setLabel(UiText::plain(markup));
    field->setHelper(UiText::plain(markup));
    column->addWidget(field);
    auto* date = new DateField;
    date->setLabel(UiText::plain(markup));
    date->setError(UiText::plain(markup));
    column->addWidget(date);
    // It lives on the stack and has the page as its parent. Being declared after the page, it is
    // destroyed first and leaves the page's child list, so the page does not delete it a second
    // time.
    ConfirmDialog question(UiText::plain(markup), UiText::plain(markup), UiText::plain(u"OK"_s), &page);
    page.show();

    // The casts give both list entries the same type. The search goes through all descendants, so
    // the dialog's labels are also found through the page and are simply checked twice.
    for (QWidget* root : {static_cast<QWidget*>(&page), static_cast<QWidget*>(&question)}) {
        for (QLabel* label : root->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
            // Any label with a text must show the markup, so a part added to this test with some
            // other label text would fail here.
            EXPECT_EQ(label->text(), markup);
        }
    }
}

// No events need processing between the steps, because Qt delivers show and hide events directly
// within show() and hide(). Before the page is shown, its child is hidden too, so the indicator
// must not be turning yet.
TEST_F(PagePartsTest, TheBusyIndicatorTurnsOnlyWhileShown)
{
    QWidget page;
    auto* busy = new BusyIndicator(40, &page);
    EXPECT_FALSE(busy->isSpinning());
    page.show();
    EXPECT_TRUE(busy->isSpinning());
    busy->hide();
    EXPECT_FALSE(busy->isSpinning());
}

TEST_F(PagePartsTest, PartsTakeTheNewColoursWhenTheThemeChanges)
{
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    auto* tile = new ListTile;
    tile->setTitle(UiText::plain(u"Aria"_s));
    tile->setSubtitle(UiText::plain(u"3 years"_s));
    column->addWidget(tile);
    auto* empty = new EmptyState;
    empty->setGlyph(u"pets"_s);
    empty->setTitle(&AppLocalizations::catsEmptyTitle);
    column->addWidget(empty);
    page.show();
    // Finds the label by its text and reads the colour it is painted with. If no label matches,
    // the invalid colour returned differs from the theme's, so the check fails.
    const auto subtitle = [&] {
        for (auto* label : tile->findChildren<QLabel*>()) {
            if (label->text() == u"3 years"_s)
                return label->palette().color(QPalette::WindowText);
        }
        return QColor();
    };
    const auto glyph = [&] { return empty->findChild<GlyphView*>()->color(); };

    // The fixture starts in the light theme, so going dark first makes both passes a real change.
    // Ending on light also leaves the shared theme as it was found.
    for (const AppTheme& theme : {AppTheme::dark(), AppTheme::light()}) {
        applyAppTheme(theme);
        QCoreApplication::processEvents();
        EXPECT_EQ(subtitle(), theme.onSurfaceVariant()) << theme.isDark();
        QColor primary = theme.scheme().primary;
        primary.setAlphaF(0.4f);
        // Compares 8-bit channels, where an alpha of 0.4 becomes 102 of 255. QColor's own
        // comparison uses finer values and could differ by rounding alone.
        EXPECT_EQ(glyph().rgba(), primary.rgba()) << theme.isDark();
    }
}
