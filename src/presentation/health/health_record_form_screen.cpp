#include "presentation/health/health_record_form_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/utils/parse_strict_number.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/health/parts/form_page.h"
#include "presentation/health/parts/health_record_type_label.h"
#include "presentation/health/parts/health_record_validation_error_label.h"
#include "presentation/parts/number_text.h"
#include "presentation/health/parts/record_date_range.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/empty_to_null.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "repositories/cat_repository.h"
#include "repositories/health_record_repository.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

TextField* textField(UiText label, QVBoxLayout* column)
{
    auto* field = new TextField;
    field->setLabel(label);
    column->addWidget(field);
    return field;
}


}  // namespace

HealthRecordFormScreen::HealthRecordFormScreen(AppContext& context, QString catId, std::optional<QString> healthId,
                                               QWidget* parent)
    : QWidget(parent),
      _context(context),
      _catId(std::move(catId)),
      _healthId(std::move(healthId)),
      _newId(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      _openedAt(QDateTime::currentDateTime()),
      _date(_openedAt),
      _page(new FormPage(context, this))
{
    QVBoxLayout* column = _page->fields();
    _type = new DropDown;
    _type->setLabel(&L::healthFormType);
    QList<DropDownItem> types;
    for (const HealthRecordType type : enumMembers<HealthRecordType>())
        types.append({enumName(type), [type](const L& l) { return healthRecordTypeLabel(l, type); }});
    _type->setItems(types);
    _type->setValue(enumName(HealthRecordType::veterinaryVisit));
    column->addWidget(_type);

    _dateField = new DateField;
    _dateField->setLabel(&L::healthFormDate);
    _dateField->setClearable(false);
    _dateField->setDate(_date.date());
    connect(_dateField, &DateField::dateChanged, this, [this](const std::optional<QDate>& day) {
        if (day)
            _date = QDateTime(*day, QTime(0, 0));
    });
    column->addWidget(_dateField);

    _veterinarian = textField(&L::healthFormVeterinarian, column);
    _reason = textField(&L::healthFormReason, column);
    _diagnosis = textField(&L::healthFormDiagnosis, column);
    _treatment = textField(&L::healthFormTreatment, column);
    _medication = textField(&L::healthFormMedication, column);
    _dosage = textField(&L::healthFormDosage, column);
    _duration = textField(&L::healthFormDurationDays, column);
    _duration->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    _weight = textField(&L::healthFormWeightKg, column);
    _weight->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _notes = new TextAreaField(3);
    _notes->setLabel(&L::healthFormNotes);
    column->addWidget(_notes);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    _cancelButton = new QPushButton;
    _cancelButton->setProperty("kind", u"text"_qs);
    _saveButton = new QPushButton;
    buttons->addWidget(_cancelButton);
    buttons->addWidget(_saveButton);
    column->addLayout(buttons);
    column->addStretch(1);
    connect(_cancelButton, &QPushButton::clicked, this, &HealthRecordFormScreen::_leave);
    connect(_saveButton, &QPushButton::clicked, this, &HealthRecordFormScreen::save);

    if (_healthId) {
        _deleteAction = _page->addAction(u"delete"_qs, &L::commonDelete);
        connect(_deleteAction, &QToolButton::clicked, this, &HealthRecordFormScreen::askDelete);
    }
    _saveAction = _page->addAction(u"check"_qs, &L::commonSave);
    connect(_saveAction, &QToolButton::clicked, this, &HealthRecordFormScreen::save);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_page);
    _page->setLoading(true);
    _retranslate();
    _load();
}

HealthRecordFormScreen::~HealthRecordFormScreen() = default;

void HealthRecordFormScreen::_load()
{
    const AppDataScope& data = AppDataScope::of(_context);
    if (!data.catRepository || !data.healthRecordRepository) {
        _finishLoading();
        return;
    }
    // A failed read opens the form as if nothing was found, so it never waits for ever.
    data.catRepository->getById(_catId)
        .then(this,
              [this](const std::optional<Cat>& cat) {
                  _dateOfBirth = cat ? cat->dateOfBirth : std::nullopt;
                  if (!_healthId) {
                      _finishLoading();
                      return;
                  }
                  _records = AppDataScope::of(_context).healthRecordRepository->watchForCat(_catId).listen(
                      this,
                      [this](const QList<HealthRecord>& records) {
                          if (!_loading)
                              return;  // the form loads once
                          for (const HealthRecord& record : records)
                              if (record.id == *_healthId)
                                  _fill(record);
                          _finishLoading();
                      },
                      [this](std::exception_ptr) {
                          if (_loading)
                              _finishLoading();
                      });
              })
        .onFailed(this, [this] { _finishLoading(); });
}

void HealthRecordFormScreen::_fill(const HealthRecord& record)
{
    _loaded = record;
    _type->setValue(enumName(record.type));
    _date = record.date;
    _dateField->setDate(record.date.date());
    _veterinarian->setText(record.veterinarian.value_or(QString()));
    _reason->setText(record.reason.value_or(QString()));
    _diagnosis->setText(record.diagnosis.value_or(QString()));
    _treatment->setText(record.treatment.value_or(QString()));
    _medication->setText(record.medication.value_or(QString()));
    _dosage->setText(record.dosage.value_or(QString()));
    _duration->setText(record.durationDays ? QString::number(*record.durationDays) : QString());
    _weight->setText(record.weightKg ? decimalText(*record.weightKg) : QString());
    _notes->setText(record.notes.value_or(QString()));
}

void HealthRecordFormScreen::_finishLoading()
{
    _records.cancel();
    const RecordDateRange range = recordDateRange(_dateOfBirth);
    _dateField->setRange(range.first, range.last);
    _loading = false;
    _page->setLoading(false);
}

void HealthRecordFormScreen::save()
{
    if (_loading || _saving)
        return;
    HealthRecordRepository* repository = AppDataScope::of(_context).healthRecordRepository;
    if (!repository)
        return;

    // Numbers that do not read block the save; an empty field means absent.
    const QString durationText = _duration->text().trimmed();
    const std::optional<int> duration = durationText.isEmpty() ? std::nullopt : parseWholeNumber(durationText);
    const bool durationUnreadable = !durationText.isEmpty() && !duration;
    const QString weightText = _weight->text().trimmed();
    const std::optional<double> weight = weightText.isEmpty() ? std::nullopt : parseStrictNumber(weightText);
    const bool weightUnreadable = !weightText.isEmpty() && !weight;

    const QDateTime now = QDateTime::currentDateTime();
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
    _errors = validateHealthRecord(record, _dateOfBirth, now);
    _showDateErrors();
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
    if (!_errors.isEmpty() || durationUnreadable || weightUnreadable) {
        SnackBar::showMessage(this, &L::errorFixBeforeSaving);
        return;
    }

    _saving = true;
    repository->upsert(record)
        .then(this, [this] { _leave(); })
        .onFailed(this, [this] {
            _saving = false;
            SnackBar::showMessage(this, &L::healthFormWriteFailed);
        });
}

void HealthRecordFormScreen::askDelete()
{
    if (_loading || _saving || !_loaded)
        return;
    const QString id = _loaded->id;
    ConfirmDialog::askDelete(this, [this, id] {
        HealthRecordRepository* repository = AppDataScope::of(_context).healthRecordRepository;
        if (_saving || !repository)
            return;
        _saving = true;
        repository->remove(id)
            .then(this, [this] { _leave(); })
            .onFailed(this, [this] {
                _saving = false;
                SnackBar::showMessage(this, &L::healthFormWriteFailed);
            });
    });
}

void HealthRecordFormScreen::_showDateErrors()
{
    using E = HealthRecordValidationError;
    for (const E error : {E::futureDate, E::dateBeforeSubjectBirth}) {
        if (_errors.contains(error)) {
            _dateField->setError([error](const L& l) { return healthRecordValidationErrorLabel(l, error); });
            return;
        }
    }
    _dateField->clearError();
}

void HealthRecordFormScreen::_leave()
{
    if (_context.router)
        _context.router->pop();
}

void HealthRecordFormScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
}

void HealthRecordFormScreen::_retranslate()
{
    const L& l10n = L::of(this);
    _page->appBar()->setTitle(_healthId ? l10n.healthFormTitleEdit() : l10n.healthFormTitleNew());
    _cancelButton->setText(l10n.commonCancel());
    _saveButton->setText(l10n.commonSave());
}
