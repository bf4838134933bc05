// Renders a small sample of the themed widgets in both themes to PNG files under the
// build folder's test output, for looking at.

#include "core/parts/glyph_icon.h"
#include "core/parts/kitten_face_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSpinBox>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Without a kind the property stays unset, which gives the plain button. The result has no parent;
// the layout it is added to hands it over to that layout's widget.
QPushButton* button(const QString& text, const char* kind = nullptr, const QIcon& icon = QIcon())
{
    auto* result = new QPushButton(text);
    if (kind)
        result->setProperty("kind", QString::fromLatin1(kind));
    result->setIcon(icon);
    return result;
}

// Only the font is taken from the text style. The colour is left to the theme.
QLabel* label(const QString& text, const TextStyle& style)
{
    auto* result = new QLabel(text);
    result->setFont(style.font);
    return result;
}

// Returns a page without a parent, which the caller must delete; all the widgets below become its
// children through the layouts. Many icons get their colour from the theme argument while the page
// is built, so a page belongs to one theme and is not reused for the other.
QWidget* buildSample(const AppTheme& theme)
{
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    auto* rows = new QHBoxLayout(page);
    // No margins, so that the rail reaches the edges of the page.
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    auto* rail = new QFrame;
    rail->setProperty("role", "navigationRail");
    rail->setFixedWidth(220);
    auto* railColumn = new QVBoxLayout(rail);
    // These two are constants of AppTheme and not values of the theme passed in, so the rail's
    // icons look the same in both pictures.
    const QColor white(AppTheme::kNavigationUnselected);
    const QColor gold(AppTheme::kNavigationSelected);
    struct Destination {
        const char* text;
        QIcon icon;
        bool selected;
    };
    // An icon made with a colour keeps it whatever the button's state, so the gold icon has to be
    // paired by hand with the entry marked as selected.
    const Destination destinations[] = {
        {"Dashboard", glyphIcon(QStringLiteral("dashboard_outlined"), white), false},
        {"My Cats", glyphIcon(QStringLiteral("pets"), gold), true},
        {"Kittens", KittenFaceIcon::icon(white), false},
        {"Legal Documents", glyphIcon(QStringLiteral("gavel_outlined"), white), false},
    };
    for (const Destination& destination : destinations) {
        auto* entry = new QToolButton;
        entry->setProperty("role", "railDestination");
        // Must come before setChecked, which does nothing on a button that is not checkable.
        entry->setCheckable(true);
        entry->setChecked(destination.selected);
        entry->setText(QString::fromLatin1(destination.text));
        entry->setIcon(destination.icon);
        entry->setIconSize(QSize(24, 24));
        entry->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // A tool button does not grow sideways by default. Expanding makes each entry as wide as
        // the rail allows.
        entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        railColumn->addWidget(entry);
    }
    railColumn->addStretch();
    rows->addWidget(rail);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    // No top margin, so the app bar sits against the upper edge while the rest keeps 16 pixels at
    // the sides and bottom.
    column->setContentsMargins(16, 0, 16, 16);
    // The stretch gives the body all the width the rail leaves: 780 of the 1000 pixels the test
    // asks for.
    rows->addWidget(body, 1);

    auto* appBar = new QFrame;
    appBar->setProperty("role", "appBar");
    auto* appBarRow = new QHBoxLayout(appBar);
    auto* title = new QLabel(QStringLiteral("Kestova"));
    title->setProperty("role", "appBarTitle");
    appBarRow->addWidget(title);
    appBarRow->addStretch();
    auto* search = new QToolButton;
    search->setIcon(glyphIcon(QStringLiteral("search"), white));
    search->setIconSize(QSize(24, 24));
    appBarRow->addWidget(search);
    column->addWidget(appBar);

    // The accented letters here and in the next line show whether the fonts cover more than ASCII.
    // A missing letter would come from a fallback font and stand out.
    column->addWidget(label(QStringLiteral("Headline Łódź"), theme.textTheme().headlineMedium));
    column->addWidget(label(QStringLiteral("Body text in Public Sans — ąęśćž"), theme.textTheme().bodyMedium));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button(QStringLiteral("Save"), nullptr, glyphIcon(QStringLiteral("check"), QColor(AppTheme::kOnAccent))));
    buttons->addWidget(button(QStringLiteral("View pedigree"), "outlined",
                              glyphIcon(QStringLiteral("account_tree_outlined"), theme.accentInk())));
    buttons->addWidget(button(QStringLiteral("See all"), "text"));
    // The two chips share one kind and differ only in their checked state, so the pair shows both
    // looks side by side.
    auto* chip = button(QStringLiteral("Favourites only"), "chip");
    chip->setCheckable(true);
    buttons->addWidget(chip);
    auto* chipOn = button(QStringLiteral("Selected"), "chip");
    chipOn->setCheckable(true);
    chipOn->setChecked(true);
    buttons->addWidget(chipOn);
    auto* disabled = button(QStringLiteral("Disabled"));
    disabled->setEnabled(false);
    buttons->addWidget(disabled);
    buttons->addStretch();
    column->addLayout(buttons);

    auto* fields = new QHBoxLayout;
    auto* name = new QLineEdit;
    name->setPlaceholderText(QStringLiteral("Name"));
    fields->addWidget(name);
    auto* wrong = new QLineEdit(QStringLiteral("12,5 kg"));
    wrong->setProperty("error", true);
    fields->addWidget(wrong);
    column->addLayout(fields);

    auto* moreFields = new QHBoxLayout;
    auto* breed = new QComboBox;
    breed->addItems({QStringLiteral("Maine Coon"), QStringLiteral("Ragdoll")});
    moreFields->addWidget(breed);
    auto* count = new QSpinBox;
    count->setValue(4);
    moreFields->addWidget(count);
    // A fixed date and an explicit format keep the picture independent of the current day and the
    // machine's locale.
    auto* born = new QDateEdit(QDate(2024, 5, 17));
    born->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    moreFields->addWidget(born);
    auto* off = new QLineEdit(QStringLiteral("Disabled field"));
    off->setEnabled(false);
    moreFields->addWidget(off);
    auto* progress = new QProgressBar;
    // The default range is 0 to 100, so the bar is filled to 60 percent. Its text is hidden
    // because 8 pixels leave no room for it.
    progress->setValue(60);
    progress->setTextVisible(false);
    progress->setFixedHeight(8);
    moreFields->addWidget(progress);
    column->addLayout(moreFields);

    auto* rowsList = new QListWidget;
    rowsList->addItem(new QListWidgetItem(glyphIcon(QStringLiteral("pregnant_woman_outlined"), theme.accentInk()),
                                          QStringLiteral("Pregnancy")));
    rowsList->addItem(new QListWidgetItem(KittenFaceIcon::icon(theme.accentInk()), QStringLiteral("Kittens")));
    rowsList->addItem(new QListWidgetItem(glyphIcon(QStringLiteral("gavel_outlined"), theme.accentInk()),
                                          QStringLiteral("Legal Documents")));
    // Rows count from zero, so this selects Kittens and leaves an unselected row above and below
    // it for comparison.
    rowsList->setCurrentRow(1);
    // A list would otherwise claim spare height in the column and push the parts below it down.
    rowsList->setFixedHeight(130);
    column->addWidget(rowsList);

    auto* checks = new QHBoxLayout;
    auto* ticked = new QCheckBox(QStringLiteral("Ticked"));
    ticked->setChecked(true);
    checks->addWidget(ticked);
    checks->addWidget(new QCheckBox(QStringLiteral("Not ticked")));
    auto* radioOn = new QRadioButton(QStringLiteral("Selected"));
    // Radio buttons with the same parent exclude each other, so the second one stays unselected
    // without further code.
    radioOn->setChecked(true);
    checks->addWidget(radioOn);
    checks->addWidget(new QRadioButton(QStringLiteral("Other")));
    checks->addStretch();
    column->addLayout(checks);

    auto* tabs = new QTabBar;
    // The first tab added to an empty bar becomes the current one, so Overview is drawn as
    // selected.
    tabs->addTab(QStringLiteral("Overview"));
    tabs->addTab(QStringLiteral("Health"));
    tabs->addTab(QStringLiteral("Genetics"));
    column->addWidget(tabs);

    auto* card = new QFrame;
    card->setProperty("role", "card");
    auto* cardRow = new QHBoxLayout(card);
    auto* cardIcon = new QLabel;
    // The label holds a finished pixmap, not the icon, so its colour is settled here and would not
    // follow a later theme change.
    cardIcon->setPixmap(glyphIcon(QStringLiteral("science_outlined"), theme.accentInk()).pixmap(24, 24));
    cardRow->addWidget(cardIcon);
    auto* cardText = new QVBoxLayout;
    cardText->addWidget(label(QStringLiteral("Recommended health tests"), theme.textTheme().titleMedium));
    cardText->addWidget(label(QStringLiteral("Glyphs from the filled and outlined fonts"), theme.textTheme().bodySmall));
    // The stretch lets the texts take the spare width and moves the row of glyphs to the right
    // edge.
    cardRow->addLayout(cardText, 1);
    for (const char* glyph : {"pets", "pets_outlined", "favorite_border", "egg", "egg_outlined", "calendar_month"}) {
        auto* shown = new QLabel;
        // With no colour given, the glyph is drawn in the button text colour of the palette in
        // force right now. The theme must therefore be applied before this function runs.
        shown->setPixmap(glyphIcon(QString::fromLatin1(glyph)).pixmap(24, 24));
        cardRow->addWidget(shown);
    }
    auto* face = new QLabel;
    face->setPixmap(KittenFaceIcon::icon().pixmap(24, 24));
    cardRow->addWidget(face);
    auto* bigFace = new QLabel;
    // The same face at 56 pixels, to compare its lines with those of the 24-pixel one beside it.
    bigFace->setPixmap(KittenFaceIcon::icon(theme.accentInk()).pixmap(56, 56));
    cardRow->addWidget(bigFace);
    column->addWidget(card);

    auto* bottom = new QHBoxLayout;
    auto* snackBar = new QFrame;
    snackBar->setProperty("role", "snackBar");
    auto* snackRow = new QHBoxLayout(snackBar);
    snackRow->addWidget(new QLabel(QStringLiteral("Please fix the errors before saving")));
    // A plain button with no kind, so only its place inside the snack bar can give it a different
    // look.
    snackRow->addWidget(button(QStringLiteral("Undo")));
    // The snack bar takes the spare width, and the button after it keeps its natural size.
    bottom->addWidget(snackBar, 1);
    auto* fab = button(QStringLiteral("Add cat"), "fab", glyphIcon(QStringLiteral("add"), QColor(AppTheme::kOnAccent)));
    bottom->addWidget(fab);
    column->addLayout(bottom);

    auto* bar = new QFrame;
    bar->setProperty("role", "bottomBar");
    auto* barRow = new QHBoxLayout(bar);
    const struct {
        const char* text;
        const char* glyph;
        bool selected;
    } barEntries[] = {{"Dashboard", "dashboard", true}, {"My Cats", "pets_outlined", false}, {"More", "keyboard_control", false}};
    for (const auto& entry : barEntries) {
        auto* destination = new QToolButton;
        destination->setProperty("role", "bottomBarDestination");
        destination->setCheckable(true);
        destination->setChecked(entry.selected);
        destination->setText(QString::fromLatin1(entry.text));
        // Here the icon colour follows from the flag: Dashboard is selected and gets gold, the
        // other two get white.
        destination->setIcon(glyphIcon(QString::fromLatin1(entry.glyph), entry.selected ? gold : white));
        destination->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        barRow->addWidget(destination);
    }
    column->addWidget(bar);
    // Takes up height left over at the bottom, so the rows above are not pulled apart.
    column->addStretch();
    return page;
}

// Returns a dialog without a parent, owned by the caller. Its buttons are not connected to
// anything, as it is only shown and grabbed.
QWidget* buildDialog(const AppTheme& theme)
{
    auto* dialog = new QDialog;
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 24, 24, 24);
    auto* title = new QLabel(QStringLiteral("Delete this cat?"));
    title->setProperty("role", "dialogTitle");
    column->addWidget(title);
    column->addWidget(label(QStringLiteral("Its health records and documents are deleted too."), theme.textTheme().bodyMedium));
    auto* actions = new QHBoxLayout;
    // The stretch in front pushes both actions to the right.
    actions->addStretch();
    actions->addWidget(button(QStringLiteral("Cancel"), "text"));
    actions->addWidget(button(QStringLiteral("Delete"), "text"));
    column->addLayout(actions);
    return dialog;
}

} // namespace

// Pictures of the theme for looking at, written by scripts/screenshots only.
TEST(ThemeSample, DISABLED_RendersLightAndDarkSamples)
{
    // The fonts have to be registered before any label is built with them. If that fails the test
    // stops here, before it writes pictures in the wrong font.
    ASSERT_TRUE(registerAppFonts());
    const QString folder = QStringLiteral(KESTOVA_TEST_OUTPUT_DIR);
    // Creates missing parent folders too, and accepts a folder that already exists. One that
    // cannot be made shows up below as a failed save.
    QDir().mkpath(folder);
    // The name paired with each theme goes into the file names, as in theme-sample-light.png, so
    // the two passes do not overwrite each other.
    for (const auto& [name, theme] : {std::pair{"light", AppTheme::light()}, std::pair{"dark", AppTheme::dark()}}) {
        // Comes before buildSample, because the glyphs without a colour are drawn from the palette
        // while the page is being built.
        applyAppTheme(theme);
        // Deletes the page and its children at the end of each pass, so no light widget is left
        // when the dark theme is applied.
        std::unique_ptr<QWidget> sample(buildSample(theme));
        sample->resize(1000, 860);
        sample->show();
        // Lets the pending layout and paint work finish, so that the grab shows the settled page.
        QCoreApplication::processEvents();
        const QImage image = sample->grab().toImage();
        const QString file = folder + QStringLiteral("/theme-sample-%1.png").arg(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(file)) << file.toStdString();

        std::unique_ptr<QWidget> dialog(buildDialog(theme));
        dialog->resize(420, 180);
        dialog->show();
        QCoreApplication::processEvents();
        const QString dialogFile = folder + QStringLiteral("/theme-dialog-%1.png").arg(QString::fromLatin1(name));
        EXPECT_TRUE(dialog->grab().toImage().save(dialogFile)) << dialogFile.toStdString();
    }
    // The theme outlives this test, so the light one is put back for tests that follow in the same
    // process.
    applyAppTheme(AppTheme::light());
}
