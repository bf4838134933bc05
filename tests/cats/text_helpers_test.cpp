/*
 * Checks the small text functions behind the cat screens against tables of input and expected
 * text: the name shown for a cat, the form of a date, and the trimming of typed text. They treat
 * blanks differently, which is easy to break: the display name keeps them, while emptyToNull
 * removes them.
 */
#include "l10n/app_localizations_fr.h"
#include "l10n/app_localizations_en.h"
#include "presentation/parts/cat_display_name.h"
#include "presentation/parts/empty_to_null.h"
#include "presentation/parts/format_date.h"

#include <gtest/gtest.h>

TEST(CatDisplayName, CallNameWhenNotEmptyElseRegisteredName)
{
    struct Case {
        std::optional<QString> callName;
        QString expected;
    };
    const Case cases[] = {
        {u"Mimi"_qs, u"Mimi"_qs},
        {std::nullopt, u"Aria of Kestova"_qs},
        {u""_qs, u"Aria of Kestova"_qs},
        {u"  "_qs, u"  "_qs},              // blanks are a name and stay as they are
        {u" Mimi "_qs, u" Mimi "_qs},
    };
    for (const Case& c : cases) {
        const Cat cat{.id = u"c1"_qs, .registeredName = u"Aria of Kestova"_qs, .callName = c.callName};
        EXPECT_EQ(catDisplayName(cat), c.expected);
        // With a cat present, the overload for an optional cat must agree with the plain one; the
        // catalog matters only when there is none.
        EXPECT_EQ(catDisplayName(std::optional<Cat>(cat), AppLocalizationsEn()), c.expected);
    }
}

TEST(CatDisplayName, NoCatGivesTheSelectCatTextOfTheCatalog)
{
    EXPECT_EQ(catDisplayName(std::nullopt, AppLocalizationsEn()), u"Select cat"_qs);
    EXPECT_EQ(catDisplayName(std::nullopt, AppLocalizationsFr()), AppLocalizationsFr().catFormSelectCat());
    // Makes sure the French text differs from the English, as otherwise the line above could not
    // show that the given catalog is used.
    EXPECT_NE(AppLocalizationsFr().catFormSelectCat(), u"Select cat"_qs);
}

TEST(FormatDate, YearMonthDayWithTwoDigitMonthAndDay)
{
    struct Case {
        QDateTime dateTime;
        QString expected;
    };
    // The case one second before midnight would turn into the year 2100 if the time were rounded
    // instead of dropped.
    const Case cases[] = {
        {QDateTime(QDate(2024, 3, 7), QTime(0, 0)), u"2024-03-07"_qs},
        {QDateTime(QDate(2000, 1, 1), QTime(0, 0)), u"2000-01-01"_qs},
        {QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)), u"2099-12-31"_qs},  // time ignored
        {QDateTime(QDate(1990, 10, 10), QTime(12, 0)), u"1990-10-10"_qs},
        {QDateTime(QDate(999, 5, 2), QTime(0, 0)), u"999-05-02"_qs},          // no padded year
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatDate(c.dateTime), c.expected) << c.expected.toStdString();
}

TEST(EmptyToNull, TrimsAndTurnsNothingIntoAbsent)
{
    struct Case {
        QString text;
        std::optional<QString> expected;
    };
    // Text of blanks, tabs or line breaks alone becomes absent and not an empty string. Only the
    // ends are trimmed, so the blank inside "two words" stays.
    const Case cases[] = {
        {u""_qs, std::nullopt},
        {u"   "_qs, std::nullopt},
        {u" \t\n "_qs, std::nullopt},
        {u" Mimi "_qs, u"Mimi"_qs},
        {u"Mimi"_qs, u"Mimi"_qs},
        {u"  two words "_qs, u"two words"_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(emptyToNull(c.text), c.expected) << c.text.toStdString();
}
