/*
 * Applies the light and dark themes to the running application and checks the outcome by grabbing
 * live widgets and comparing single pixels with the expected colours. Each test calls
 * applyAppTheme and builds a SamplePage, whose pixel() renders the page afresh on each call, so a
 * reading shows the theme in force at that moment. The theme belongs to the whole application, so
 * the tests that end on the dark one put the light one back for whatever runs next in the same
 * process.
 */
#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Collects the style sheet parser's complaints while it lives.
class StyleSheetWarnings {
public:
    // qInstallMessageHandler returns the handler it replaces, and the destructor puts that one
    // back. The handler is process-wide, so two collectors may only overlap if their lifetimes
    // nest.
    StyleSheetWarnings() { _previous = qInstallMessageHandler(&StyleSheetWarnings::handle); }
    ~StyleSheetWarnings() { qInstallMessageHandler(_previous); }
    static QStringList& messages()
    {
        // A message handler is a plain function with no object passed in, so the list has to be
        // static. It outlives the collector and keeps old entries, which is why the test clears it
        // first.
        static QStringList list;
        return list;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        // Messages without the word are dropped here and not handed on to the previous handler.
        if (message.contains(QStringLiteral("style"), Qt::CaseInsensitive))
            messages() << message;
    }
    QtMessageHandler _previous = nullptr;
};

// A page with one part of each kind, grabbed to read back the colours drawn.
struct SamplePage {
    // The layout makes every part a child of this page, so destroying the page deletes them. The
    // raw pointers below are good for as long as the SamplePage lives.
    QWidget page;
    QPushButton* filled = new QPushButton(QStringLiteral("Save"));
    QPushButton* outlined = new QPushButton(QStringLiteral("Cancel"));
    QFrame* card = new QFrame;
    QFrame* snackBar = new QFrame;
    QLineEdit* field = new QLineEdit;
    QLineEdit* wrongField = new QLineEdit;
    QCheckBox* ticked = new QCheckBox(QStringLiteral("Ticked"));
    QCheckBox* unticked = new QCheckBox(QStringLiteral("Unticked"));
    QWidget* spacer = new QWidget;

    SamplePage()
    {
        auto* column = new QVBoxLayout(&page);
        // These properties are all that separates outlined from filled and the card from the snack
        // bar, which share a widget class. They are set before the page is shown because Qt does
        // not re-evaluate style sheet selectors when a property changes on a widget already
        // polished.
        outlined->setProperty("kind", "outlined");
        card->setProperty("role", "card");
        // An empty frame has next to no height of its own; 100 pixels puts the sampled middle at y
        // 50, far from any border.
        card->setFixedHeight(100);
        snackBar->setProperty("role", "snackBar");
        snackBar->setFixedHeight(48);
        wrongField->setProperty("error", true);
        ticked->setChecked(true);
        // A plain QWidget without content, so the page background can be read through it.
        spacer->setFixedHeight(40);
        for (QWidget* widget : std::initializer_list<QWidget*>{filled, outlined, card, snackBar, field, wrongField,
                                                               ticked, unticked, spacer})
            column->addWidget(widget);
        page.setAutoFillBackground(true);
        page.resize(400, 600);
        // Showing the page runs the layout. The tests read width() and height() straight after
        // construction, and would get default sizes without this.
        page.show();
    }

    // Takes a point in the widget's own coordinates and reads it from a grab of the whole page.
    // Pending events go first, so that layout and style changes are in the picture.
    QRgb pixel(QWidget* widget, QPoint at)
    {
        QCoreApplication::processEvents();
        const QImage image = page.grab().toImage();
        return image.pixel(widget->mapTo(&page, at)) | 0xFF000000;
    }
};

// QColor::rgb() reports full alpha, and pixel() forces the same, so the comparisons depend on red,
// green and blue alone.
QRgb rgb(const QColor& colour)
{
    return colour.rgb();
}

} // namespace

TEST(ApplyAppTheme, StyleSheetsHaveNoPlaceholdersLeftAndParseCleanly)
{
    // Matches braces with nothing but letters between them, such as {accent}. An ordinary rule
    // body has colons or semicolons inside its braces and does not match.
    const QRegularExpression placeholder(QStringLiteral("\\{[A-Za-z]+\\}"));
    StyleSheetWarnings warnings;
    StyleSheetWarnings::messages().clear();
    for (const AppTheme& theme : {AppTheme::light(), AppTheme::dark()}) {
        EXPECT_FALSE(theme.styleSheet().contains(placeholder));
        applyAppTheme(theme);
        SamplePage sample;
        // The colour is ignored. The call makes the widgets polish and paint, so complaints that
        // come up only then are collected too.
        sample.pixel(sample.filled, QPoint(0, 0));
    }
    EXPECT_TRUE(StyleSheetWarnings::messages().isEmpty()) << StyleSheetWarnings::messages().join('\n').toStdString();
    applyAppTheme(AppTheme::light());
}

TEST(ApplyAppTheme, PartsAreDrawnInTheirRoles)
{
    ASSERT_TRUE(registerAppFonts());
    for (const AppTheme& theme : {AppTheme::light(), AppTheme::dark()}) {
        applyAppTheme(theme);
        SamplePage sample;
        const char* mode = theme.isDark() ? "dark" : "light";
        EXPECT_EQ(sample.pixel(sample.spacer, QPoint(5, 5)), rgb(theme.pageBackground())) << mode;
        // On a button 48 pixels high, y 3 is inside the fill but above the centred label, so no
        // text pixel can be hit.
        EXPECT_EQ(sample.pixel(sample.filled, QPoint(sample.filled->width() / 2, 3)), rgb(theme.accent())) << mode;
        // Row 0 is the border line itself, and half the width keeps clear of the corners.
        EXPECT_EQ(sample.pixel(sample.outlined, QPoint(sample.outlined->width() / 2, 0)), rgb(theme.accentInk()))
            << mode;
        EXPECT_EQ(sample.pixel(sample.card, QPoint(sample.card->width() / 2, sample.card->height() / 2)),
                  rgb(theme.cardColor()))
            << mode;
        // A literal instead of a theme colour, because the snack bar looks the same in both
        // themes.
        EXPECT_EQ(sample.pixel(sample.snackBar, QPoint(sample.snackBar->width() / 2, sample.snackBar->height() / 2)),
                  0xFF1E0A36u)
            << mode;
        EXPECT_EQ(sample.pixel(sample.field, QPoint(sample.field->width() / 2, 0)), rgb(theme.outline())) << mode;
        // A field in error has the scheme's error colour as its border.
        EXPECT_EQ(sample.pixel(sample.wrongField, QPoint(sample.wrongField->width() / 2, 0)),
                  rgb(theme.scheme().error))
            << mode;

        const QFont buttonFont = sample.filled->font();
        EXPECT_EQ(buttonFont.family(), kTextFontFamily);
        EXPECT_EQ(buttonFont.weight(), 700);
        // pointSizeF() returns -1 for a font sized in pixels, so this also requires that the size
        // was set in points.
        EXPECT_DOUBLE_EQ(buttonFont.pointSizeF(), pointsFromPixels(14));
        EXPECT_EQ(sample.filled->height(), 48);
    }
    applyAppTheme(AppTheme::light());
}

TEST(ApplyAppTheme, CheckBoxesAreFilledOnlyWhenTicked)
{
    for (const AppTheme& theme : {AppTheme::light(), AppTheme::dark()}) {
        applyAppTheme(theme);
        SamplePage sample;
        // The 18-pixel indicator sits at the left: near its lower left corner, clear of the
        // check mark, and in its middle.
        const int middle = sample.ticked->height() / 2;
        // An 18-pixel box centred on the middle reaches 9 pixels below it, so middle + 6 is still
        // inside.
        EXPECT_EQ(sample.pixel(sample.ticked, QPoint(5, middle + 6)), rgb(theme.accent()));
        EXPECT_EQ(sample.pixel(sample.unticked, QPoint(9, middle)), rgb(theme.pageBackground()));
    }
    applyAppTheme(AppTheme::light());
}

TEST(ApplyAppTheme, SwitchingThemesRecoloursTheSameWidgets)
{
    applyAppTheme(AppTheme::light());
    SamplePage sample;
    sample.field->setText(QStringLiteral("Typed before the switch"));
    // A QPointer turns null when its widget is deleted, so the later assertion shows that the
    // switch kept this very field.
    const QPointer<QLineEdit> field = sample.field;
    const QPoint cardMiddle(sample.card->width() / 2, sample.card->height() / 2);
    const QPoint snackMiddle(sample.snackBar->width() / 2, sample.snackBar->height() / 2);
    // Fixed colours rather than the theme's accessors, so a theme object whose own values had
    // changed would be noticed here.
    EXPECT_EQ(sample.pixel(sample.spacer, QPoint(5, 5)), 0xFFF6F2F8u);
    EXPECT_EQ(sample.pixel(sample.card, cardMiddle), 0xFFFFFFFFu);

    applyAppTheme(AppTheme::dark());
    EXPECT_EQ(currentAppTheme().isDark(), true);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), QStringLiteral("Typed before the switch"));
    EXPECT_EQ(sample.pixel(sample.spacer, QPoint(5, 5)), 0xFF150828u);
    EXPECT_EQ(sample.pixel(sample.card, cardMiddle), 0xFF2B174Cu);
    EXPECT_EQ(sample.pixel(sample.snackBar, snackMiddle), 0xFF1E0A36u);

    applyAppTheme(AppTheme::light());
    EXPECT_EQ(sample.pixel(sample.card, cardMiddle), 0xFFFFFFFFu);
    EXPECT_EQ(sample.pixel(sample.snackBar, snackMiddle), 0xFF1E0A36u);
}

TEST(ApplyAppTheme, FocusedFieldHasTheThickerInkBorder)
{
    applyAppTheme(AppTheme::light());
    SamplePage sample;
    // Only a widget in the active window has keyboard focus, so the window must become active
    // before hasFocus() can be true.
    sample.page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sample.page));
    sample.field->setFocus();
    ASSERT_TRUE(sample.field->hasFocus());
    // The column gives both line edits the same width, so this middle serves wrongField as well.
    const int middle = sample.field->width() / 2;
    const QRgb ink = rgb(AppTheme::light().accentInk());
    // Ink in rows 0 and 1 but not in row 2 means a top border of exactly two pixels.
    EXPECT_EQ(sample.pixel(sample.field, QPoint(middle, 0)), ink);
    EXPECT_EQ(sample.pixel(sample.field, QPoint(middle, 1)), ink);
    EXPECT_NE(sample.pixel(sample.field, QPoint(middle, 2)), ink);
    // The border of an unfocused field is one pixel wide.
    EXPECT_NE(sample.pixel(sample.wrongField, QPoint(middle, 1)), rgb(AppTheme::light().scheme().error));
}
