#pragma once

#include "domain/models/breeding_record.h"
#include "domain/validation/validate_breeding_record.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

#include <optional>

class AppBar;
class CatPicker;
class DateField;
class DropDown;
class FormFrame;
class KitLabel;
class PairingSafetyNotices;
class QCheckBox;
class QPushButton;
class QToolButton;
class TextAreaField;
class TextField;
struct AppContext;

// Creates and edits one breeding record: the mating, the pregnancy and the kittening.
// A new record's id is chosen when the form opens; a save while a write is pending is
// ignored. From an edited record with a kittening date, "Create litter" opens the litter
// form for the stored record; while the form has unsaved changes it asks first whether to
// save them and continue, or stay, and writes nothing without a yes.
class BreedingRecordFormScreen : public QWidget {
    Q_OBJECT
public:
    BreedingRecordFormScreen(AppContext& context, std::optional<QString> breedingRecordId, QWidget* parent = nullptr);
    ~BreedingRecordFormScreen() override;

    bool isLoading() const { return _loading; }
    const std::optional<BreedingRecord>& loadedRecord() const { return _loaded; }
    const QList<BreedingRecordValidationError>& errors() const { return _errors; }
    bool isWritePending() const;
    // The record the fields describe now; none without a sire or a dam.
    std::optional<BreedingRecord> draft(const QDateTime& now = QDateTime::currentDateTime()) const;

    void save();
    void remove();
    void createLitter();
    // Whether the fields differ from the stored record (always, for a record not stored).
    bool hasUnsavedChanges() const;

    AppBar* appBar() const;
    QToolButton* deleteAction() const;
    QToolButton* saveAction() const;
    CatPicker* sirePicker() const { return _sire; }
    CatPicker* damPicker() const { return _dam; }
    PairingSafetyNotices* pairingNotices() const { return _notices; }
    KitLabel* sireIsDamMessage() const { return _sireIsDam; }
    DateField* matingDateField() const { return _matingDate; }
    DropDown* matingMethodField() const { return _matingMethod; }
    TextAreaField* progesteroneNotesField() const { return _progesteroneNotes; }
    QCheckBox* pregnancySwitch() const { return _confirmed; }
    DateField* confirmedDateField() const { return _confirmedDate; }
    DropDown* confirmationMethodField() const { return _confirmationMethod; }
    DateField* dueDateField() const { return _dueDate; }
    DateField* kitteningDateField() const { return _kitteningDate; }
    TextField* liveBirthsField() const { return _liveBirths; }
    TextField* stillbirthsField() const { return _stillbirths; }
    TextAreaField* complicationsField() const { return _complications; }
    TextAreaField* generalNotesField() const { return _generalNotes; }
    QPushButton* createLitterButton() const { return _createLitter; }
    QPushButton* cancelButton() const;
    QPushButton* saveButton() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    enum class AfterSave { close, openLitter };

    void _buildForm();
    void _load(const QString& id);
    void _fill(const BreedingRecord& record);
    void _save(AfterSave after);
    void _showErrors();
    void _showPregnancyFields();
    void _showCreateLitter();
    void _refreshDateLimits();
    void _retranslate();

    AppContext& _context;
    const bool _editTitle;
    const QString _newId;
    bool _loading;
    std::optional<BreedingRecord> _loaded;
    QDateTime _matingDateTime;  // keeps the time of day the form opened with until a day is picked
    QList<BreedingRecordValidationError> _errors;
    bool _liveBirthsUnreadable = false;
    bool _stillbirthsUnreadable = false;

    FormFrame* _frame;
    CatPicker* _sire = nullptr;
    CatPicker* _dam = nullptr;
    PairingSafetyNotices* _notices = nullptr;
    KitLabel* _sireIsDam = nullptr;
    DateField* _matingDate = nullptr;
    DropDown* _matingMethod = nullptr;
    TextAreaField* _progesteroneNotes = nullptr;
    QCheckBox* _confirmed = nullptr;
    DateField* _confirmedDate = nullptr;
    DropDown* _confirmationMethod = nullptr;
    DateField* _dueDate = nullptr;
    DateField* _kitteningDate = nullptr;
    TextField* _liveBirths = nullptr;
    TextField* _stillbirths = nullptr;
    TextAreaField* _complications = nullptr;
    TextAreaField* _generalNotes = nullptr;
    QPushButton* _createLitter = nullptr;
};
