#pragma once

#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_fr.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// English texts and the light theme before each test.
class KitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAppFonts();
        applyAppTheme(AppTheme::light());
        AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
    }
    void TearDown() override { AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>()); }

    // What the application does on a language switch: a new catalog, then a language
    // change sent to the widgets (a widget passes it on to its children).
    static void switchToFrench(QWidget* top)
    {
        AppLocalizations::setCurrent(std::make_shared<AppLocalizationsFr>());
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(top, &change);
    }
};
