/*
 * Renders the settings, legal and guide pages in each mix of two languages, two themes and two
 * widths, eight rounds per test. Each round builds its own fakes and app from preferences, moves
 * the router from page to page and hands each stop to checkPage, which looks for layout findings,
 * a widened window and a wrong background. The same call can also write a picture, named after the
 * page and the round.
 */
#include "settings_test_support.h"

#include "presentation/parts/confirm_dialog.h"
#include "presentation/settings/cattery_profile_screen.h"
#include "presentation/settings/data_screen.h"
#include "presentation/common/app_bar.h"
#include "services/backup/backup_preview.h"
#include "support/screen_checks.h"
#include "support/text_recording.h"

#include <QAbstractButton>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QLabel>

namespace {

class SettingsRender : public SettingsTest {};

// What a user meets on the window's page: the theme's background, nothing past the
// window, no text cut without "…", every control within reach.
void checkPage(QWidget& window, const QString& name, const QString& look, bool dark, int width)
{
    SCOPED_TRACE((name + u" "_qs + look).toStdString());
    // Pages already left may still be waiting for deleteLater as children of the window; removing
    // them first keeps them out of the findings.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pageFindings(window), QStringList());
    // A top-level window grows when the minimum size of its content exceeds it, so a page too wide
    // for 400 pixels shows up here.
    EXPECT_EQ(window.width(), width) << "the page widened its window";
    const QImage picture = window.grab().toImage();
    // A point close to the right edge at half height, where the background is expected rather than
    // content. It is computed from the picture's own size, which differs from the window's on a
    // scaled display.
    const QColor side = picture.pixelColor(picture.width() - 3, picture.height() / 2);
    // Lightness runs from 0 to 255, so the middle separates the themes: a dark round needs a value
    // below 128, a light one 128 or more.
    EXPECT_EQ(side.lightness() < 128, dark);
    writePictureIfAsked(window, name + u"_"_qs + look);
}

}  // namespace

// Setup, settings, cattery profile, about and licences as the window shows them, in light
// and dark, at desktop and phone width, in English and German; the end of a long page too.
TEST_F(SettingsRender, SetupSettingsProfileAboutAndLicences)
{
    const CatteryProfile profile{.catteryName = u"Sunrise Maine Coons"_qs, .ownerName = u"Ada Lovelace"_qs,
                                 .email = u"ada@sunrise.example"_qs, .city = u"Bath"_qs, .registryOrg = u"GCCF"_qs};
    for (const QString& language : {u"en"_qs, u"de"_qs}) {
        for (const bool dark : {false, true}) {
            for (const int width : {1280, 400}) {
                // English, dark and 400 pixels give "en_dark_phone", so the settings page of that
                // round is named "settings_en_dark_phone".
                const QString suffix = u"%1_%2_%3"_qs.arg(language, dark ? u"dark"_qs : u"light"_qs,
                                                           width > 600 ? u"desktop"_qs : u"phone"_qs);
                auto save = [&](KestovaApp& app, const QString& name) { checkPage(app, name, suffix, dark, width); };
                // Without the prompted flag the app opens on the setup, which the first block
                // needs. The second app adds the flag and a stored profile.
                const QHash<QString, QVariant> prefs{{u"app_locale_code"_qs, language},
                                                     {u"app_theme_mode"_qs, dark ? u"dark"_qs : u"light"_qs}};
                {
                    FakeAppContext fresh(prefs);
                    auto app = openApp(fresh, width);
                    CatteryProfileScreen* setup = shownPage<CatteryProfileScreen>(*app);
                    ASSERT_NE(setup, nullptr);
                    save(*app, u"setup"_qs);
                    // The welcome title shows whole or ends in "…"; the welcome text wraps.
                    const AppLocalizations& l10n = *AppLocalizations::current();
                    // The expected texts below come from the current catalog, so the round stops
                    // here if that catalog is in another language.
                    ASSERT_TRUE(l10n.localeName().startsWith(language));
                    EXPECT_EQ(setup->appBar()->title(), l10n.setupWelcomeTitle());
                    // title() above returns the full string even when the bar has no room for it;
                    // this looks at what is really painted.
                    EXPECT_TRUE(fitsOrEndsInEllipsis(renderTexts(*app), l10n.setupWelcomeTitle())) << suffix.toStdString();
                    auto* intro = app->findChild<QLabel*>(u"catteryProfileIntro"_qs);
                    ASSERT_NE(intro, nullptr);
                    const ::testing::AssertionResult wraps = wrapsOrEndsInEllipsis(renderTexts(*intro), l10n.setupWelcomeBody());
                    EXPECT_TRUE(wraps) << suffix.toStdString();
                    // A pass alone is not enough here: the message must also say that the welcome
                    // text was drawn whole.
                    EXPECT_EQ(std::string(wraps.message()), "whole") << suffix.toStdString();
                }
                QHash<QString, QVariant> set = prefs;
                set.insert(u"cattery_setup_prompted"_qs, true);
                // The profile is stored as JSON text, the form in which the app reads it from the
                // preferences.
                set.insert(u"cattery_profile_json"_qs, QString::fromStdString(profile.toJson().dump()));
                FakeAppContext fakes(set);
                auto app = openApp(fakes, width);
                // The end of a long page too.
                auto scrollToEnd = [&] {
                    // Looked up on each call because the page changes between calls; scroll areas
                    // that are not visible stay where they are.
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
                // Back to the settings first, so that the about page lies over them and the
                // licences over the about page.
                app->router().pop();
                app->router().push(u"/about"_qs);
                save(*app, u"about"_qs);
                app->router().push(u"/about/licenses"_qs);
                save(*app, u"licences"_qs);
            }
        }
    }
}

// Data management with its delete question and restore preview, the legal list, a legal
// document and the guides (one topic open).
TEST_F(SettingsRender, DataLegalAndGuides)
{
    for (const QString& language : {u"en"_qs, u"de"_qs}) {
        for (const bool dark : {false, true}) {
            for (const int width : {1280, 400}) {
                const QString suffix = u"%1_%2_%3"_qs.arg(language, dark ? u"dark"_qs : u"light"_qs,
                                                           width > 600 ? u"desktop"_qs : u"phone"_qs);
                FakeAppContext fakes({{u"app_locale_code"_qs, language},
                                      {u"app_theme_mode"_qs, dark ? u"dark"_qs : u"light"_qs},
                                      {u"cattery_setup_prompted"_qs, true}});
                auto app = openApp(fakes, width);
                auto save = [&](const QString& name) { checkPage(*app, name, suffix, dark, width); };
                app->router().go(u"/settings"_qs);
                app->router().push(u"/settings/data"_qs);
                save(u"data"_qs);
                // The dialogs are windows of their own, so the desktop rounds alone check them,
                // four of the eight.
                if (width > 600) {
                    // The delete question and the restore preview, as their dialogs show them.
                    ConfirmDialog remove(&AppLocalizations::dataDeleteAllConfirmTitle,
                                         &AppLocalizations::dataDeleteAllConfirmBody,
                                         &AppLocalizations::dataDeleteAllConfirmButton);
                    remove.setConfirmLook(ConfirmDialog::ConfirmLook::filledError);
                    // show() returns at once, whereas exec() would wait for an answer. The dialog
                    // goes away at the end of the block.
                    remove.show();
                    EXPECT_EQ(pageFindings(remove), QStringList());
                    writePictureIfAsked(remove, u"data_delete_question_"_qs + suffix);
                    // Fixed values keep the preview rows the same in each run.
                    const BackupPreview preview{QDateTime(QDate(2025, 3, 7), QTime(14, 5)), u"1.0.0"_qs, 42, 1536};
                    ConfirmDialog restore(&AppLocalizations::dataRestorePreviewTitle,
                                          &AppLocalizations::dataRestorePreviewWarning,
                                          &AppLocalizations::dataRestoreConfirm);
                    restore.setConfirmLook(ConfirmDialog::ConfirmLook::filledError);
                    // The rows are added before the dialog is shown, so the findings and the
                    // picture cover them too.
                    for (const auto& [label, value] : DataScreen::previewRows(preview))
                        restore.addDetailRow(label, value);
                    restore.show();
                    EXPECT_EQ(pageFindings(restore), QStringList());
                    // Every row of the preview shows its value.
                    const QList<DrawnText> drawn = renderTexts(restore);
                    for (const auto& [label, value] : DataScreen::previewRows(preview))
                        EXPECT_TRUE(wrapsOrEndsInEllipsis(drawn, value)) << value.toStdString();
                    writePictureIfAsked(restore, u"data_restore_preview_"_qs + suffix);
                }
                // go leaves the settings and data pages behind, so the document pushed next lies
                // over the legal list.
                app->router().go(u"/legal-documents"_qs);
                save(u"legal_list"_qs);
                app->router().push(u"/legal/privacyPolicy"_qs);
                save(u"legal_privacy"_qs);
                app->router().go(u"/settings"_qs);
                app->router().push(u"/education"_qs);
                // Lets the guides page come up before its first topic is looked for. The click has
                // to precede the save, as the check is meant to cover an open topic.
                QCoreApplication::processEvents();
                if (auto* guides = app->findChild<QAbstractButton*>(u"educationTopic0"_qs))
                    guides->click();
                save(u"education"_qs);
            }
        }
    }
}
