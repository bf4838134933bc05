#pragma once

#include <QDate>
#include <QDialog>

class KitLabel;
class QCalendarWidget;
class QPushButton;

// The date picker: a month calendar in the theme's colours between a first and a last
// day that can be picked, starting on the initial day moved into that range. OK (or a
// double click, or Enter on a day) accepts the selected day; Cancel, Escape and closing
// the window pick nothing.
class DatePickerDialog : public QDialog {
    Q_OBJECT
public:
    DatePickerDialog(QDate initial, QDate first, QDate last, QWidget* parent = nullptr);

    QDate selectedDate() const;
    void setSelectedDate(QDate date);
    QDate firstDate() const;
    QDate lastDate() const;
    QCalendarWidget* calendar() const { return _calendar; }
    QPushButton* okButton() const { return _ok; }
    QPushButton* cancelButton() const { return _cancel; }

    // The date moved into [first, last]; an invalid date counts as today.
    static QDate clamp(QDate date, QDate first, QDate last);

protected:
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();
    void _applyTheme();
    void _showSelection();
    void _fitHeadline();

    KitLabel* _caption;
    KitLabel* _headline;
    QCalendarWidget* _calendar;
    QPushButton* _ok;
    QPushButton* _cancel;
    bool _applying = false;
};
