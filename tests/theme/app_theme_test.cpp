/*
 * Pins the colours, text styles and Qt palette of the light and dark themes. Scheme roles are
 * compared with two sources: a small table of roles with their own values, and a JSON file of
 * generated colours for the rest. The other tests compare theme accessors with literal values or
 * with one another, so a deliberate change to a colour may need a matching change here.
 */
#include "core/theme/app_fonts.h"
#include "core/theme/app_theme.h"

#include <QFile>
#include <QFontInfo>
#include <QSet>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Returns the part of the reference file stored under "light" or "dark". A file that cannot be
// opened and a key that is absent both give a null value, which expectRoles turns into a failure.
nlohmann::ordered_json referenceScheme(const char* brightness)
{
    QFile file(QStringLiteral(KESTOVA_TEST_DATA_DIR "/m3-scheme-seed-1e0a36.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return nlohmann::ordered_json::parse(file.readAll().toStdString())[brightness];
}

struct SetRole {
    const char* name;
    QRgb light;
    QRgb dark;
};

// Roles listed here take precedence over the reference file. Values are written as 0xAARRGGBB, so
// the leading FF means fully opaque.
const SetRole kSetRoles[] = {
    {"primary", 0xFF1E0A36, 0xFFEBC466},
    {"secondary", 0xFF765010, 0xFF946514},
    {"surface", 0xFFFFFFFF, 0xFF211040},
    {"onSurface", 0xFF1D1526, 0xFFF2ECF6},
    {"onSurfaceVariant", 0xFF5F566B, 0xFFB6A9C6},
    {"outline", 0xFFE2DAEA, 0xFF3B2659},
    {"outlineVariant", 0xFFEEE9F3, 0xFF2F1D49},
};

void expectRoles(const AppTheme& theme, const char* brightness)
{
    // Any role outside the table must have an entry in this object, because operator[] on a const
    // JSON object does not allow for a missing key.
    const auto reference = referenceScheme(brightness);
    ASSERT_FALSE(reference.is_null());
    const bool dark = theme.isDark();
    // The loop follows the scheme's own list of roles, so a role added there is checked against
    // the reference file unless the table names it.
    for (const auto& [name, member] : ColorScheme::roles()) {
        const QColor actual = theme.scheme().*member;
        const SetRole* set = nullptr;
        for (const SetRole& role : kSetRoles)
            if (qstrcmp(role.name, name) == 0)
                set = &role;
        // Roles in the table are compared as full colours, the others as text: QColor::name()
        // gives lower-case "#rrggbb" without alpha, so 0xFF1E0A36 reads "#1e0a36".
        if (set) {
            EXPECT_EQ(actual, QColor::fromRgba(dark ? set->dark : set->light)) << brightness << " " << name;
        } else {
            // Every other role is the generator's for the violet seed, the dark ones included.
            EXPECT_EQ(actual.name(), QString::fromStdString(reference[name].get<std::string>()))
                << brightness << " " << name;
        }
    }
}

} // namespace

TEST(AppTheme, LightSchemeSetsItsRolesAndKeepsTheGeneratedOnes)
{
    const AppTheme light = AppTheme::light();
    EXPECT_FALSE(light.isDark());
    EXPECT_EQ(light.scheme().seed, QColor(0xFF1E0A36));
    // In the light theme the primary colour is the seed itself.
    EXPECT_EQ(light.scheme().primary, light.scheme().seed);
    expectRoles(light, "light");
}

TEST(AppTheme, DarkSchemeHasGoldPrimaryOverTheVioletSeed)
{
    const AppTheme dark = AppTheme::dark();
    EXPECT_TRUE(dark.isDark());
    // Both themes share one seed; only the primary colour departs from it here.
    EXPECT_EQ(dark.scheme().seed, QColor(0xFF1E0A36));
    EXPECT_EQ(dark.scheme().primary, QColor(0xFFEBC466));
    expectRoles(dark, "dark");
}

TEST(AppTheme, PaletteColoursOfBothThemes)
{
    // Each row names an accessor by member pointer, so a further colour needs only another row.
    struct Row {
        const char* name;
        QColor (AppTheme::*colour)() const;
        QRgb light;
        QRgb dark;
    };
    // Some rows share values: accent and accentInk are the same gold in dark and differ only in
    // light, and dividerColor equals outlineVariant in both themes.
    const Row rows[] = {
        {"accent", &AppTheme::accent, 0xFF946514, 0xFFEBC466},
        {"accentInk", &AppTheme::accentInk, 0xFF765010, 0xFFEBC466},
        {"accentContainer", &AppTheme::accentContainer, 0xFFF6ECD4, 0xFF3A2C1A},
        {"outline", &AppTheme::outline, 0xFFE2DAEA, 0xFF3B2659},
        {"outlineVariant", &AppTheme::outlineVariant, 0xFFEEE9F3, 0xFF2F1D49},
        {"onSurface", &AppTheme::onSurface, 0xFF1D1526, 0xFFF2ECF6},
        {"onSurfaceVariant", &AppTheme::onSurfaceVariant, 0xFF5F566B, 0xFFB6A9C6},
        {"cardColor", &AppTheme::cardColor, 0xFFFFFFFF, 0xFF2B174C},
        {"pageBackground", &AppTheme::pageBackground, 0xFFF6F2F8, 0xFF150828},
        {"dividerColor", &AppTheme::dividerColor, 0xFFEEE9F3, 0xFF2F1D49},
    };
    const AppTheme light = AppTheme::light();
    const AppTheme dark = AppTheme::dark();
    for (const Row& row : rows) {
        EXPECT_EQ((light.*row.colour)(), QColor::fromRgba(row.light)) << "light " << row.name;
        EXPECT_EQ((dark.*row.colour)(), QColor::fromRgba(row.dark)) << "dark " << row.name;
    }
}

TEST(AppTheme, ColoursOfControlsByState)
{
    const AppTheme light = AppTheme::light();
    const AppTheme dark = AppTheme::dark();
    const QColor white(0xFFFFFFFF);
    const QColor gold(0xFFEBC466);

    // An unticked box shows only its border; an unselected radio is drawn in outline.
    EXPECT_EQ(light.checkboxFill(false).alpha(), 0);
    // Comparing with other accessors fixes the relation between colours, so these checks still
    // hold when a palette value changes.
    EXPECT_EQ(light.checkboxFill(true), light.accent());
    EXPECT_EQ(light.radioFill(false), light.outline());
    EXPECT_EQ(light.radioFill(true), light.accentInk());
    EXPECT_EQ(dark.switchThumb(true), dark.accent());
    EXPECT_EQ(dark.switchTrack(true), dark.accentContainer());

    // Bottom bar: the selected label is accentInk (dark ink in light, gold in dark), the
    // unselected one white in both.
    EXPECT_EQ(light.bottomBarLabelColor(true), QColor(0xFF765010));
    EXPECT_EQ(dark.bottomBarLabelColor(true), gold);
    EXPECT_EQ(light.bottomBarLabelColor(false), white);
    EXPECT_EQ(dark.bottomBarLabelColor(false), white);
    EXPECT_EQ(light.bottomBarGlyphColor(true), light.accentInk());
}

TEST(AppTheme, TextStylesUseFrauncesForDisplayAndTitlesAndPublicSansForTheRest)
{
    // The QFontInfo checks below report the font Qt actually matched, so the bundled faces must be
    // registered first or a substitute could be found.
    ASSERT_TRUE(registerAppFonts());
    struct Row {
        const char* name;
        TextStyle TextTheme::*style;
        const QString& family;
        qreal size;
        qreal lineHeight;
        int weight;
    };
    // The display family ends at titleLarge; from titleMedium down the text family takes over,
    // with weight 500 for titles and labels and 400 for body text. Sizes and line heights are in
    // pixels, such as 57 over 64 for displayLarge.
    const Row rows[] = {
        {"displayLarge", &TextTheme::displayLarge, kDisplayFontFamily, 57, 64, 600},
        {"displayMedium", &TextTheme::displayMedium, kDisplayFontFamily, 45, 52, 600},
        {"displaySmall", &TextTheme::displaySmall, kDisplayFontFamily, 36, 44, 600},
        {"headlineLarge", &TextTheme::headlineLarge, kDisplayFontFamily, 32, 40, 600},
        {"headlineMedium", &TextTheme::headlineMedium, kDisplayFontFamily, 28, 36, 600},
        {"headlineSmall", &TextTheme::headlineSmall, kDisplayFontFamily, 24, 32, 600},
        {"titleLarge", &TextTheme::titleLarge, kDisplayFontFamily, 22, 28, 600},
        {"titleMedium", &TextTheme::titleMedium, kTextFontFamily, 16, 24, 500},
        {"titleSmall", &TextTheme::titleSmall, kTextFontFamily, 14, 20, 500},
        {"bodyLarge", &TextTheme::bodyLarge, kTextFontFamily, 16, 24, 400},
        {"bodyMedium", &TextTheme::bodyMedium, kTextFontFamily, 14, 20, 400},
        {"bodySmall", &TextTheme::bodySmall, kTextFontFamily, 12, 16, 400},
        {"labelLarge", &TextTheme::labelLarge, kTextFontFamily, 14, 20, 500},
        {"labelMedium", &TextTheme::labelMedium, kTextFontFamily, 12, 16, 500},
        {"labelSmall", &TextTheme::labelSmall, kTextFontFamily, 11, 16, 500},
    };
    for (const AppTheme& theme : {AppTheme::light(), AppTheme::dark()}) {
        for (const Row& row : rows) {
            const TextStyle& style = theme.textTheme().*row.style;
            // These lines check what the style asks for; the QFontInfo lines further down check
            // what Qt resolves it to. A family that is missing would pass here and fail there.
            EXPECT_EQ(style.font.family(), row.family) << row.name;
            EXPECT_EQ(style.font.weight(), row.weight) << row.name;
            EXPECT_DOUBLE_EQ(style.pixelSize, row.size) << row.name;
            EXPECT_DOUBLE_EQ(style.lineHeight, row.lineHeight) << row.name;
            // Every style, body and label ones too, is drawn in onSurface.
            EXPECT_EQ(style.color, theme.onSurface()) << row.name;
            // The bundled face is the one Qt picks.
            const QFontInfo info(style.font);
            EXPECT_EQ(info.family(), row.family) << row.name;
            EXPECT_EQ(info.weight(), row.weight) << row.name;
            // QFontInfo reports whole pixels, so the size is rounded before the comparison.
            EXPECT_EQ(info.pixelSize(), qRound(row.size)) << row.name;
        }
    }
}

TEST(AppTheme, PaletteFollowsTheRoles)
{
    for (const AppTheme& theme : {AppTheme::light(), AppTheme::dark()}) {
        const QPalette palette = theme.palette();
        // Window is the ground behind widgets and Base the ground of entry fields and item views.
        // They follow different theme colours, in light 0xFFF6F2F8 and 0xFFFFFFFF.
        EXPECT_EQ(palette.color(QPalette::Window), theme.pageBackground());
        EXPECT_EQ(palette.color(QPalette::WindowText), theme.onSurface());
        EXPECT_EQ(palette.color(QPalette::Text), theme.onSurface());
        EXPECT_EQ(palette.color(QPalette::ButtonText), theme.onSurface());
        EXPECT_EQ(palette.color(QPalette::Base), theme.cardColor());
        EXPECT_EQ(palette.color(QPalette::Highlight), theme.accentContainer());
        EXPECT_EQ(palette.color(QPalette::PlaceholderText), theme.onSurfaceVariant());
        // Disabled text only has to be partly transparent; the exact alpha is left open.
        EXPECT_LT(palette.color(QPalette::Disabled, QPalette::Text).alpha(), 255);
    }
}
