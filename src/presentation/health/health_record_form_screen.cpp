/*
 * Lets the user enter one health record of a cat and stores it. The constructor builds the fields
 * and then hands over to the shared form code, which loads and calls back into watchRecords() and
 * _fill() when a record is edited. save() goes the other way: it reads the fields into a new
 * HealthRecord, validates it, shows errors at the fields and writes the record if there are none.
 * What has no field of its own, such as attachments and creation time, is carried over from the
 * loaded record.
 */
#include "presentation/health/health_record_form_screen.h"

#include "core/data/app_context.h"
#include "core/utils/parse_strict_number.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/form_frame.h"
#include "presentation/health/parts/health_record_type_label.h"
#include "presentation/health/parts/health_record_validation_error_label.h"
#include "presentation/parts/labelled_field.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/empty_to_null.h"
#include "presentation/parts/enum_items.h"
#include "presentation/parts/number_text.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "repositories/health_record_repository.h"

#include <QLineEdit>
#include <QVBoxLayout>

using L = AppLocalizations;

// _date starts from _openedAt, so a new record carries the time of opening until a day is picked.
// _openedAt must stay declared before _date for this.
HealthRecordFormScreen::HealthRecordFormScreen(AppContext& context, QString catId, std::optional<QString> healthId,
                                               QWidget* parent)
    : CatRecordForm(context, std::move(catId), std::move(healthId), &L::healthFormTitleNew, &L::healthFormTitleEdit,
                    parent),
      _openedAt(QDateTime::currentDateTime()),
      _date(_openedAt)
{
    QVBoxLayout* column = page()->fields();
    _type = new DropDown;
    _type->setLabel(&L::healthFormType);
    _type->setItems(enumItems(&healthRecordTypeLabel));
    // The same type that save() falls back to when the field gives no known name.
    _type->setValue(enumName(HealthRecordType::veterinaryVisit));
    column->addWidget(_type);

    _dateField = new DateField;
    _dateField->setLabel(&L::healthFormDate);
    _dateField->setClearable(false);
    // Set before the signal is connected, so this call cannot reach the lambda and cut the opening
    // time to midnight.
    _dateField->setDate(_date.date());
    connect(_dateField, &DateField::dateChanged, this, [this](const std::optional<QDate>& day) {
        // A picked day counts from midnight: a form opened at 14:20 and switched to 1 May holds 1
        // May, 00:00. An empty day leaves the last date in place.
        if (day)
            _date = QDateTime(*day, QTime(0, 0));
    });
    column->addWidget(_dateField);

    _veterinarian = addTextField(&L::healthFormVeterinarian);
    _reason = addTextField(&L::healthFormReason);
    _diagnosis = addTextField(&L::healthFormDiagnosis);
    _treatment = addTextField(&L::healthFormTreatment);
    _medication = addTextField(&L::healthFormMedication);
    _dosage = addTextField(&L::healthFormDosage);
    _duration = addTextField(&L::healthFormDurationDays);
    // A hint for on-screen keyboards, not a check: other characters can still arrive and are dealt
    // with in save().
    _duration->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    _weight = addTextField(&L::healthFormWeightKg);
    _weight->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _notes = new TextAreaField(3);
    _notes->setLabel(&L::healthFormNotes);
    column->addWidget(_notes);

    // Has to come last: it adds the buttons after the fields and starts the load, which calls this
    // class's overrides and may use the date field at once.
    startLoading(_dateField);
}

HealthRecordFormScreen::~HealthRecordFormScreen() = default;

bool HealthRecordFormScreen::hasRepository() const
{
    return AppDataScope::of(_context).healthRecordRepository;
}

// Uses the repository unchecked; the load calls this after hasRepository() has said yes.
Subscription HealthRecordFormScreen::watchRecords()
{
    return loadFrom<HealthRecord>(AppDataScope::of(_context).healthRecordRepository->watchForCat(_catId),
                                  [this](const HealthRecord& record) { _fill(record); });
}

// Same precondition as watchRecords(): askDelete() tests hasRepository() just before.
QFuture<void> HealthRecordFormScreen::removeRecord(const QString& id)
{
    return AppDataScope::of(_context).healthRecordRepository->remove(id);
}

void HealthRecordFormScreen::_fill(const HealthRecord& record)
{
    // Kept whole, because save() takes the id, the attachments and the creation time from it.
    _loaded = record;
    _type->setValue(enumName(record.type));
    // Holds the full timestamp, while the field is given just the day.
    _date = record.date;
    _dateField->setDate(record.date.date());
    // Absent texts become empty fields, and emptyToNull() in save() turns them back into absent
    // ones.
    _veterinarian->setText(record.veterinarian.value_or(QString()));
    _reason->setText(record.reason.value_or(QString()));
    _diagnosis->setText(record.diagnosis.value_or(QString()));
    _treatment->setText(record.treatment.value_or(QString()));
    _medication->setText(record.medication.value_or(QString()));
    _dosage->setText(record.dosage.value_or(QString()));
    // Tests for presence, not for the value: 0 days shows as "0", an absent duration as an empty
    // field.
    _duration->setText(record.durationDays ? QString::number(*record.durationDays) : QString());
    _weight->setText(record.weightKg ? decimalText(*record.weightKg) : QString());
    _notes->setText(record.notes.value_or(QString()));
}

void HealthRecordFormScreen::save()
{
    // Saving during the load could store a record from fields not yet filled, and a second save
    // could overlap the first.
    if (isLoading() || isSaving())
        return;
    HealthRecordRepository* repository = AppDataScope::of(_context).healthRecordRepository;
    if (!repository)
        return;

    // Numbers that do not read block the save; an empty field means absent.
    const QString durationText = _duration->text().trimmed();
    const std::optional<int> duration = durationText.isEmpty() ? std::nullopt : parseWholeNumber(durationText);
    // Both an empty and an unreadable text leave the number absent; this flag tells them apart. An
    // empty field passes, while a text the parser rejects is reported.
    const bool durationUnreadable = !durationText.isEmpty() && !duration;
    const QString weightText = _weight->text().trimmed();
    const std::optional<double> weight = weightText.isEmpty() ? std::nullopt : parseStrictNumber(weightText);
    const bool weightUnreadable = !weightText.isEmpty() && !weight;

    const QDateTime now = QDateTime::currentDateTime();
    // An edited record keeps its id. A new one uses _newId, which stays the same while the form is
    // open, so another try after a failed write addresses the same record instead of adding a
    // second.
    HealthRecord record{
        .id = _loaded ? _loaded->id : _newId,
        .catId = _catId,
        .type = enumFromNameOr(_type->value().value_or(QString()), HealthRecordType::veterinaryVisit),
        .date = _date,
        .veterinarian = emptyToNull(_veterinarian->text()),
        .reason = emptyToNull(_reason->text()),
        .diagnosis = emptyToNull(_diagnosis->text()),
        .treatment = emptyToNull(_treatment->text()),
        .medication = emptyToNull(_medication->text()),
        .dosage = emptyToNull(_dosage->text()),
        .durationDays = duration,
        .weightKg = weight,
        .notes = emptyToNull(_notes->text()),
        .attachments = _loaded ? _loaded->attachments : QList<HealthAttachment>(),
        .createdAt = _loaded ? _loaded->createdAt : now,
        .updatedAt = now,
    };
    // One `now` serves the validation and the timestamps. An unreadable number reaches the
    // validation as absent, so it is not reported there.
    _errors = validateHealthRecord(record, _dateOfBirth, now);
    _showDateErrors();
    // Unreadable text comes first, then the validation's finding; otherwise a message from an
    // earlier try is removed.
    if (durationUnreadable)
        _duration->setError(&L::healthFormDurationUnreadable);
    else if (_errors.contains(HealthRecordValidationError::invalidDuration))
        _duration->setError([](const L& l) { return healthRecordValidationErrorLabel(l, HealthRecordValidationError::invalidDuration); });
    else
        _duration->clearError();
    if (weightUnreadable)
        _weight->setError(&L::healthFormWeightUnreadable);
    else if (_errors.contains(HealthRecordValidationError::negativeWeight))
        _weight->setError([](const L& l) { return healthRecordValidationErrorLabel(l, HealthRecordValidationError::negativeWeight); });
    else
        _weight->clearError();
    // The two flags are needed beside _errors, which knows nothing of unreadable numbers.
    if (!_errors.isEmpty() || durationUnreadable || weightUnreadable) {
        revealFirstFieldError(this);
        SnackBar::showMessage(this, &L::errorFixBeforeSaving);
        return;
    }

    write(repository->upsert(record));
}

void HealthRecordFormScreen::_showDateErrors()
{
    using E = HealthRecordValidationError;
    // The field shows one message at a time, and the earlier entry of this list wins.
    for (const E error : {E::futureDate, E::dateBeforeSubjectBirth}) {
        if (_errors.contains(error)) {
            _dateField->setError([error](const L& l) { return healthRecordValidationErrorLabel(l, error); });
            return;
        }
    }
    // Reached when neither date error applies, so a corrected date loses its old message.
    _dateField->clearError();
}

