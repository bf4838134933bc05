#pragma once

#include "domain/models/expense.h"
#include "domain/validation/validate_expense.h"
#include "repositories/subscription.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class CatPicker;
class DateField;
class DropDown;
class FormFrame;
class TextAreaField;
class TextField;
struct AppContext;

// Records or edits one expense of the litter named by the route: category, amount, date,
// an optional related cat and notes. An amount that does not read as a number keeps the
// form open with a message at the field; an empty amount is an expense of 0.
class ExpenseFormScreen : public QWidget {
    Q_OBJECT
public:
    ExpenseFormScreen(AppContext& context, QString litterId, std::optional<QString> expenseId = std::nullopt,
                      QWidget* parent = nullptr);
    ~ExpenseFormScreen() override;

    bool isLoading() const;
    bool isSaving() const;
    const std::optional<Expense>& existing() const { return _existing; }
    // The record a save would write now; none while the amount does not read.
    std::optional<Expense> draft() const;

    FormFrame* frame() const { return _frame; }
    DropDown* categoryPicker() const { return _category; }
    TextField* amountField() const { return _amount; }
    DateField* dateField() const { return _date; }
    CatPicker* catPicker() const { return _cat; }
    TextAreaField* notesField() const { return _notes; }

private:
    void _loaded();
    void _save();
    void _delete();

    AppContext& _context;
    const QString _litterId;
    const std::optional<QString> _expenseId;
    const QString _newId;
    std::optional<Expense> _existing;
    ExpenseCategory _categoryValue = ExpenseCategory::veterinary;
    QDateTime _dateValue;
    std::optional<QString> _catId;

    FormFrame* _frame;
    DropDown* _category;
    TextField* _amount;
    DateField* _date;
    CatPicker* _cat;
    TextAreaField* _notes;
    Subscription _load;
};
