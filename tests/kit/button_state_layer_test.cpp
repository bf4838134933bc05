// The hover, press and keyboard-focus layers of the kit's buttons take the button's own
// rounded shape: the corners of its bounding box stay the page's colour.

#include "kit_test_support.h"

#include "presentation/parts/filter_chip.h"
#include "presentation/parts/glyph_button.h"
#include "presentation/parts/kit_glyph.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct ButtonKind {
    const char* name;
    // A factory and not a button, because the test needs a new one for each state.
    std::function<QAbstractButton*()> make;
};

QPushButton* pushButton(const char* kind)
{
    auto* button = new QPushButton(u"Save the cat"_s);
    // An empty string leaves the property unset and the button a plain one.
    if (*kind)
        button->setProperty("kind", QString::fromLatin1(kind));
    return button;
}

QToolButton* iconButton(int iconSize, int side)
{
    auto* button = new QToolButton;
    button->setIcon(kitGlyphIcon(u"add"_s, currentAppTheme().onSurface()));
    button->setIconSize(QSize(iconSize, iconSize));
    // A side of 0 leaves the size to the icon, the style and the layout.
    if (side > 0)
        button->setFixedSize(side, side);
    return button;
}

// The list is built once, but its factories run later, inside the test. The icon buttons therefore
// take the colour of the theme in force at that time.
const QList<ButtonKind>& buttonKinds()
{
    static const QList<ButtonKind> kinds = {
        {"filled", [] { return new GlyphButton(GlyphButton::Kind::filled, u"add"_s, UiText::plain(u"Add a cat"_s)); }},
        {"filled error", [] { return pushButton("filledError"); }},
        {"outlined", [] { return new GlyphButton(GlyphButton::Kind::outlined, u"add"_s, UiText::plain(u"Add a cat"_s)); }},
        {"text", [] { return new GlyphButton(GlyphButton::Kind::text, QString(), UiText::plain(u"Cancel"_s)); }},
        {"floating", [] { return pushButton("fab"); }},
        {"chip", [] { return new FilterChip(UiText::plain(u"Favourites"_s)); }},
        {"icon button", [] { return iconButton(24, 40); }},
        // Smaller than the style sheet's corner radius allows: its layer was a square.
        {"small icon button", [] { return iconButton(18, 0); }},
        {"tiny icon button", [] { return iconButton(20, 28); }},
    };
    return kinds;
}

enum class State { hovered, focused, pressed };

const char* stateName(State state)
{
    switch (state) {
    case State::hovered:
        return "hovered";
    case State::focused:
        return "focused";
    case State::pressed:
        return "pressed";
    }
    return "";
}

class ButtonStateLayerTest : public KitTest {};

}  // namespace

TEST_F(ButtonStateLayerTest, TheLayerFollowsTheRoundedShapeOfEveryButtonKind)
{
    for (const ButtonKind& kind : buttonKinds()) {
        for (const State state : {State::hovered, State::focused, State::pressed}) {
            SCOPED_TRACE(std::string(kind.name) + ", " + stateName(state));
            // The page takes over the field and the button through its layout and deletes them at
            // the end of each turn, so no state carries over to the next.
            QWidget page;
            auto* column = new QVBoxLayout(&page);
            // Holds the focus while the button rests, and gives the Tab key a place to start from.
            auto* field = new QLineEdit;
            column->addWidget(field);
            QAbstractButton* button = kind.make();
            // Aligned left, the button keeps its own width; stretched across the column it would
            // have another shape.
            column->addWidget(button, 0, Qt::AlignLeft);
            column->addStretch();
            page.resize(320, 200);
            page.show();
            QApplication::setActiveWindow(&page);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
            field->setFocus();
            // Parks the pointer in the empty corner of the 320 x 200 page. Left where the last
            // turn put it, it could hover the new button and spoil the resting picture.
            QTest::mouseMove(&page, QPoint(300, 190));
            QCoreApplication::processEvents();

            const QImage resting = page.grab(button->geometry()).toImage();
            // Read at the parking place, where nothing but the page is painted.
            const QColor background = page.grab().toImage().pixelColor(300, 190);
            switch (state) {
            case State::hovered:
                QTest::mouseMove(button, button->rect().center());
                break;
            case State::focused:
                // Tab and not setFocus(), so that the focus comes with the keyboard's reason.
                QTest::keyClick(field, Qt::Key_Tab);
                ASSERT_TRUE(button->hasFocus());
                break;
            case State::pressed:
                // Sets the pressed look without the mouse, so the pointer stays away and no hover
                // layer mixes in.
                button->setDown(true);
                break;
            }
            QCoreApplication::processEvents();
            const QImage shown = page.grab(button->geometry()).toImage();

            // The stadium's end: a radius of half the shorter side.
            const int radius = qMin(button->width(), button->height()) / 2;
            // Below 10 the two points would lie too close to the curve to tell its sides apart.
            ASSERT_GE(radius, 10) << button->width() << " x " << button->height();
            // With a radius of 20 this is 4, 4, about 22.6 from the centre of the curve at 20, 20
            // and so outside it. The inner point 10, 10 is about 14.1 away and so within it.
            const QPoint outside(radius / 5, radius / 5);  // past the rounded corner, inside the box
            const QPoint inside(radius / 2, radius / 2);   // inside the rounded end, clear of the content
            // Colours are compared by name, so a failed check prints them readably.
            const auto at = [](const QImage& image, QPoint point) { return image.pixelColor(point).name().toStdString(); };
            EXPECT_EQ(at(shown, outside), background.name().toStdString())
                << "the corner of the " << button->width() << " x " << button->height() << " box";
            EXPECT_EQ(at(resting, outside), background.name().toStdString());
            // Without this check a button that paints no layer at all would pass the corner
            // checks.
            EXPECT_NE(at(shown, inside), at(resting, inside)) << "no layer inside the rounded end";
            button->setDown(false);
        }
    }
}
