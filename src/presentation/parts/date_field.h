#pragma once

#include "presentation/parts/date_picker_dialog.h"
#include "presentation/parts/labelled_field.h"

#include <QDate>
#include <QPointer>

#include <optional>

class QAction;
class QLineEdit;

// A labelled, read-only date field with a calendar glyph, a clear button (while a date
// is set and clearing is allowed) and the error line. It shows the date as year, month
// and day joined by hyphens, or the placeholder ("Select date") without one. A click,
// Enter, Space or F4 opens the date picker between the first and the last allowed day,
// starting on the shown date, or on today without one, moved into that range.
// dateChanged() is emitted when the user picks a day or clears the date, never when the
// date is set in code.
class DateField : public LabelledField {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent = nullptr);

    std::optional<QDate> date() const { return _date; }
    void setDate(const std::optional<QDate>& date);
    void setRange(QDate first, QDate last);
    QDate firstDate() const { return _first; }
    QDate lastDate() const { return _last; }
    void setPlaceholder(const UiText& placeholder);
    void setClearable(bool clearable);
    // With a date the clear button takes the calendar glyph's place: the glyph shows only
    // while there is no date.
    void setClearReplacesCalendar(bool replaces);
    bool calendarShown() const;
    bool clearShown() const;

    // What a click does; the picker is open until the user closes it.
    void openPicker();
    DatePickerDialog* picker() const { return _picker; }

    // The text shown in the field.
    QString shownText() const;
    QLineEdit* lineEdit() const { return _edit; }

signals:
    void dateChanged(const std::optional<QDate>& date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslate() override;
    void changeEvent(QEvent* event) override;

private:
    void _show();
    void _applyTheme();
    void _clear();

    QLineEdit* _edit;
    QAction* _clearAction;
    QAction* _calendarAction;
    std::optional<QDate> _date;
    QDate _first{1990, 1, 1};
    QDate _last{2100, 12, 31};
    UiText _placeholder;
    bool _clearable = true;
    bool _clearReplacesCalendar = false;
    QPointer<DatePickerDialog> _picker;
};
