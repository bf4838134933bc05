/*
 * Creates or edits one task through a form that loads, validates and writes it. The constructor
 * wires the widgets and then starts the load, which fills the fields and keeps the stored task in
 * _loaded. buildDraft() merges that task with the current field values, and save() validates the
 * draft before handing it to the repository. Saving and deleting share the frame's write tracker,
 * whose pending state blocks a second write, and which receives the message for a failed one.
 */
#include "presentation/tasks/task_form_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/theme/app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/labelled_field.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/empty_to_null.h"
#include "presentation/parts/enum_items.h"
#include "presentation/parts/form_frame.h"
#include "presentation/parts/litter_picker.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "presentation/tasks/parts/task_category_label.h"
#include "presentation/tasks/parts/task_validation_error_label.h"
#include "repositories/task_repository.h"

#include <QFuture>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

using L = AppLocalizations;

// The id for a new task is drawn once per screen rather than per save, so another attempt after a
// failed write upserts the same record instead of adding a second one.
TaskFormScreen::TaskFormScreen(AppContext& context, std::optional<QString> taskId, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _taskId(std::move(taskId)),
      _newId(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      _frame(new FormFrame(context, {.width = 0, .bottomMargin = 16}, this)),
      _title(new TextField),
      _category(new DropDown),
      _dueDate(new DateField),
      _cat(new CatPicker(context, &L::taskFormCat)),
      _litter(new LitterPicker(context)),
      _notes(new TextAreaField(3))
{
    _frame->setTitle(isEditMode() ? UiText(&L::taskFormTitleEdit) : UiText(&L::taskFormTitleNew));
    _frame->addFormActions(isEditMode(), u"delete_outlined"_qs);
    if (isEditMode())
        _frame->deleteAction()->setObjectName(u"taskFormDelete"_qs);
    _frame->saveAction()->setObjectName(u"taskFormSaveAction"_qs);
    connect(_frame, &FormFrame::deleteRequested, this, &TaskFormScreen::remove);
    connect(_frame, &FormFrame::saveRequested, this, &TaskFormScreen::save);
    connect(_frame, &FormFrame::cancelRequested, this, [this] { _frame->writes().close(); });

    _title->setObjectName(u"taskFormTitle"_qs);
    _title->setLabel(&L::taskFormTitleLabel);

    _category->setObjectName(u"taskFormCategory"_qs);
    _category->setLabel(&L::taskFormCategory);
    _category->setItems(enumItems(&taskCategoryLabel));
    _category->setValue(enumName(TaskCategory::general));
    connect(_category, &DropDown::picked, this, [this](const std::optional<QString>& id) {
        // A pick of nothing keeps the category.
        if (!id)
            _category->setValue(enumName(buildDraft().category));
    });

    _dueDate->setObjectName(u"taskFormDueDate"_qs);
    _dueDate->setLabel(&L::taskFormDueDate);
    _dueDate->setPlaceholder(&L::taskFormNoDueDate);
    _dueDate->setRange(QDate(1990, 1, 1), QDate(2100, 1, 1));
    _dueDate->setClearable(true);
    _dueDate->setClearReplacesCalendar(true);
    // A picked day becomes local midnight at its start, or the first valid time where a clock
    // change skips midnight. Clearing the field removes the due date.
    connect(_dueDate, &DateField::dateChanged, this, [this](const std::optional<QDate>& date) {
        _due = date ? std::optional<QDateTime>(date->startOfDay()) : std::nullopt;
    });

    _cat->setObjectName(u"taskFormCat"_qs);
    _litter->setObjectName(u"taskFormLitter"_qs);
    _notes->setObjectName(u"taskFormNotes"_qs);
    _notes->setLabel(&L::taskFormNotes);

    QVBoxLayout* column = _frame->fields();
    column->addWidget(_title);
    column->addWidget(_category);
    column->addWidget(_dueDate);
    column->addWidget(_cat);
    column->addWidget(_litter);
    column->addWidget(_notes);
    column->addSpacing(12);
    _frame->addButtons();
    _frame->buttonRow()->setSpacing(8);
    _frame->cancelButton()->setObjectName(u"taskFormCancel"_qs);
    _frame->saveButton()->setObjectName(u"taskFormSave"_qs);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(_frame);
    // Loading comes last because it may show and fill the fields at once, which needs every widget
    // in place.
    _load();
}

TaskFormScreen::~TaskFormScreen() = default;

bool TaskFormScreen::isSaving() const
{
    return _frame->writes().isPending();
}

QToolButton* TaskFormScreen::deleteAction() const
{
    return _frame->deleteAction();
}

QToolButton* TaskFormScreen::saveAction() const
{
    return _frame->saveAction();
}

QPushButton* TaskFormScreen::saveButton() const
{
    return _frame->saveButton();
}

QPushButton* TaskFormScreen::cancelButton() const
{
    return _frame->cancelButton();
}

// Three ways lead out of the load: with no id or no repository the fields appear immediately, a
// finished read shows them after filling, and a failed read leaves them hidden and sets
// _loadFailed, which blocks save().
void TaskFormScreen::_load()
{
    const auto ready = [this] {
        _loading = false;
        _frame->showFields();
    };
    TaskRepository* tasks = AppDataScope::of(_context).taskRepository;
    if (!_taskId || !tasks) {
        ready();
        return;
    }
    _loading = true;
    // A read that fails ends the wait with a message; the title bar keeps the way back.
    tasks->getById(*_taskId)
        .then(this,
              [this, ready](const std::optional<Task>& task) {
                  // When the read finds no task, _loaded stays empty: the fields appear unfilled
                  // and remove() has nothing to act on.
                  if (task) {
                      _loaded = task;
                      _fill(*task);
                  }
                  ready();
              })
        .onFailed(this, [this] {
            _loading = false;
            _loadFailed = true;
            _frame->showLoadFailed(&L::taskFormLoadFailed);
        });
}

void TaskFormScreen::_fill(const Task& task)
{
    _title->setText(task.title);
    _notes->setText(task.notes.value_or(QString()));
    _category->setValue(enumName(task.category));
    // _due takes the stored date and time, while the field gets only the local calendar day. A due
    // time of 23:30 UTC on 4 March appears as 5 March at UTC+1.
    _due = task.dueDate;
    _dueDate->setDate(task.dueDate ? std::optional<QDate>(task.dueDate->toLocalTime().date()) : std::nullopt);
    _cat->setSelectedCatId(task.catId);
    _litter->setSelectedLitterId(task.litterId);
}

// Builds a complete task without changing the form. Values the form does not offer, such as
// completion and creation time, come from the loaded task, because the upsert receives the whole
// record and defaults would replace them.
Task TaskFormScreen::buildDraft() const
{
    const QDateTime now = QDateTime::currentDateTime();
    Task task;
    task.id = _loaded ? _loaded->id : _newId;
    // Trimming happens before validation, so a title of spaces only is checked as an empty one.
    task.title = _title->text().trimmed();
    task.notes = emptyToNull(_notes->text());
    const std::optional<QString> category = _category->value();
    // Both an empty choice and a name that matches no category fall back to general.
    task.category = category ? enumFromName<TaskCategory>(*category).value_or(TaskCategory::general) : TaskCategory::general;
    task.dueDate = _due;
    task.isCompleted = _loaded ? _loaded->isCompleted : false;
    task.completedAt = _loaded ? _loaded->completedAt : std::nullopt;
    task.catId = _cat->selectedCatId();
    task.litterId = _litter->selectedLitterId();
    task.createdAt = _loaded ? _loaded->createdAt : now;
    // A new task gets the same instant for creation and update, as both use the one reading of the
    // clock.
    task.updatedAt = now;
    return task;
}

// Nothing is written while loading, after a failed load or during another write. A draft with
// errors stops before the repository is reached and leaves the input as it is.
void TaskFormScreen::save()
{
    // A second press while the write runs stores nothing more.
    if (_loading || _frame->writes().isPending() || _loadFailed)
        return;
    const Task draft = buildDraft();
    _errors = validateTask(draft);
    // This runs for a valid draft as well, so that an error from an earlier attempt disappears. It
    // must precede the reveal step, which looks for fields already marked.
    _showErrors();
    if (!_errors.isEmpty()) {
        revealFirstFieldError(this);
        SnackBar::showMessage(this, &L::errorFixBeforeSaving);
        return;
    }
    TaskRepository* tasks = AppDataScope::of(_context).taskRepository;
    if (!tasks)
        return;
    // A stored form stays busy: it is closing, and a late press stores nothing more.
    _frame->writes().closeAfter(tasks->upsert(draft), &L::taskFormSaveFailed);
}

// Deletes only a task that was really loaded, and only after confirmation. The id is copied for
// the callback, which may run later.
void TaskFormScreen::remove()
{
    if (!_loaded || _frame->writes().isPending())
        return;
    const QString id = _loaded->id;
    ConfirmDialog::askDelete(this, [this, id] {
        TaskRepository* tasks = AppDataScope::of(_context).taskRepository;
        // Checked again because a write may have started while the question was open.
        if (!tasks || _frame->writes().isPending())
            return;
        _frame->writes().closeAfter(tasks->remove(id), &L::taskFormDeleteFailed);
    });
}

// Brings the title field in line with _errors, setting or clearing its mark. The error is passed
// as a function of the localizations rather than as finished text, so it can be produced for
// whichever language is supplied.
void TaskFormScreen::_showErrors()
{
    if (_errors.contains(TaskValidationError::missingTitle))
        _title->setError([](const L& l) { return taskValidationErrorLabel(l, TaskValidationError::missingTitle); });
    else
        _title->clearError();
}
