/*
 * Checks that ToolkitTranslations replaces the texts Qt itself supplies, both when looked up
 * directly and on a visible button. Translations apply to the whole application, so the tests
 * depend on the object's destructor to put Qt back into English for the next one.
 */
#include "l10n/toolkit_translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// translate gives back its source text when no installed translation has an entry, so "Cancel"
// here means that Qt is in English.
QString qtCancelText()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace

TEST(ToolkitTranslations, SwitchingLanguageReplacesQtsOwnTexts)
{
    ToolkitTranslations translations;
    ASSERT_TRUE(translations.setLanguage(u"de"_s));
    EXPECT_EQ(qtCancelText(), u"Abbrechen"_s);
    ASSERT_TRUE(translations.setLanguage(u"fr"_s));
    EXPECT_EQ(qtCancelText(), u"Annuler"_s);
    // The previous language is gone, not merely shadowed.
    translations.setLanguage(u"en"_s);
    EXPECT_EQ(qtCancelText(), u"Cancel"_s);
}

TEST(ToolkitTranslations, ShownStandardButtonsFollowAtOnce)
{
    ToolkitTranslations translations;
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    ASSERT_TRUE(translations.setLanguage(u"it"_s));
    // QApplication passes a language change on to its windows as posted events, so the button
    // keeps its old label until the queue has run.
    QCoreApplication::processEvents();
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), u"Annulla"_s);
    ASSERT_TRUE(translations.setLanguage(u"es"_s));
    QCoreApplication::processEvents();
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), u"Cancelar"_s);
}

TEST(ToolkitTranslations, UnknownLanguageLeavesQtInEnglish)
{
    ToolkitTranslations translations;
    translations.setLanguage(u"de"_s);
    EXPECT_FALSE(translations.setLanguage(u"xx"_s));
    EXPECT_EQ(qtCancelText(), u"Cancel"_s);
}

TEST(ToolkitTranslations, EndingRemovesTheTranslation)
{
    {
        // The inner block ends the object's life before the check, so it is the destructor that
        // has to undo the German texts.
        ToolkitTranslations translations;
        ASSERT_TRUE(translations.setLanguage(u"de"_s));
    }
    EXPECT_EQ(qtCancelText(), u"Cancel"_s);
}
