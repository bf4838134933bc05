// The pedigree chart and list in both themes at desktop and phone width, as a user meets
// them: on the theme's background, within the window (the chart scrolls sideways), no text
// cut without "…", every control within reach.

#include "pedigree_test_support.h"

#include "core/routing/app_routes.h"
#include "presentation/pedigree/pedigree_screen.h"
#include "presentation/pedigree/pedigree_view_screen.h"
#include "presentation/pedigree/parts/pedigree_list_model.h"
#include "support/screen_checks.h"

#include <QImage>

namespace {

// Builds on pedigreeCat, which uses the id as the registered name, and then replaces that name.
// Null for the call name, titles or registration leaves the field as it was, which gives the
// pictures cards with and without those lines. The texts are read as UTF-8 because some names have
// accents.
Cat named(const char* id, const char* registered, const char* call, Sex sex, const char* sire, const char* dam,
          const char* titles = nullptr, const char* registration = nullptr)
{
    Cat cat = pedigreeCat(id, sire, dam, sex);
    cat.registeredName = QString::fromUtf8(registered);
    if (call)
        cat.callName = QString::fromUtf8(call);
    if (titles)
        cat.titles = QString::fromUtf8(titles);
    if (registration)
        cat.registrationNumber = QString::fromUtf8(registration);
    return cat;
}

// Five recorded generations with a line-bred grandsire and gaps in the dam's line.
QList<Cat> cattery()
{
    const Sex m = Sex::male;
    const Sex f = Sex::female;
    // "x" is the sire of both "ss" and "ds", so he stands twice in the third generation and even
    // the smallest chart shows a repeated ancestor. The list test below waits for exactly 13 rows,
    // so adding or removing a cat here means changing that number too.
    return {
        named("k", "Kestova's Moonlit Aria", "Aria", f, "s", "d", nullptr, "TICA SBT 0815"),
        named("s", "Balthazar Moonshadow of the Northern Forest", "Balto", m, "ss", "sd", "GCH", "FIFe DE 1234"),
        named("d", "Clementine du Bois", nullptr, f, "ds", "dd", "CH", nullptr),
        named("ss", "Grand Champion Maximilian von Schneeberg-Katzenstein", "Max", m, "x", "ssd", "GIC SGC", "WCF 77"),
        named("sd", "Duchess Ébène", "Ebby", f, "sds", nullptr),
        named("ds", "Oscar Silverpaw", "Ozzy", m, "x", "dsd"),
        named("dd", "Willow Starlight", nullptr, f, nullptr, nullptr),
        named("x", "Jasper Goldleaf", nullptr, m, "xs", "xd", "IC", "CFA 4455"),
        named("ssd", "Hazel Nightsong", nullptr, f, nullptr, nullptr),
        named("sds", "Felix Moonshadow", nullptr, m, nullptr, nullptr),
        named("dsd", "Iris of Kestova", nullptr, f, nullptr, nullptr),
        named("xs", "Simba the Elder", nullptr, m, nullptr, nullptr),
        named("xd", "Luna the Elder", nullptr, f, nullptr, nullptr),
    };
}

class PedigreeRender : public PedigreeScreenTest {};

}  // namespace

TEST_F(PedigreeRender, ChartAtThreeAndSixGenerationsLightAndDarkDesktopAndPhone)
{
    cats.setRecords(cattery());
    router.push(AppRoutes::catPedigree(u"k"_qs));
    // The theme is applied before the screen is built, and each combination gets a new screen, so
    // nothing carries over from the one before.
    for (const bool dark : {false, true}) {
        applyAppTheme(dark ? AppTheme::dark() : AppTheme::light());
        for (const int generations : {3, 6}) {
            for (const QSize size : {QSize(1280, 800), QSize(400, 800)}) {
                // Gives names such as "pedigree_view_3g_phone_dark"; the same name labels the
                // failures and the picture.
                const QString name = u"pedigree_view_%1g_%2_%3"_qs.arg(generations)
                                         .arg(size.width() > 600 ? u"desktop"_qs : u"phone"_qs)
                                         .arg(dark ? u"dark"_qs : u"light"_qs);
                SCOPED_TRACE(name.toStdString());
                PedigreeViewScreen screen(context, u"k"_qs);
                screen.resize(size);
                screen.show();
                screen.setGenerations(generations);
                // Checking that the chart is shown is not enough: the screen may first show the
                // tree of its starting depth, so the depth of the tree has to match too. The tree
                // is tested for null before it is read.
                ASSERT_TRUE(waitUntil([&] {
                    return screen.shownContent() == screen.chartContent() && screen.tree()
                        && screen.tree()->generations() == generations;
                }));
                // Compared with an empty list, so that a failure prints the findings themselves.
                EXPECT_EQ(pageFindings(screen), QStringList());
                const QImage picture = screen.grab().toImage();
                // Samples one pixel at the middle of the bottom edge, 4 pixels up, where the
                // background should show. Lightness runs from 0 to 255, so below 128 counts as
                // dark and must agree with the theme.
                EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() - 4).lightness() < 128, dark);
                writePictureIfAsked(screen, name);
            }
        }
    }
}

TEST_F(PedigreeRender, PedigreeListLightAndDark)
{
    cats.setRecords(cattery());
    for (const bool dark : {false, true}) {
        applyAppTheme(dark ? AppTheme::dark() : AppTheme::light());
        PedigreeScreen screen(context);
        screen.resize(400, 800);
        screen.show();
        // The rows arrive after the screen is shown; checking the page earlier would look at an
        // empty list.
        ASSERT_TRUE(waitUntil([&] { return screen.model()->rowCount() == 13; }));
        EXPECT_EQ(pageFindings(screen), QStringList());
        writePictureIfAsked(screen, u"pedigree_list_%1"_qs.arg(dark ? u"dark"_qs : u"light"_qs));
    }
}
