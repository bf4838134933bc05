#include "settings_test_support.h"

#include "presentation/settings/cattery_profile_screen.h"

#include <QDir>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

class SettingsRender : public SettingsTest {};

QString screensDir()
{
    const QString dir = QStringLiteral(KESTOVA_TEST_OUTPUT_DIR "/screens");
    QDir().mkpath(dir);
    return dir;
}

}  // namespace

// Setup, settings, cattery profile, about and licences as the window shows them, in light
// and dark, at desktop and phone width, in English and German.
TEST_F(SettingsRender, SetupSettingsProfileAboutAndLicences)
{
    const CatteryProfile profile{.catteryName = u"Sunrise Maine Coons"_qs, .ownerName = u"Ada Lovelace"_qs,
                                 .email = u"ada@sunrise.example"_qs, .city = u"Bath"_qs, .registryOrg = u"GCCF"_qs};
    for (const QString& language : {u"en"_qs, u"de"_qs}) {
        for (const bool dark : {false, true}) {
            for (const int width : {1280, 400}) {
                const QString suffix = u"%1_%2_%3"_qs.arg(language, dark ? u"dark"_qs : u"light"_qs,
                                                           width > 600 ? u"desktop"_qs : u"phone"_qs);
                auto save = [&](KestovaApp& app, const QString& name) {
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    QCoreApplication::processEvents();
                    QTest::qWait(10);
                    const QImage picture = app.grab().toImage();
                    EXPECT_TRUE(picture.save(screensDir() + u"/"_qs + name + u"_"_qs + suffix + u".png"_qs));
                    // The page takes the theme's background.
                    const QColor side = picture.pixelColor(picture.width() - 3, picture.height() / 2);
                    EXPECT_EQ(side.lightness() < 128, dark) << name.toStdString() << " " << suffix.toStdString();
                };
                const QHash<QString, QVariant> prefs{{u"app_locale_code"_qs, language},
                                                     {u"app_theme_mode"_qs, dark ? u"dark"_qs : u"light"_qs}};
                {
                    FakeAppContext fresh(prefs);
                    auto app = openApp(fresh, width);
                    ASSERT_NE(shownPage<CatteryProfileScreen>(*app), nullptr);
                    save(*app, u"setup"_qs);
                }
                QHash<QString, QVariant> set = prefs;
                set.insert(u"cattery_setup_prompted"_qs, true);
                set.insert(u"cattery_profile_json"_qs, QString::fromStdString(profile.toJson().dump()));
                FakeAppContext fakes(set);
                auto app = openApp(fakes, width);
                // The end of a long page too.
                auto scrollToEnd = [&] {
                    for (QScrollArea* area : app->findChildren<QScrollArea*>())
                        if (area->isVisible())
                            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
                };
                app->router().go(u"/settings"_qs);
                save(*app, u"settings"_qs);
                scrollToEnd();
                save(*app, u"settings_end"_qs);
                app->router().push(u"/settings/cattery-profile"_qs);
                save(*app, u"cattery_profile"_qs);
                scrollToEnd();
                save(*app, u"cattery_profile_end"_qs);
                app->router().pop();
                app->router().push(u"/about"_qs);
                save(*app, u"about"_qs);
                app->router().push(u"/about/licenses"_qs);
                save(*app, u"licences"_qs);
            }
        }
    }
}
