// Every part that shows a catalog text draws it whole inside its own bounds, or cut with
// "…": never clipped mid-letter.

#include "kit_test_support.h"

#include "core/navigation/nav_section.h"
#include "core/parts/more_sheet_row.h"
#include "core/parts/phone_shell_destination.h"
#include "core/parts/rail_shell.h"
#include "core/parts/rail_shell_destination.h"
#include "l10n/app_localizations_de.h"
#include "l10n/app_localizations_es.h"
#include "l10n/app_localizations_it.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/extended_fab.h"
#include "presentation/parts/filter_chip.h"
#include "presentation/parts/list_tile.h"
#include "presentation/parts/status_chip.h"
#include "core/routing/app_router.h"
#include "presentation/cats/cat_profile_screen.h"
#include "presentation/contracts/contracts_screen.h"
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/parts/kit_label.h"
#include "presentation/settings/cattery_profile_screen.h"
#include "support/wait_until.h"
#include "support/fake_app_context.h"
#include "support/text_recording.h"

#include <QGraphicsEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTabBar>

#include <functional>
#include <memory>

namespace {

using Getter = QString (AppLocalizations::*)() const;

// One list, built on the first call and kept for the whole run, so each test switches between the
// same five catalog objects. The order is part of the contract: the page test below picks catalogs
// by position, where 0 is German, 1 English, 2 Spanish and 4 Italian. Put a new language at the
// end, or those positions mean something else.
const QList<std::shared_ptr<AppLocalizations>>& catalogs()
{
    static const QList<std::shared_ptr<AppLocalizations>> all = {
        std::make_shared<AppLocalizationsDe>(), std::make_shared<AppLocalizationsEn>(),
        std::make_shared<AppLocalizationsEs>(), std::make_shared<AppLocalizationsFr>(),
        std::make_shared<AppLocalizationsIt>()};
    return all;
}

// Fixture for the tests below. Most run their checks through inEveryLanguage, because a text that
// fits in one language can be too long in another.
class TextFitTest : public KitTest {
protected:
    // Runs the check once in each language, with that language's catalog current.
    void inEveryLanguage(const std::function<void(const AppLocalizations&)>& check)
    {
        // A check is a void function, so a failed ASSERT inside it leaves only that language's
        // pass; the loop still goes on to the next language.
        for (const auto& catalog : catalogs()) {
            // Set before the check runs, because parts such as FilterChip take a getter and not a
            // text. The part and the expected text then come from the same catalog.
            AppLocalizations::setCurrent(catalog);
            SCOPED_TRACE(catalog->localeName().toStdString());
            check(*catalog);
        }
    }
};

} // namespace

// Renders the chip twice in each language: alone at its size hint, where the text must be whole,
// and in a row of 48 pixels, where it must be cut.
TEST_F(TextFitTest, StatusChipIsAsWideAsItsTextAndElidesOnlyWhenSqueezed)
{
    inEveryLanguage([](const AppLocalizations& l10n) {
        const QString text = l10n.catsRetired();
        StatusChip chip(UiText::plain(text));
        // No layout holds this chip, so the test gives it the size it asks for.
        chip.resize(chip.sizeHint());
        const QList<DrawnText> natural = renderTexts(chip);
        EXPECT_TRUE(fitsOrEndsInEllipsis(natural, text));
        // Reading the first line of an empty list is not allowed, so the test stops here when
        // nothing was drawn.
        ASSERT_FALSE(natural.isEmpty());
        // The fit check above also accepts a text cut with "…"; only this comparison shows that
        // nothing was cut.
        EXPECT_EQ(linesOf(natural).first().text, text) << "a chip at its own width shows the whole text";

        // A row without room squeezes the chip, which then ends its text in "…".
        QWidget row;
        auto* layout = new QHBoxLayout(&row);
        // Without margins the chip can get the full 48 pixels of the row, so its own width is what
        // squeezes it.
        layout->setContentsMargins(0, 0, 0, 0);
        auto* squeezed = new StatusChip(UiText::plain(text));
        // The layout makes the row the parent of the chip, and the row deletes it at the end of
        // the pass.
        layout->addWidget(squeezed);
        row.resize(48, 40);
        row.show();
        // Places the chip at once, without waiting for the event loop; the next line already reads
        // its width.
        layout->activate();
        // Proves the premise: the chip really is narrower than it wants to be. Otherwise the check
        // for "…" below would say nothing about squeezing.
        EXPECT_LT(squeezed->width(), squeezed->sizeHint().width());
        const QList<DrawnText> narrow = renderTexts(*squeezed);
        EXPECT_TRUE(fitsOrEndsInEllipsis(narrow, text));
        ASSERT_FALSE(narrow.isEmpty());
        EXPECT_TRUE(linesOf(narrow).first().text.endsWith(QStringLiteral("…")));
    });
}

// Paints one row through the delegate straight into a recording device, without a view, at a wide,
// a phone-like and a very narrow width. Title and chip compete for the same row, so both are
// checked each time.
TEST_F(TextFitTest, ListRowChipShowsItsWholeTextWhenTheRowHasRoomAndElidesWhenNot)
{
    inEveryLanguage([](const AppLocalizations& l10n) {
        const QString chip = l10n.catsRetired();
        const QString title = QStringLiteral("Moonpaw’s Étoile of the Northern Lights");
        // The row carries a subtitle, an avatar text and a trailing glyph as well, so the chip has
        // to share the width with everything a full row can show.
        QStandardItemModel model;
        auto* item = new QStandardItem(title);
        item->setData(QStringLiteral("Maine Coon · 3 years"), CardListDelegate::SubtitleRole);
        item->setData(QStringLiteral("ML"), CardListDelegate::AvatarTextRole);
        item->setData(chip, CardListDelegate::ChipTextRole);
        item->setData(QStringLiteral("star_border"), CardListDelegate::TrailingGlyphRole);
        model.appendRow(item);
        CardListDelegate delegate;
        for (const int width : {1280, 400, 260}) {
            SCOPED_TRACE(width);
            TextRecordingDevice device(QSize(width, CardListDelegate::kRowHeight));
            QPainter painter(&device);
            // A view would normally fill in this option; here the test sets the rectangle and the
            // state itself. The rectangle is as large as the device, so the row has no more room
            // than the device records.
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, width, CardListDelegate::kRowHeight);
            option.state = QStyle::State_Enabled;
            delegate.paint(&painter, option, model.index(0, 0));
            // Painting is finished before the recorded runs are read.
            painter.end();
            EXPECT_TRUE(fitsOrEndsInEllipsis(device.runs(), chip));
            EXPECT_TRUE(fitsOrEndsInEllipsis(device.runs(), title));
            // Only 1280 pixels promise room for the whole chip text. At 400 and 260 a cut text is
            // a correct result too, so there the fit check alone decides.
            if (width == 1280) {
                const QList<DrawnLine> lines = linesOf(device.runs());
                // The row draws several texts, so the chip is looked up among all lines and not
                // expected at a fixed place.
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const DrawnLine& l) { return l.text == chip; }))
                    << "room to spare: the whole chip text";
            }
        }
    });
}

// Gives each control its own size hint and then checks its label, since a size hint that forgets
// padding or an icon would show up as a clipped text.
TEST_F(TextFitTest, ButtonsChipsAndTabsShowTheirWholeLabels)
{
    inEveryLanguage([](const AppLocalizations& l10n) {
        const QList<std::pair<QString, QString>> buttons = {
            {QString(), l10n.commonSave()}, {QStringLiteral("outlined"), l10n.commonCancel()},
            {QStringLiteral("text"), l10n.commonDelete()}};
        // An empty kind stands for a button without the "kind" property, which is the default
        // look.
        for (const auto& [kind, label] : buttons) {
            QPushButton button(label);
            if (!kind.isEmpty())
                button.setProperty("kind", kind);
            // The property is set before this call, so the style sees the kind when it polishes
            // the button, and the size hint on the next line is taken from the polished button.
            button.ensurePolished();
            button.resize(button.sizeHint());
            EXPECT_TRUE(fitsOrEndsInEllipsis(renderTexts(button), label)) << kind.toStdString();
        }

        // The chip gets the getter, not the text, and resolves it through the current catalog; the
        // expected text comes from the same catalog.
        FilterChip filter(&AppLocalizations::catsFavoritesOnly, QStringLiteral("star"));
        filter.ensurePolished();
        filter.resize(filter.sizeHint());
        EXPECT_TRUE(fitsOrEndsInEllipsis(renderTexts(filter), l10n.catsFavoritesOnly()));
        // Rendered again when checked, at the size it got unchecked: checking the chip must not
        // push its label out of its bounds.
        filter.setChecked(true);
        EXPECT_TRUE(fitsOrEndsInEllipsis(renderTexts(filter), l10n.catsFavoritesOnly()));

        // Declared before the button, so the button is destroyed first and takes itself off its
        // parent; the page never tries to delete an object on the stack.
        QWidget page;
        page.resize(400, 300);
        ExtendedFab fab(QStringLiteral("add"), &AppLocalizations::catsAddCat, &page);
        fab.ensurePolished();
        fab.resize(fab.sizeHint());
        // The shadow draws the button through a picture of its own; the text check needs the button's drawing.
        fab.graphicsEffect()->setEnabled(false);
        EXPECT_TRUE(fitsOrEndsInEllipsis(renderTexts(fab), l10n.catsAddCat()));

        QTabBar tabs;
        // The same getters fill the tab bar and give the expected labels, so the two cannot drift
        // apart.
        const QList<Getter> tabTexts = {&AppLocalizations::litterDetailTabOverview,
                                        &AppLocalizations::litterDetailTabKittens,
                                        &AppLocalizations::litterDetailTabExpenses};
        for (const Getter tab : tabTexts)
            tabs.addTab((l10n.*tab)());
        tabs.ensurePolished();
        tabs.resize(tabs.sizeHint());
        // One rendering holds all the tabs; each label is then looked for in it.
        const QList<DrawnText> drawn = renderTexts(tabs);
        for (const Getter tab : tabTexts)
            EXPECT_TRUE(fitsOrEndsInEllipsis(drawn, (l10n.*tab)()));
    });
}

// Uses sentences meant for a page body as title and subtitle, so that a tile of 240 pixels and a
// bar of 300 pixels run out of room.
TEST_F(TextFitTest, TileAndTitleBarTextsEndInAnEllipsisWhenTooLong)
{
    inEveryLanguage([](const AppLocalizations& l10n) {
        const QString text = l10n.catsEmptyBody();
        ListTile tile;
        tile.setTitle(UiText::plain(text));
        tile.setSubtitle(UiText::plain(l10n.commonConfirmDeleteBody()));
        tile.resize(240, 72);
        tile.show();
        const QList<DrawnText> drawn = renderTexts(tile);
        EXPECT_TRUE(fitsOrEndsInEllipsis(drawn, text));
        EXPECT_TRUE(fitsOrEndsInEllipsis(drawn, l10n.commonConfirmDeleteBody()));

        FakeAppContext fakes;
        AppContext context = fakes.context();
        AppBar bar(context);
        // Two catalog texts are joined to make a title too long for the bar. The action added next
        // takes part of the width as well.
        bar.setTitle(l10n.catteryProfileEditLabel() + QStringLiteral(" – ") + l10n.catsEmptyTitle());
        bar.addGlyphAction(QStringLiteral("delete"), &AppLocalizations::commonDelete);
        bar.resize(300, AppBar::kHeight);
        bar.show();
        // Compares with the title the bar holds, so the joined text need not be built a second
        // time.
        EXPECT_TRUE(fitsOrEndsInEllipsis(renderTexts(bar), bar.title()));
    });
}

// Checks the three places that show navigation labels: the extended rail, the bottom bar and the
// rows of the sheet. Only the rail must show them whole, because it takes its width from the
// longest one.
TEST_F(TextFitTest, RailBarAndSheetLabelsFitTheirDestinations)
{
    inEveryLanguage([](const AppLocalizations& l10n) {
        // The extended rail is as wide as its longest label.
        RailShell rail;
        rail.setExtended(true);
        for (int i = 0; i < rail.destinationCount(); ++i) {
            RailDestination* destination = rail.destination(i);
            // Takes the labels from the current catalog before the rail is shown and its width is
            // read.
            destination->retranslate();
        }
        rail.resize(1280, 1200);
        rail.show();
        // Lets pending layout work finish, since railWidth is read in the next loop.
        QCoreApplication::processEvents();
        for (int i = 0; i < rail.destinationCount(); ++i) {
            RailDestination* destination = rail.destination(i);
            // Each destination gets the full rail width by hand, so the result depends on the
            // width the rail chose for its labels.
            destination->resize(rail.railWidth(), RailDestination::kHeight);
            const QList<DrawnText> drawn = renderTexts(*destination);
            ASSERT_FALSE(drawn.isEmpty());
            // An ellipsis would pass the fit check, so the whole label is demanded separately.
            EXPECT_EQ(linesOf(drawn).first().text, destination->label()) << "the whole label on the extended rail";
            EXPECT_TRUE(fitsOrEndsInEllipsis(drawn, destination->label()));
        }

        // Five destinations share a 400-pixel bar.
        const QList<NavSection>& primary = NavSection::primarySections();
        // Runs one step past the sections on purpose: when k equals the size, the destination is
        // made with no section, which is the extra one at the end of the bar.
        for (int k = 0; k <= primary.size(); ++k) {
            BottomBarDestination destination(k < primary.size() ? std::optional<NavSection>(primary[k]) : std::nullopt);
            // 400 / 5 gives 80 pixels for each destination.
            destination.resize(400 / 5, BottomBarDestination::kHeight);
            // Both states are drawn, because a label that fits unselected need not fit once
            // selected.
            for (const bool selected : {false, true}) {
                destination.setSelected(selected);
                EXPECT_TRUE(fitsOrEndsInEllipsis(renderTexts(destination), destination.label())) << k;
            }
        }

        for (const NavSection& section : NavSection::all()) {
            MoreSheetRow row(section, false);
            row.resize(400, MoreSheetRow::kHeight);
            EXPECT_TRUE(fitsOrEndsInEllipsis(renderTexts(row), row.label()));
        }
        (void)l10n;
    });
}

// Runs a table of texts, widths and line limits through one label and checks not only that the
// text fits but also whether it came out whole or cut. The texts are fixed, so no loop over the
// languages is needed.
TEST_F(TextFitTest, ALabelThatBreaksWordsShowsThemWholeOrEndsInAnEllipsis)
{
    const QString word = QStringLiteral("Geräuschempfindlichkeitsbeobachtung");
    const QString sentence = QStringLiteral("Tareas pendientes de la semana");
    // A maxLines of 0 means no limit, as the first and last cases show: the same text that is cut
    // at two lines must be whole without a limit. The field whole holds the expected outcome.
    const struct {
        QString text;
        int maxLines;
        int width;
        bool whole;
    } cases[] = {
        {word, 0, 90, true},       // one word over several lines
        {word, 2, 90, false},      // two lines at most: the second ends in "…"
        {sentence, 2, 400, true},  // room to spare: one line
        {sentence, 2, 70, false},  // broken at spaces, then cut
        {sentence, 0, 70, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.text + u" / "_qs + QString::number(c.width) + u" / "_qs + QString::number(c.maxLines)).toStdString());
        KitLabel label(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurface);
        label.setText(UiText::plain(c.text));
        label.setBreaking(true, c.maxLines);
        label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The height comes from the label's own answer for this width, so a label that reports too
        // little height clips its last line and fails. Breaking must be set before this call,
        // because it changes the answer.
        label.resize(c.width, label.heightForWidth(c.width));
        const QList<DrawnText> drawn = renderTexts(label);
        // Kept in a variable because its message tells which way the text passed, "whole" or
        // "cut".
        const ::testing::AssertionResult fit = wrapsOrEndsInEllipsis(drawn, c.text);
        ASSERT_TRUE(fit);
        // For the long word at 90 pixels, no limit expects "whole" and a limit of two lines
        // expects "cut". The conversion to std::string makes this a comparison of contents, not of
        // pointers.
        EXPECT_EQ(std::string(fit.message()), c.whole ? "whole" : "cut");
        // A label whose minimum width followed its longest word would force its page wider than
        // the phone.
        EXPECT_LE(label.minimumSizeHint().width(), c.width) << "the label can narrow to its room";
    }
}

// Builds whole screens on fake repositories and checks their texts at phone width. The records
// carry an extremely long name without spaces, which can neither fit on a line nor break at a
// space.
TEST_F(TextFitTest, PageTextsAtPhoneWidthWrapOrEndInAnEllipsis)
{
    FakeAppContext fakes;
    AppRouter router{[] { return false; }};
    AppContext context = fakes.context();
    // The context only points to the router, so the router must outlive the screens that are built
    // on the context below.
    context.router = &router;
    router.go(u"/dashboard"_qs);
    QString longName;
    // "Moonpaw" has 7 letters, so the loop stops at 43 repeats, 301 letters. Cutting to 297 leaves
    // 42 whole repeats and "Moo".
    while (longName.size() < 297)
        longName += QStringLiteral("Moonpaw");
    longName.truncate(297);
    // Five characters more than the cat's name, 302 in all, with an ending that differs.
    QString kittenName = longName + QStringLiteral("Blue5");
    fakes.repositories.cats.setRecords({Cat{.id = u"c1"_qs, .registeredName = longName, .sex = Sex::female}});
    fakes.repositories.tasks.setRecords({Task{.id = u"t1"_qs, .title = u"Vet"_qs}});
    fakes.repositories.kittens.setRecords({Kitten{.id = u"k1"_qs, .litterId = u"l1"_qs, .identifier = kittenName}});
    // Points to kitten k1, so the contract row shows the long kitten name. The date and the signed
    // flag are what the last block looks for around that name.
    fakes.repositories.contracts.setRecords({Contract{.id = u"x1"_qs, .type = ContractType::saleAgreement,
                                                      .date = QDateTime(QDate(2026, 3, 14), QTime(0, 0)),
                                                      .kittenId = u"k1"_qs, .isSigned = true}});

    // Shows a page at the given width, waits until it reports its data as loaded and returns what
    // it draws. Rendering sooner could record a page without its records. The wait uses EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    const auto at = [](int width, QWidget& page, const std::function<bool()>& ready) {
        page.resize(width, 700);
        page.show();
        EXPECT_TRUE(waitUntil(ready));
        QCoreApplication::processEvents();
        return renderTexts(page);
    };
    const auto at400 = [&](QWidget& page, const std::function<bool()>& ready) { return at(400, page, ready); };
    // The dashboard's figures, at phone widths and with a scroll bar's width less.
    for (const auto& catalog : {catalogs().at(2), catalogs().at(4), catalogs().at(0)}) {
        // The catalog is switched before the screen is built, so the screen starts in that
        // language.
        AppLocalizations::setCurrent(catalog);
        for (const int width : {400, 390, 360}) {
            SCOPED_TRACE(catalog->localeName().toStdString() + " at " + std::to_string(width));
            DashboardScreen dashboard(context);
            // The dashboard counts as ready when it shows its body and no longer some other
            // content.
            const QList<DrawnText> drawn = at(width, dashboard, [&] { return dashboard.shownContent() == dashboard.body(); });
            // Captions may take several lines, hence the check that allows wrapping. The getter is
            // called through the raw pointer, because a shared_ptr has no ->* of its own.
            for (const Getter caption : {&AppLocalizations::dashboardStatCatsTotal, &AppLocalizations::dashboardStatFavourites,
                                         &AppLocalizations::dashboardStatTasksDue})
                EXPECT_TRUE(wrapsOrEndsInEllipsis(drawn, (catalog.get()->*caption)()));
        }
    }
    // The first-run setup's title bar.
    for (const auto& catalog : catalogs()) {
        AppLocalizations::setCurrent(catalog);
        SCOPED_TRACE(catalog->localeName().toStdString());
        CatteryProfileScreen setup(context, true);
        // The title bar does not depend on loaded data, so there is nothing to wait for.
        const QList<DrawnText> drawn = at400(setup, [] { return true; });
        EXPECT_TRUE(fitsOrEndsInEllipsis(drawn, catalog->setupWelcomeTitle()));
    }
    // The loop above ends with Italian as the current catalog; the remaining blocks run in
    // English.
    AppLocalizations::setCurrent(catalogs().at(1));
    // A registered name of one long word in the profile: its title bar and its row.
    {
        router.push(u"/cats/c1"_qs);
        CatProfileScreen profile(context, u"c1"_qs);
        const QList<DrawnText> drawn = at400(profile, [&] { return profile.cat().has_value(); });
        const QList<DrawnLine> lines = linesOf(drawn);
        int shown = 0;
        // Counts the lines that start with the name. A name broken in mid-word may continue with
        // other letters, so continuation lines need not count; the start in the title bar and the
        // start in the row are enough for two.
        for (const DrawnLine& line : lines)
            if (line.text.startsWith(u"Moonpaw"_qs)) {
                ++shown;
                // Half a pixel of tolerance absorbs rounding in the text measurements; a clipped
                // letter would stick out further.
                EXPECT_LE(line.box.right(), line.visible.right() + 0.5) << line.text.toStdString();
                EXPECT_GE(line.box.left(), line.visible.left() - 0.5) << line.text.toStdString();
            }
        EXPECT_GE(shown, 2) << "the title and the row";
        EXPECT_TRUE(wrapsOrEndsInEllipsis(drawn, longName));
    }
    // A contract row names a kitten with a long name and still tells whether it is signed.
    {
        ContractsScreen contracts(context);
        const QList<DrawnText> drawn = at400(contracts, [&] { return contracts.model()->rowCount() == 1; });
        const QString signedText = AppLocalizations::current()->contractsSigned();
        const QList<DrawnLine> lines = linesOf(drawn);
        // The subtitle is found by its date, which stands first and so survives any cut behind it.
        const auto subtitle = std::find_if(lines.begin(), lines.end(),
                                           [](const DrawnLine& l) { return l.text.startsWith(u"2026-03-14"_qs); });
        // Without a match the iterator is the end of the list and must not be read below.
        ASSERT_NE(subtitle, lines.end());
        // The signed text must still close the line although the 302-character name before it
        // cannot fit in 400 pixels.
        EXPECT_TRUE(subtitle->text.endsWith(u" · "_qs + signedText)) << subtitle->text.toStdString();
        // Together with the check above, this shows that the cut lies before the signed text, not
        // at the end of the line.
        EXPECT_TRUE(subtitle->text.contains(QStringLiteral("…")));
        EXPECT_LE(subtitle->box.right(), subtitle->visible.right() + 0.5);
    }
}
