/*
 * Checks that the bundled fonts register under their expected family names and that the text faces
 * contain the letters the application needs. Registration comes first in both tests, since the
 * lookups by family depend on it.
 */
#include "core/theme/app_fonts.h"
#include "core/theme/text_style.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRawFont>
#include <gtest/gtest.h>

TEST(AppFonts, RegistersEveryBundledFamilyOnce)
{
    EXPECT_TRUE(registerAppFonts());
    // A repeated call must also report success, so callers need not know whether the fonts are
    // already registered.
    EXPECT_TRUE(registerAppFonts());
    const QStringList families = QFontDatabase::families();
    for (const QString& family : {kDisplayFontFamily, kTextFontFamily, kGlyphFontFamily, kOutlinedGlyphFontFamily})
        EXPECT_TRUE(families.contains(family)) << family.toStdString();
}

// Each weight is one file holding both the Latin and the Latin Extended letters, so
// that names such as "Łódź" or "Dvořák" are set in the bundled faces.
TEST(AppFonts, EveryFaceCoversLatinAndLatinExtended)
{
    ASSERT_TRUE(registerAppFonts());
    struct Face {
        const QString& family;
        int weight;
        bool italic;
    };
    const Face faces[] = {
        {kDisplayFontFamily, 600, false}, {kDisplayFontFamily, 700, false}, {kTextFontFamily, 400, false},
        {kTextFontFamily, 400, true},     {kTextFontFamily, 500, false},    {kTextFontFamily, 600, false},
        {kTextFontFamily, 700, false},
    };
    const QString letters = QStringLiteral("AZaz09éüßçñøŁłőřšžğİıĀāȘ€–“”");
    for (const Face& face : faces) {
        QFont font = makeFont(face.family, 16, face.weight);
        font.setItalic(face.italic);
        // Qt silently substitutes another font when a family is not found, so the raw font's own
        // family name and style are compared with those requested.
        const QRawFont raw = QRawFont::fromFont(font);
        ASSERT_TRUE(raw.isValid()) << face.family.toStdString() << " " << face.weight;
        EXPECT_EQ(raw.familyName(), face.family);
        EXPECT_EQ(raw.style() == QFont::StyleItalic, face.italic) << face.family.toStdString() << " " << face.weight;
        QString missing;
        // Going by QChar works because each of these letters is a single UTF-16 unit. The missing
        // ones are collected so that one failure names them all.
        for (const QChar letter : letters)
            if (!raw.supportsCharacter(letter))
                missing += letter;
        EXPECT_TRUE(missing.isEmpty()) << face.family.toStdString() << " " << face.weight << " lacks "
                                       << missing.toStdString();
    }
}
