/*
 * Compares generated light and dark colour schemes, role by role, with a reference JSON file, and
 * tests the hue, chroma and tone solver on its own. The scheme tests load the reference afresh and
 * walk the role table, while the solver tests need no data file.
 */
#include "core/theme/color_scheme.h"
#include "core/theme/hct.h"

#include <QFile>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

nlohmann::ordered_json readReference()
{
    QFile file(QStringLiteral(KESTOVA_TEST_DATA_DIR "/m3-scheme-seed-1e0a36.json"));
    // A file that cannot be opened gives a null value, which the callers assert against before
    // they look up a brightness in it.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return nlohmann::ordered_json::parse(file.readAll().toStdString());
}

void expectSchemeMatches(const ColorScheme& scheme, const nlohmann::ordered_json& expected)
{
    // The size check notices a role that the reference has and the table lacks; the loop only
    // looks the other way.
    ASSERT_EQ(expected.size(), ColorScheme::roles().size());
    for (const auto& [name, member] : ColorScheme::roles()) {
        ASSERT_TRUE(expected.contains(name)) << name;
        const QString want = QString::fromStdString(expected[name].get<std::string>());
        // name() gives lower-case #rrggbb without alpha, so the reference has to be written in
        // that form.
        EXPECT_EQ((scheme.*member).name(), want) << name;
    }
}

} // namespace

TEST(ColorScheme, LightRolesOfTheVioletSeedMatchTheReference)
{
    const auto reference = readReference();
    ASSERT_FALSE(reference.is_null());
    expectSchemeMatches(ColorScheme::tonalSpot(0xFF1E0A36, false), reference["light"]);
}

TEST(ColorScheme, DarkRolesOfTheVioletSeedMatchTheReference)
{
    const auto reference = readReference();
    ASSERT_FALSE(reference.is_null());
    expectSchemeMatches(ColorScheme::tonalSpot(0xFF1E0A36, true), reference["dark"]);
}

TEST(ColorScheme, KeepsBrightnessAndSeed)
{
    const ColorScheme dark = ColorScheme::tonalSpot(0xFF1E0A36, true);
    EXPECT_TRUE(dark.dark);
    EXPECT_EQ(dark.seed, QColor(0xFF1E0A36));
    EXPECT_FALSE(ColorScheme::tonalSpot(0xFF1E0A36, false).dark);
}

// Round trips through the solver: a colour's own hue, chroma and tone give it back.
TEST(Hct, SolvingAColoursOwnCoordinatesGivesTheColourBack)
{
    const QRgb colours[] = {0xFF1E0A36, 0xFFEBC466, 0xFF946514, 0xFF765010, 0xFFFF0000, 0xFF00FF00,
                            0xFF0000FF, 0xFF00FFFF, 0xFFFFFF00, 0xFFFF00FF, 0xFF123456, 0xFF808080,
                            0xFFFFFFFF, 0xFF000000, 0xFF010203, 0xFFFEFDFC};
    for (QRgb colour : colours) {
        const Hct hct = Hct::fromArgb(colour);
        // Comparing names demands an exact match in each channel, with no tolerance for rounding.
        EXPECT_EQ(QColor(solveHct(hct.hue(), hct.chroma(), hct.tone())).name(), QColor(colour).name())
            << QColor(colour).name().toStdString();
    }
}

// Out-of-gamut requests end on the sRGB boundary: the tone stays, the hue stays close,
// and the chroma is the largest sRGB can give.
TEST(Hct, UnreachableChromaGivesTheMostChromaticColourOfThatHueAndTone)
{
    struct Case {
        double hue;
        double tone;
    };
    const Case cases[] = {{25, 40}, {25, 90}, {300, 50}, {120, 80}, {200, 10}, {60, 85}};
    for (const Case& c : cases) {
        const Hct result = Hct::from(c.hue, 200.0, c.tone);
        EXPECT_NEAR(result.tone(), c.tone, 0.5) << c.hue << " " << c.tone;
        EXPECT_NEAR(result.hue(), c.hue, 2.0) << c.hue << " " << c.tone;
        // Asking for 80 percent of the chroma found must give a duller colour. A solver that
        // returned one fixed colour per hue and tone would fail here.
        const Hct lesser = Hct::from(c.hue, result.chroma() * 0.8, c.tone);
        EXPECT_LT(lesser.chroma(), result.chroma()) << c.hue << " " << c.tone;
    }
}

TEST(Hct, ExtremeTonesAreBlackAndWhite)
{
    EXPECT_EQ(solveHct(300, 36, 0), qRgb(0, 0, 0));
    EXPECT_EQ(solveHct(300, 36, 100), qRgb(255, 255, 255));
    // With no chroma the hue has no effect and the result is grey. Tone 50 is a luminance of about
    // 18.4 percent, which sRGB encodes as 119, not 128.
    EXPECT_EQ(solveHct(300, 0, 50), qRgb(119, 119, 119));
}
