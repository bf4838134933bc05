#pragma once

#include "domain/models/task.h"
#include "domain/validation/validate_task.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

#include <optional>

class CatPicker;
class DateField;
class DropDown;
class FormFrame;
class LitterPicker;
class QPushButton;
class QToolButton;
class TextAreaField;
class TextField;
struct AppContext;

// Creates a task ("/tasks/new") or edits one ("/tasks/:taskId/edit"): title, category,
// due date, cat, litter and notes. Saves after validation and closes; in edit mode it
// deletes after a confirmation. Completion passes through unchanged.
class TaskFormScreen : public QWidget {
    Q_OBJECT
public:
    TaskFormScreen(AppContext& context, std::optional<QString> taskId, QWidget* parent = nullptr);
    ~TaskFormScreen() override;

    bool isEditMode() const { return _taskId.has_value(); }
    bool isLoading() const { return _loading; }
    // The stored task could not be read: the form shows a message and saves nothing.
    bool loadFailed() const { return _loadFailed; }
    const std::optional<Task>& loadedTask() const { return _loaded; }
    // The record a save would store now.
    Task buildDraft() const;

    void save();
    void remove();

    TextField* titleField() const { return _title; }
    DropDown* categoryField() const { return _category; }
    DateField* dueDateField() const { return _dueDate; }
    CatPicker* catPicker() const { return _cat; }
    LitterPicker* litterPicker() const { return _litter; }
    TextAreaField* notesField() const { return _notes; }
    QToolButton* deleteAction() const;
    QToolButton* saveAction() const;
    QPushButton* saveButton() const;
    QPushButton* cancelButton() const;
    bool isSaving() const;

private:
    void _load();
    void _fill(const Task& task);
    void _showErrors();

    AppContext& _context;
    std::optional<QString> _taskId;
    // A new task's id, chosen once when the form opens.
    QString _newId;
    bool _loading = false;
    bool _loadFailed = false;
    std::optional<Task> _loaded;
    std::optional<QDateTime> _due;
    QList<TaskValidationError> _errors;

    FormFrame* _frame;
    TextField* _title;
    DropDown* _category;
    DateField* _dueDate;
    CatPicker* _cat;
    LitterPicker* _litter;
    TextAreaField* _notes;
};
