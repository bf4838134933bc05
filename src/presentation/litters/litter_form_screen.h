#pragma once

#include "domain/models/breed.h"
#include "domain/models/breeding_record.h"
#include "domain/models/litter.h"
#include "domain/validation/validate_litter.h"
#include "repositories/subscription.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

#include <optional>

class CatPicker;
class DateField;
class DropDown;
class FormFrame;
class KitLabel;
class TextAreaField;
struct AppContext;

// Creates or edits one litter: dam, sire, kittening date, breed, the breeding record it
// came from and notes. A new litter opened with a breeding record's id is prefilled from
// that record (parents, kittening date, and the dam's breed).
class LitterFormScreen : public QWidget {
    Q_OBJECT
public:
    LitterFormScreen(AppContext& context, std::optional<QString> litterId,
                     std::optional<QString> breedingRecordId = std::nullopt, QWidget* parent = nullptr);
    ~LitterFormScreen() override;

    bool isLoading() const;
    bool isSaving() const;
    const std::optional<Litter>& existing() const { return _existing; }
    // The record a save would write now; none while dam or sire is missing.
    std::optional<Litter> draft() const;
    QList<LitterValidationError> errors() const { return _errors; }

    FormFrame* frame() const { return _frame; }
    CatPicker* damPicker() const { return _dam; }
    CatPicker* sirePicker() const { return _sire; }
    KitLabel* sireError() const { return _sireError; }
    DateField* kitteningDateField() const { return _date; }
    DropDown* breedPicker() const { return _breed; }
    DropDown* breedingRecordPicker() const { return _breedingRecord; }
    TextAreaField* notesField() const { return _notes; }

private:
    void _load();
    void _loaded();
    void _onDamPicked(const std::optional<QString>& catId);
    void _save();
    void _delete();
    void _showErrors();
    void _showBreeds();
    void _showBreedingRecords();

    AppContext& _context;
    const std::optional<QString> _litterId;
    const std::optional<QString> _breedingRecordId;
    const QString _newId;
    std::optional<Litter> _existing;
    std::optional<QString> _damId;
    std::optional<QString> _sireId;
    std::optional<QString> _linkedRecordId;
    QDateTime _kitteningDate;
    std::optional<QString> _breedId;
    QList<LitterValidationError> _errors;
    QList<Breed> _breeds;
    QList<BreedingRecord> _records;

    FormFrame* _frame;
    CatPicker* _dam;
    CatPicker* _sire;
    KitLabel* _sireError;
    DateField* _date;
    DropDown* _breed;
    DropDown* _breedingRecord;
    TextAreaField* _notes;
    Subscription _breedList;
    Subscription _recordList;
};
