#pragma once

#include "domain/models/health_record.h"
#include "domain/validation/validate_health_record.h"
#include "presentation/health/parts/cat_record_form.h"

#include <QDateTime>

#include <optional>

class DateField;
class DropDown;
class TextAreaField;
class TextField;
struct AppContext;

// Creates or edits one health record of one cat ("/cats/:catId/health/new" and
// "/cats/:catId/health/:healthId/edit"). The record is looked for among the cat's records;
// one that is not found opens empty and is saved as a new record.
class HealthRecordFormScreen : public CatRecordForm {
    Q_OBJECT
public:
    HealthRecordFormScreen(AppContext& context, QString catId, std::optional<QString> healthId,
                           QWidget* parent = nullptr);
    ~HealthRecordFormScreen() override;

    const QList<HealthRecordValidationError>& errors() const { return _errors; }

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

    void save() override;

protected:
    bool hasRepository() const override;
    Subscription watchRecords() override;
    QFuture<void> removeRecord(const QString& id) override;

private:
    void _fill(const HealthRecord& record);
    void _showDateErrors();

    const QDateTime _openedAt;
    std::optional<HealthRecord> _loaded;
    QDateTime _date;
    QList<HealthRecordValidationError> _errors;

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
};
