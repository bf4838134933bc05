#pragma once

#include "l10n/app_localizations_fr.h"
#include "support/english_light_look.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// English texts and the light theme before each test, set as the fixture is made so that
// its widget members are made with them.
class KitTest : public ::testing::Test {
protected:
    KitTest() { useEnglishLightLook(); }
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
