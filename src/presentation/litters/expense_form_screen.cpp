/*
 * Edits one expense in a form, either starting from defaults or filled from the first list the
 * repository delivers for the litter. Category, date and cat live in members that the pickers'
 * signals update, while amount and notes are read straight from their fields. draft() joins both
 * into a record, and _save() validates that record before writing it. Loading, pending writes and
 * closing all go through the form frame, so saving and deleting ask it first whether they may run.
 */
#include "presentation/litters/expense_form_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/utils/parse_strict_number.h"
#include "l10n/app_localizations.h"
#include "presentation/litters/parts/expense_labels.h"
#include "presentation/parts/labelled_field.h"
#include "presentation/parts/enum_items.h"
#include "presentation/parts/number_text.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/form_frame.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "repositories/expense_repository.h"

#include <QLineEdit>
#include <QHBoxLayout>
#include <QPointer>
#include <QUuid>
#include <QVBoxLayout>

using L = AppLocalizations;

ExpenseFormScreen::ExpenseFormScreen(AppContext& context, QString litterId, std::optional<QString> expenseId,
                                     QWidget* parent)
    : QWidget(parent),
      _context(context),
      _litterId(std::move(litterId)),
      _expenseId(std::move(expenseId)),
      _newId(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      _dateValue(QDateTime::currentDateTime()),
      _frame(new FormFrame(context, {.width = 0, .bottomMargin = 16}, this)),
      _category(new DropDown),
      _amount(new TextField),
      _date(new DateField),
      _cat(new CatPicker(context, &L::expenseFormCat)),
      _notes(new TextAreaField(3))
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(_frame);
    // Chosen by the id from the route, because _existing is still empty at this point even when
    // editing.
    _frame->setTitle(_expenseId ? UiText(&L::expenseFormTitleEdit) : UiText(&L::expenseFormTitleNew));
    _frame->addFormActions(_expenseId.has_value(), u"delete_outlined"_qs);

    _category->setObjectName(u"expenseCategory"_qs);
    _category->setLabel(&L::expenseFormCategory);
    _category->setItems(enumItems(&expenseCategoryLabel));
    _amount->setObjectName(u"expenseAmount"_qs);
    _amount->setLabel(&L::expenseFormAmount);
    _amount->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _date->setObjectName(u"expenseDate"_qs);
    _date->setLabel(&L::expenseFormDate);
    _date->setRange(QDate(1990, 1, 1), QDate::currentDate());
    // An expense needs a day, so the field offers no way to empty it; the handler below ignores an
    // empty value as well.
    _date->setClearable(false);
    _cat->setObjectName(u"expenseCat"_qs);
    _notes->setObjectName(u"expenseNotes"_qs);
    _notes->setLabel(&L::expenseFormNotes);

    QVBoxLayout* fields = _frame->fields();
    fields->addWidget(_category);
    fields->addWidget(_amount);
    fields->addWidget(_date);
    fields->addWidget(_cat);
    fields->addWidget(_notes);
    // Cancel and Save sit together, 24 pixels below the fields.
    fields->addSpacing(12);
    _frame->addButtons();
    _frame->buttonRow()->setSpacing(0);

    // The picker speaks in enum names. A name that matches no category leaves the current choice
    // as it is.
    connect(_category, &DropDown::picked, this, [this](const std::optional<QString>& name) {
        if (name)
            _categoryValue = enumFromName<ExpenseCategory>(*name).value_or(_categoryValue);
    });
    // A picked day carries no time, so it is stored as midnight of that day.
    connect(_date, &DateField::dateChanged, this, [this](const std::optional<QDate>& day) {
        if (day)
            _dateValue = QDateTime(*day, QTime(0, 0));
    });
    // An empty id is taken over too: it removes the link to a cat.
    connect(_cat, &CatPicker::changed, this, [this](const std::optional<QString>& id) { _catId = id; });
    connect(_frame, &FormFrame::saveRequested, this, &ExpenseFormScreen::_save);
    connect(_frame, &FormFrame::cancelRequested, this, [this] { _frame->writes().close(); });
    connect(_frame, &FormFrame::deleteRequested, this, &ExpenseFormScreen::_delete);

    ExpenseRepository* expenses = AppDataScope::of(_context).expenseRepository;
    if (_expenseId && expenses) {
        // The first list of the litter's expenses: an expense of another litter is not found.
        _load = expenses->watchForLitter(_litterId).listen(
            this,
            [this](const QList<Expense>& list) {
            // Fills the form only while it is still loading, so a further delivery cannot
            // overwrite what the user has typed since.
            if (!isLoading())
                return;
            _load = Subscription();  // the form does not follow later changes
            for (const Expense& expense : list) {
                if (expense.id == *_expenseId) {
                    _existing = expense;
                    _categoryValue = expense.category;
                    _dateValue = expense.date;
                    _catId = expense.catId;
                    // Amount and notes have no member behind them, so they go straight into their
                    // fields; the other values reach the pickers in _loaded().
                    _amount->setText(decimalText(expense.amount));
                    _notes->setText(expense.notes.value_or(QString()));
                    break;
                }
            }
            _loaded();
            },
            [this](std::exception_ptr) {
                // Unreadable: a message and the way back, never a form that would store a second record.
                if (!isLoading())
                    return;
                _load = Subscription();
                _frame->showLoadFailed();
            });
    } else {
        _loaded();
    }
}

ExpenseFormScreen::~ExpenseFormScreen() = default;

bool ExpenseFormScreen::isLoading() const
{
    return _frame->isLoading();
}

// Common end of both ways in, a new expense and a finished load. It copies the member values into
// the pickers, so the members must be set before it is called.
void ExpenseFormScreen::_loaded()
{
    _category->setValue(enumName(_categoryValue));
    _date->setDate(_dateValue.date());
    _cat->setSelectedCatId(_catId);
    _frame->showFields();
}

// Builds the record from the current input without changing the form. An empty or blank amount
// stays 0.0, whereas text that fails to parse gives no record at all, which _save() reports at the
// amount field.
std::optional<Expense> ExpenseFormScreen::draft() const
{
    const QString amountText = _amount->text().trimmed();
    double amount = 0.0;
    if (!amountText.isEmpty()) {
        const std::optional<double> read = parseStrictNumber(amountText);
        if (!read)
            return std::nullopt;
        amount = *read;
    }
    const QString notes = _notes->text().trimmed();
    // Read once, so a new expense gets identical creation and update times.
    const QDateTime now = QDateTime::currentDateTime();
    // An edit keeps the id and creation time of the loaded record. The date keeps its time of day
    // while the field shows the same day: with _dateValue at 14:30 on the 5th, a field on the 5th
    // gives 14:30, and a field on the 6th gives the 6th at 00:00. Blank notes are stored as none
    // rather than as an empty string.
    return Expense{.id = _existing ? _existing->id : _newId,
                   .category = _categoryValue,
                   .amount = amount,
                   .date = _date->date() && *_date->date() != _dateValue.date() ? QDateTime(*_date->date(), QTime(0, 0))
                                                                                : _dateValue,
                   .litterId = _litterId,
                   .catId = _catId,
                   .notes = notes.isEmpty() ? std::nullopt : std::optional<QString>(notes),
                   .createdAt = _existing ? _existing->createdAt : now,
                   .updatedAt = now};
}

void ExpenseFormScreen::_save()
{
    // A second request during a write is dropped. So is one during loading: _existing would still
    // be empty, and the draft would take _newId instead of the id of the expense being edited.
    if (_frame->writes().isPending() || isLoading())
        return;
    const std::optional<Expense> expense = draft();
    QList<ExpenseValidationError> errors;
    if (expense)
        errors = validateExpense(*expense);
    // Each field's message is set or cleared on every attempt, so an error corrected since the
    // last one disappears. An unreadable amount comes first because there is then no record to
    // validate.
    if (!expense)
        _amount->setError(&L::errorNumberUnreadable);
    else if (errors.contains(ExpenseValidationError::negativeAmount))
        _amount->setError(
            [](const L& l) { return expenseValidationErrorLabel(l, ExpenseValidationError::negativeAmount); });
    else
        _amount->clearError();
    if (errors.contains(ExpenseValidationError::futureDate))
        _date->setError([](const L& l) { return expenseValidationErrorLabel(l, ExpenseValidationError::futureDate); });
    else
        _date->clearError();
    ExpenseRepository* expenses = AppDataScope::of(_context).expenseRepository;
    if (!expense || !errors.isEmpty() || !expenses) {
        revealFirstFieldError(this);
        SnackBar::showMessage(window(), &L::errorFixBeforeSaving);
        return;
    }
    // The frame's writes() takes over the running write; its pending state is what isSaving()
    // reports and what blocks another save or delete.
    _frame->writes().closeAfter(expenses->upsert(*expense), &L::healthFormWriteFailed);
}

bool ExpenseFormScreen::isSaving() const
{
    return _frame->writes().isPending();
}

void ExpenseFormScreen::_delete()
{
    // Only a loaded record can be deleted; a new expense has nothing stored yet.
    if (!_existing || _frame->writes().isPending())
        return;
    // The answer may come after the screen is gone, so the callback holds a guarded pointer, which
    // turns null when the widget is destroyed.
    QPointer<ExpenseFormScreen> self = this;
    ConfirmDialog::askDelete(this, [self] {
        // The conditions are checked again because a write may have started while the question was
        // open.
        if (!self || !self->_existing || self->_frame->writes().isPending())
            return;
        if (ExpenseRepository* expenses = AppDataScope::of(self->_context).expenseRepository)
            self->_frame->writes().closeAfter(expenses->remove(self->_existing->id), &L::healthFormWriteFailed);
    });
}
