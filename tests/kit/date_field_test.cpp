/*
 * Tests a date field together with the picker dialog it opens: where the picker starts, what it
 * reports, how it is dismissed, and how both follow the display language. Most tests work on the
 * fixture's field, open its picker by a click or a key, act on the calendar or the buttons, and
 * then compare the field's date and text. The field's date moves only when the picker is
 * confirmed, when the date is cleared, or when a test sets it. The last two tests build pickers
 * directly, since they look only at the dialog under several languages.
 */
#include "kit_test_support.h"

#include "presentation/parts/date_field.h"
#include "presentation/parts/date_picker_dialog.h"
#include "presentation/parts/kit_label.h"
#include "l10n/app_localizations_de.h"
#include "l10n/app_localizations_es.h"
#include "l10n/app_localizations_it.h"

#include <QCalendarWidget>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Gives each test a shown field with no date of its own and a range from the first day of 1990 to
// tomorrow.
class DateFieldTest : public KitTest {
protected:
    void SetUp() override
    {
        field.setLabel(&AppLocalizations::catFormDateOfBirth);
        // The range ends a day after today, so today lies inside it and a start on the last day
        // can be told from a start on today.
        field.setRange(QDate(1990, 1, 1), today.addDays(1));
        field.show();
    }

    // Clicks the field as a user would and returns the picker it now holds. That pointer can be
    // null when nothing opened, so callers assert it before use.
    DatePickerDialog* open()
    {
        QTest::mouseClick(field.lineEdit(), Qt::LeftButton);
        return field.picker();
    }

    // Read once per test, so the range and the expected dates agree even if midnight passes during
    // the run.
    const QDate today = QDate::currentDate();
    DateField field;
};

} // namespace

TEST_F(DateFieldTest, ThePickerStartsOnTheShownDateMovedIntoTheRange)
{
    // Shown is what the field holds and start is where the picker must open. A date three years
    // ahead lies past the end of the range and starts on tomorrow; 1 June 1985 starts on 1 January
    // 1990.
    const struct {
        const char* what;
        std::optional<QDate> shown;
        QDate start;
    } cases[] = {
        {"a date in the range", QDate(2020, 2, 29), QDate(2020, 2, 29)},
        {"no date: today", std::nullopt, today},
        {"before the first day", QDate(1985, 6, 1), QDate(1990, 1, 1)},
        {"after the last day", today.addYears(3), today.addDays(1)},
        {"the first day itself", QDate(1990, 1, 1), QDate(1990, 1, 1)},
    };
    for (const auto& c : cases) {
        field.setDate(c.shown);
        DatePickerDialog* picker = open();
        ASSERT_NE(picker, nullptr) << c.what;
        EXPECT_EQ(picker->selectedDate(), c.start) << c.what;
        EXPECT_EQ(picker->firstDate(), QDate(1990, 1, 1)) << c.what;
        EXPECT_EQ(picker->lastDate(), today.addDays(1)) << c.what;
        // Rejecting closes this picker, so that the next row's click opens a new one on the next
        // date.
        picker->reject();
        QCoreApplication::processEvents();
        // Only the picker's start is moved into the range. The field itself goes on holding 1985
        // or the far date until the user confirms another.
        EXPECT_EQ(field.date(), c.shown) << c.what << ": opening the picker changed the date";
    }
}

TEST_F(DateFieldTest, ClampingInTheDialogItself)
{
    const QDate first(1990, 1, 1);
    const QDate last(2100, 12, 31);
    EXPECT_EQ(DatePickerDialog::clamp(QDate(1900, 1, 1), first, last), first);
    EXPECT_EQ(DatePickerDialog::clamp(QDate(2200, 1, 1), first, last), last);
    // An invalid date stands for no date and becomes today, which needs no further clamping
    // between 1990 and 2100.
    EXPECT_EQ(DatePickerDialog::clamp(QDate(), first, last), today);
    // A range given the wrong way round still opens on a day that can be picked.
    DatePickerDialog reversed(QDate(2000, 1, 1), QDate(2010, 1, 1), QDate(2005, 1, 1));
    // Checks only that the start lies between the two ends the dialog reports, not how it puts a
    // reversed range in order.
    EXPECT_GE(reversed.selectedDate(), reversed.firstDate());
    EXPECT_LE(reversed.selectedDate(), reversed.lastDate());
}

TEST_F(DateFieldTest, APickedDayIsShownAndReported)
{
    QSignalSpy changes(&field, &DateField::dateChanged);
    DatePickerDialog* picker = open();
    ASSERT_NE(picker, nullptr);
    // Selecting in the calendar is only a proposal; the click on OK is what hands the day to the
    // field.
    picker->calendar()->setSelectedDate(QDate(2024, 3, 7));
    QTest::mouseClick(picker->okButton(), Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_EQ(field.date(), std::optional(QDate(2024, 3, 7)));
    EXPECT_EQ(field.shownText(), u"2024-03-07"_s);
    ASSERT_EQ(changes.count(), 1);
    // The signal carries an optional, because the same signal also reports that a date was
    // cleared.
    EXPECT_EQ(changes.at(0).at(0).value<std::optional<QDate>>(), std::optional(QDate(2024, 3, 7)));
}

TEST_F(DateFieldTest, DismissingThePickerChangesNothing)
{
    field.setDate(QDate(2020, 5, 5));
    QSignalSpy changes(&field, &DateField::dateChanged);
    const struct {
        const char* what;
        std::function<void(DatePickerDialog*)> dismiss;
    } ways[] = {
        {"Cancel", [](DatePickerDialog* picker) { QTest::mouseClick(picker->cancelButton(), Qt::LeftButton); }},
        {"Escape", [](DatePickerDialog* picker) { QTest::keyClick(picker->calendar(), Qt::Key_Escape); }},
        {"closing the window", [](DatePickerDialog* picker) { picker->close(); }},
    };
    for (const auto& way : ways) {
        DatePickerDialog* picker = open();
        ASSERT_NE(picker, nullptr) << way.what;
        // Another day is selected before each dismissal, so there is a choice to throw away.
        // Without it the unchanged date would prove nothing.
        picker->calendar()->setSelectedDate(QDate(2011, 11, 11));
        way.dismiss(picker);
        QCoreApplication::processEvents();
        EXPECT_EQ(field.date(), std::optional(QDate(2020, 5, 5))) << way.what;
        // The field must forget a dismissed picker, or the next call to open could return the old
        // one.
        EXPECT_EQ(field.picker(), nullptr) << way.what;
    }
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(DateFieldTest, ClearingIsOfferedOnlyWhereAllowed)
{
    // The spy is connected before the date is set. The count of 1 after the Delete key therefore
    // also shows that setting a date from code reports nothing.
    QSignalSpy changes(&field, &DateField::dateChanged);
    field.setDate(QDate(2020, 5, 5));
    field.lineEdit()->setFocus();
    QTest::keyClick(field.lineEdit(), Qt::Key_Delete);
    EXPECT_EQ(field.date(), std::nullopt);
    EXPECT_EQ(field.shownText(), u"Select date"_s);
    EXPECT_EQ(changes.count(), 1);

    field.setClearable(false);
    field.setDate(QDate(2020, 5, 5));
    // With clearing switched off the same key must leave the date alone, and the count at the end
    // stays at the 1 from the first half.
    QTest::keyClick(field.lineEdit(), Qt::Key_Delete);
    EXPECT_EQ(field.date(), std::optional(QDate(2020, 5, 5)));
    // Compares two truths for each action in the line edit: it is visible exactly when its tooltip
    // is the one for selecting a date. Any other action, such as one for clearing, has to be
    // hidden.
    for (QAction* action : field.lineEdit()->actions())
        EXPECT_TRUE(action->isVisible() == (action->toolTip() == AppLocalizationsEn().commonSelectDate()))
            << "only the calendar glyph shows";
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(DateFieldTest, TheKeyboardOpensThePicker)
{
    field.lineEdit()->setFocus();
    QTest::keyClick(field.lineEdit(), Qt::Key_Return);
    ASSERT_NE(field.picker(), nullptr);
    // The first picker is closed and events are run, so that the check after F4 sees a picker
    // opened by that key.
    field.picker()->reject();
    QCoreApplication::processEvents();
    QTest::keyClick(field.lineEdit(), Qt::Key_F4);
    EXPECT_NE(field.picker(), nullptr);
}

TEST_F(DateFieldTest, TextsFollowTheLanguageAndTheDateStays)
{
    // With no date the field shows a catalog text, which has to change with the language. The
    // picker is opened before the switch, so an open dialog is covered as well.
    field.setDate(std::nullopt);
    DatePickerDialog* picker = open();
    ASSERT_NE(picker, nullptr);
    switchToFrench(&field);
    const AppLocalizationsFr french;
    EXPECT_EQ(field.label(), french.catFormDateOfBirth());
    EXPECT_EQ(field.shownText(), french.commonSelectDate());
    EXPECT_EQ(picker->cancelButton()->text(), french.commonCancel());
    EXPECT_EQ(picker->windowTitle(), french.commonSelectDate());
    EXPECT_EQ(picker->calendar()->locale().language(), QLocale::French);
    EXPECT_EQ(field.date(), std::nullopt);
}

TEST_F(DateFieldTest, ShowsYearMonthAndDayJoinedByHyphens)
{
    // Month and day are padded to two digits but the year is not, so 5 June 987 reads 987-06-05.
    const struct {
        QDate date;
        const char* text;
    } cases[] = {
        {QDate(2024, 3, 7), "2024-03-07"},
        {QDate(2000, 1, 1), "2000-01-01"},
        {QDate(2099, 12, 31), "2099-12-31"},
        {QDate(987, 6, 5), "987-06-05"},
    };
    for (const auto& c : cases) {
        field.setDate(c.date);
        EXPECT_EQ(field.shownText(), QString::fromLatin1(c.text));
    }
}

TEST_F(DateFieldTest, ThePickerWeekStartsOnTheDisplayLanguagesFirstDay)
{
    // The English row asks the locale for its first day instead of naming one, so it expects
    // whatever Qt gives for plain English.
    const struct {
        std::shared_ptr<const AppLocalizations> catalog;
        Qt::DayOfWeek first;
    } cases[] = {
        {std::make_shared<AppLocalizationsDe>(), Qt::Monday}, {std::make_shared<AppLocalizationsEs>(), Qt::Monday},
        {std::make_shared<AppLocalizationsFr>(), Qt::Monday}, {std::make_shared<AppLocalizationsIt>(), Qt::Monday},
        {std::make_shared<AppLocalizationsEn>(), QLocale(u"en"_qs).firstDayOfWeek()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.catalog->localeName().toStdString());
        // The language is set before the picker is built, so the week start is the one chosen at
        // construction.
        AppLocalizations::setCurrent(c.catalog);
        DatePickerDialog picker(QDate(2025, 3, 7), QDate(1990, 1, 1), QDate(2100, 1, 1));
        EXPECT_EQ(picker.calendar()->firstDayOfWeek(), c.first);
    }
}

TEST_F(DateFieldTest, ThePickerKeepsItsWidthAndItsButtonsInPlaceWhateverTheDate)
{
    const QList<std::shared_ptr<AppLocalizations>> languages = {
        std::make_shared<AppLocalizationsDe>(), std::make_shared<AppLocalizationsEn>(),
        std::make_shared<AppLocalizationsEs>(), std::make_shared<AppLocalizationsFr>(),
        std::make_shared<AppLocalizationsIt>()};
    // Short and long month and weekday names, one- and two-digit days, the ends of the range.
    QList<QDate> days = {QDate(2026, 5, 3), QDate(1990, 1, 1), QDate(2100, 12, 31), QDate(2024, 2, 29)};
    // Adds 24 days to the four above: the 1st of each month in 2025 and the 28th of each month in
    // 2026, so every month name meets both a short and a long day number.
    for (int month = 1; month <= 12; ++month)
        days << QDate(2025, month, 1) << QDate(2026, month, 28);
    for (const auto& language : languages) {
        SCOPED_TRACE(language->localeName().toStdString());
        AppLocalizations::setCurrent(language);
        DatePickerDialog picker(days.first(), QDate(1990, 1, 1), QDate(2100, 12, 31));
        picker.show();
        QCoreApplication::processEvents();
        // Measured once per language after the first layout. Every later day is compared with
        // these values, so a shift cannot creep in step by step.
        const int width = picker.width();
        const QPoint ok = picker.okButton()->mapTo(&picker, QPoint(0, 0));
        const QRect cells = picker.calendar()->geometry();
        for (const QDate day : days) {
            SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
            picker.setSelectedDate(day);
            QCoreApplication::processEvents();
            // Carries out a pending layout at once, so that a longer headline would move the
            // widgets before they are measured.
            picker.layout()->activate();
            EXPECT_EQ(picker.width(), width);
            EXPECT_EQ(picker.okButton()->mapTo(&picker, QPoint(0, 0)), ok);
            EXPECT_EQ(picker.calendar()->geometry(), cells);
            const QString headline = QLocale(language->localeName()).toString(day, QLocale::LongFormat);
            KitLabel* shown = nullptr;
            // Finds the headline by its exact text, the long date format of the language. If no
            // label matches, the pointer stays null and the assertion below stops the test before
            // it is used.
            for (KitLabel* label : picker.findChildren<KitLabel*>())
                if (label->text() == headline)
                    shown = label;
            ASSERT_TRUE(shown) << "the headline names the day";
            EXPECT_LE(shown->fontMetrics().horizontalAdvance(headline), shown->contentsRect().width())
                << "the whole date shows";
        }
    }
}
