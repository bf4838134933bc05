#pragma once

#include "domain/models/weight_entry.h"

#include <QDialog>

#include <optional>

class DateField;
class QPushButton;
class TextField;

// Asks for one weight entry: a date and a weight in kilograms. Save closes the dialog with
// the entry when the weight reads as a number above zero; a weight that does not read
// keeps the dialog open with a message at the field.
class KittenWeightDialog : public QDialog {
    Q_OBJECT
public:
    explicit KittenWeightDialog(QWidget* parent = nullptr);

    std::optional<WeightEntry> entry() const { return _entry; }
    DateField* dateField() const { return _date; }
    TextField* weightField() const { return _weight; }
    QPushButton* saveButton() const { return _save; }
    QPushButton* cancelButton() const { return _cancel; }

private:
    void _trySave();

    QDateTime _dateValue;
    std::optional<WeightEntry> _entry;
    DateField* _date;
    TextField* _weight;
    QPushButton* _save;
    QPushButton* _cancel;
};
