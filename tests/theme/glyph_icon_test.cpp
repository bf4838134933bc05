/*
 * Tests the way from a glyph's name to its drawing. lookupGlyph turns a name into a code point and
 * a choice of font, and glyphOutline takes that result, while glyphIcon and paintGlyph start from
 * the name itself. The drawing tests render into images and read pixels back. Some of them change
 * the application's palette, which PaletteScope undoes.
 */
#include "core/parts/glyph_icon.h"
#include "core/parts/glyph_icon_engine.h"
#include "core/parts/glyph_lookup.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// Colours of the pixels that are at least half covered.
QSet<QRgb> inkColours(const QImage& image)
{
    // Alpha is set to full before a colour is stored, so pixels that differ only in slight
    // transparency do not count as separate colours.
    QSet<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) > 250)
                colours.insert(argb.pixel(x, y) | 0xFF000000);
    return colours;
}

// Changes the application-wide button text colour for as long as it lives. The destructor restores
// the saved palette even when a failed assertion leaves the block early, and scopes have to nest
// for the right palette to come back.
class PaletteScope {
public:
    explicit PaletteScope(const QColor& buttonText)
        : _saved(QGuiApplication::palette())
    {
        QPalette palette = _saved;
        palette.setColor(QPalette::ButtonText, buttonText);
        QGuiApplication::setPalette(palette);
    }
    ~PaletteScope() { QGuiApplication::setPalette(_saved); }

private:
    QPalette _saved;
};

} // namespace

TEST(GlyphLookup, NamesResolveToTheirFontAndCodePoint)
{
    struct Case {
        const char* name;
        char32_t codepoint;
        bool outlined;
    };
    // The _outlined ending keeps the code point and switches the font: pets and pets_outlined are
    // both 0xe91d. Other endings do not switch it, so people_outline is still looked up as a
    // filled-font name.
    const Case cases[] = {
        {"pets", 0xe91d, false},
        {"pets_outlined", 0xe91d, true},
        {"gavel_outlined", 0xe90e, true},
        {"favorite_border", 0xe87e, false}, // a filled-font name of its own
        {"people_outline", 0xe7fc, false},
        {"keyboard_control", 0xe5d3, false},
        {"egg", 0xeacc, false},
    };
    for (const Case& c : cases) {
        const auto code = lookupGlyph(QString::fromLatin1(c.name));
        // An assertion rather than an expectation, because the next lines dereference the result.
        ASSERT_TRUE(code.has_value()) << c.name;
        EXPECT_EQ(code->codepoint, c.codepoint) << c.name;
        EXPECT_EQ(code->outlined, c.outlined) << c.name;
    }
    // Covers an empty name, an unknown one with and without the ending, and the ending alone. Pets
    // fails because the lookup is case-sensitive.
    for (const char* unknown : {"", "no_such_glyph", "no_such_glyph_outlined", "_outlined", "Pets"})
        EXPECT_FALSE(lookupGlyph(QString::fromLatin1(unknown)).has_value()) << unknown;
}

// The navigation glyphs exist in the font they are drawn from.
TEST(GlyphLookup, NavigationGlyphsHaveOutlines)
{
    const char* names[] = {
        "dashboard_outlined", "dashboard", "pets_outlined", "pets", "health_and_safety_outlined",
        "health_and_safety", "favorite_border", "favorite", "pregnant_woman_outlined", "pregnant_woman",
        "grass_outlined", "grass", "egg_outlined", "egg", "people_outline", "people",
        "description_outlined", "description", "medical_services_outlined", "medical_services",
        "folder_outlined", "folder", "calendar_month_outlined", "calendar_month",
        "account_balance_wallet_outlined", "account_balance_wallet", "bar_chart_outlined", "bar_chart",
        "account_tree_outlined", "account_tree", "settings_outlined", "settings", "gavel_outlined", "gavel",
        "keyboard_control",
    };
    for (const char* name : names) {
        const auto code = lookupGlyph(QString::fromLatin1(name));
        ASSERT_TRUE(code.has_value()) << name;
        // The outline is asked for at 24 units. The bounds check below allows half a unit over on
        // each side, from -0.5 to 24.5.
        const QPainterPath outline = glyphOutline(*code, 24);
        EXPECT_FALSE(outline.isEmpty()) << name;
        // The glyph fills its square without spilling out of it.
        EXPECT_TRUE(QRectF(-0.5, -0.5, 25, 25).contains(outline.boundingRect())) << name;
    }
}

TEST(GlyphIcon, DrawsInTheGivenColour)
{
    const QIcon icon = glyphIcon(QStringLiteral("pets"), QColor(0xFF946514));
    ASSERT_FALSE(icon.isNull());
    const QImage image = icon.pixmap(QSize(24, 24)).toImage();
    // Equality with a set of one colour also fails for an empty set, so a blank icon does not
    // pass.
    EXPECT_EQ(inkColours(image), QSet<QRgb>{0xFF946514});
}

TEST(GlyphIcon, UnknownNameGivesANullIcon)
{
    EXPECT_TRUE(glyphIcon(QStringLiteral("no_such_glyph")).isNull());
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The return value is how a caller learns that nothing was drawn for an unknown name.
    EXPECT_FALSE(paintGlyph(&painter, QRectF(0, 0, 24, 24), QStringLiteral("no_such_glyph"), Qt::black));
    EXPECT_TRUE(paintGlyph(&painter, QRectF(0, 0, 24, 24), QStringLiteral("gavel"), Qt::black));
}

// Without a colour the glyph takes the palette's colour at the time it is drawn, so a
// theme change recolours icons made before it.
TEST(GlyphIcon, WithoutColourFollowsThePaletteAtPaintTime)
{
    // Made once, before either palette is set, and then drawn twice at the same size. A pixmap
    // kept from the red pass and reused would fail the blue check.
    const QIcon icon = glyphIcon(QStringLiteral("gavel_outlined"));
    {
        PaletteScope red(QColor(0xFFFF0000));
        EXPECT_EQ(inkColours(icon.pixmap(QSize(32, 32)).toImage()), QSet<QRgb>{0xFFFF0000});
    }
    {
        PaletteScope blue(QColor(0xFF0000FF));
        EXPECT_EQ(inkColours(icon.pixmap(QSize(32, 32)).toImage()), QSet<QRgb>{0xFF0000FF});
    }
}

TEST(GlyphIcon, FilledAndOutlinedGlyphsDiffer)
{
    const QImage filled = glyphIcon(QStringLiteral("egg"), Qt::black).pixmap(QSize(48, 48)).toImage();
    const QImage outlined = glyphIcon(QStringLiteral("egg_outlined"), Qt::black).pixmap(QSize(48, 48)).toImage();
    EXPECT_NE(filled, outlined);
    // The centre of the outlined egg is hollow.
    EXPECT_GT(qAlpha(filled.pixel(24, 20)), 200);
    // The point lies on the vertical centre line, 4 pixels above the middle of the 48-pixel image.
    // The limits of 200 and 50 leave room for smoothed edges.
    EXPECT_LT(qAlpha(outlined.pixel(24, 20)), 50);
}

TEST(GlyphIcon, PaintsCentredInNonSquareRectangles)
{
    QImage image(64, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner block destroys the painter, which ends painting before the image is read.
        QPainter painter(&image);
        paintGlyph(&painter, QRectF(0, 0, 64, 24), QStringLiteral("check_box_outline_blank"), Qt::black);
    }
    // Nothing is drawn outside the centred 24 × 24 square.
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The width leaves 64 - 24 = 40 spare pixels, 20 on each side, so the glyph may touch
            // columns 20 to 43 only.
            if (x < 20 || x >= 44) {
                EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
            }
        }
    }
}
