#pragma once

#include "domain/models/payment.h"

#include <QDateTime>
#include <QDialog>

#include <functional>
#include <optional>

class DateField;
class DropDown;
class KitLabel;
class QPushButton;
class TextField;

// Records one payment of a buyer: amount, category and date. The amount must read as a
// number above zero (the strict reader: "12,50" does not read); the message stays until
// a save succeeds. The date starts at the moment the dialog opens; a picked day is taken
// at midnight.
class AddPaymentDialog : public QDialog {
    Q_OBJECT
public:
    AddPaymentDialog(QString buyerId, QWidget* parent = nullptr);

    // The payment of the last accepted save; none before.
    const std::optional<Payment>& payment() const { return _payment; }

    TextField* amountField() const { return _amount; }
    DropDown* categoryField() const { return _category; }
    DateField* dateField() const { return _dateField; }
    QPushButton* saveButton() const { return _save; }
    QPushButton* cancelButton() const { return _cancel; }

    // Opens the dialog over `parent` (window-modal) and calls `onPayment` with the new
    // payment when the user saves, unless `parent` is gone by then.
    static AddPaymentDialog* ask(QWidget* parent, const QString& buyerId,
                                 std::function<void(const Payment&)> onPayment);

protected:
    void changeEvent(QEvent* event) override;

private:
    void _trySave();
    void _retranslate();

    QString _buyerId;
    QDateTime _date;
    std::optional<Payment> _payment;
    KitLabel* _title;
    TextField* _amount;
    DropDown* _category;
    DateField* _dateField;
    QPushButton* _cancel;
    QPushButton* _save;
};
