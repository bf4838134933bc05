/*
 * Declares the form for one health record, with read access to its state and its widgets. The
 * fields hold what the user types, while _loaded, _date and _errors hold what the widgets cannot:
 * the stored record, the full timestamp and the result of the last validation. save() brings both
 * together into the record it writes.
 */
#pragma once

#include "domain/models/health_record.h"
#include "domain/validation/validate_health_record.h"
#include "repositories/subscription.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

// Forward declarations are enough for the pointers here; code that calls into a returned widget
// needs that widget's own header.
class DateField;
class DropDown;
class FormPage;
class QPushButton;
class QToolButton;
class TextAreaField;
class TextField;
struct AppContext;

// Creates or edits one health record of one cat ("/cats/:catId/health/new" and
// "/cats/:catId/health/:healthId/edit"). The record is looked for among the cat's records;
// one that is not found opens empty and is saved as a new record.
class HealthRecordFormScreen : public QWidget {
    Q_OBJECT
public:
    // An empty healthId opens the form for a new record, which also decides the title.
    HealthRecordFormScreen(AppContext& context, QString catId, std::optional<QString> healthId,
                           QWidget* parent = nullptr);
    ~HealthRecordFormScreen() override;

    bool isLoading() const { return _loading; }
    bool isSaving() const { return _saving; }
    // Refers to the member itself, so the content changes with the next save() that gets as far as
    // validating.
    const QList<HealthRecordValidationError>& errors() const { return _errors; }

    FormPage* page() const { return _page; }
    DropDown* typeField() const { return _type; }
    DateField* dateField() const { return _dateField; }
    TextField* veterinarianField() const { return _veterinarian; }
    TextField* reasonField() const { return _reason; }
    TextField* diagnosisField() const { return _diagnosis; }
    TextField* treatmentField() const { return _treatment; }
    TextField* medicationField() const { return _medication; }
    TextField* dosageField() const { return _dosage; }
    TextField* durationField() const { return _duration; }
    TextField* weightField() const { return _weight; }
    TextAreaField* notesField() const { return _notes; }
    QToolButton* deleteAction() const { return _deleteAction; }
    QToolButton* saveAction() const { return _saveAction; }
    QPushButton* saveButton() const { return _saveButton; }
    QPushButton* cancelButton() const { return _cancelButton; }

    // Does nothing while the form loads or saves, or when there is no repository. Invalid input
    // keeps the form open with messages at the fields.
    void save();
    void askDelete();

protected:
    void changeEvent(QEvent* event) override;

private:
    void _load();
    void _fill(const HealthRecord& record);
    void _finishLoading();
    void _retranslate();
    void _showDateErrors();
    void _leave();

    AppContext& _context;
    const QString _catId;
    const std::optional<QString> _healthId;
    const QString _newId;  // chosen once, when the form opens
    const QDateTime _openedAt;
    // True from the start, so save() is refused until the load has ended.
    bool _loading = true;
    bool _saving = false;
    // Empty for a new record and for one that was not found; save() then uses the new id and the
    // current time as creation time.
    std::optional<HealthRecord> _loaded;
    // Passed to the validation for the rule that a record may not predate the cat's birth; empty
    // when no date is known.
    std::optional<QDateTime> _dateOfBirth;
    // The date that is saved. The date field shows its day but not its time.
    QDateTime _date;
    // Replaced at each validation; unreadable numbers are not in it.
    QList<HealthRecordValidationError> _errors;

    FormPage* _page;
    DropDown* _type;
    DateField* _dateField;
    TextField* _veterinarian;
    TextField* _reason;
    TextField* _diagnosis;
    TextField* _treatment;
    TextField* _medication;
    TextField* _dosage;
    TextField* _duration;
    TextField* _weight;
    TextAreaField* _notes;
    QToolButton* _deleteAction = nullptr;
    QToolButton* _saveAction;
    QPushButton* _saveButton;
    QPushButton* _cancelButton;
    Subscription _records;
};
