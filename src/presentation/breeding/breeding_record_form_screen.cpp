/*
 * Builds and runs the form that creates or edits one breeding record. An edited record is fetched
 * asynchronously, copied into the fields and kept in _loaded, the stored state that later edits
 * are compared with. Control then runs from the fields through draft(), which turns them into a
 * record, to validation, the field messages and the repository's upsert. A successful write
 * replaces _loaded, then closes the form or goes on to the litter form. The loading flag and the
 * frame's pending state keep saves, deletes and litter requests from overlapping.
 */
#include "presentation/breeding/breeding_record_form_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/breeding/parts/breeding_labels.h"
#include "presentation/breeding/parts/read_whole_number.h"
#include "presentation/common/app_bar.h"
#include "presentation/genetics/parts/pairing_safety_notices.h"
#include "presentation/parts/labelled_field.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/empty_to_null.h"
#include "presentation/parts/enum_items.h"
#include "presentation/parts/form_frame.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "presentation/parts/confirm_dialog.h"
#include "repositories/breeding_record_repository.h"
#include "repositories/cat_repository.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

using L = AppLocalizations;
using E = BreedingRecordValidationError;

namespace {

// These bounds apply whole only to the due date, which may lie ahead. The other date fields use
// the first one and stop at today.
const QDate kFirstDate(1990, 1, 1);
const QDate kLastDate(2100, 1, 1);

// The returned label has no parent yet; adding it to the form's column gives it one. Font and
// colour are passed as functions of the theme, not as fixed values.
KitLabel* sectionHeading(const UiText& text)
{
    auto* heading = new KitLabel(
        [](const AppTheme& t) {
            QFont font = t.textTheme().titleSmall.font;
            font.setBold(true);
            return font;
        },
        &AppTheme::accentInk);
    heading->setText(text);
    return heading;
}

// Returns a function instead of a finished string, so the wording is looked up in whichever
// localization it is called with.
UiText errorText(E error)
{
    return [error](const L& l) { return breedingRecordValidationErrorLabel(l, error); };
}

// A picked day as a date-time: local midnight.
std::optional<QDateTime> atMidnight(const std::optional<QDate>& day)
{
    if (!day)
        return std::nullopt;
    return QDateTime(*day, QTime(0, 0));
}

// Drops the time of day because the fields hold only days. draft() brings the stored time back for
// a day left unchanged.
std::optional<QDate> dayOf(const std::optional<QDateTime>& dateTime)
{
    if (!dateTime)
        return std::nullopt;
    return dateTime->date();
}

}  // namespace

// The order of steps matters: the fields must exist before _retranslate() writes to two of them,
// and before _load() fills them. _load() comes last because it can show the form at once when
// there is no repository. Whether an id was given fixes the title and the delete action for the
// form's whole life, even after a new record has been saved.
BreedingRecordFormScreen::BreedingRecordFormScreen(AppContext& context, std::optional<QString> breedingRecordId,
                                                   QWidget* parent)
    : QWidget(parent),
      _context(context),
      _editTitle(breedingRecordId.has_value()),
      _newId(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      _loading(breedingRecordId.has_value()),
      _matingDateTime(QDateTime::currentDateTime()),
      _frame(new FormFrame(context, {.width = 728, .bottomMargin = 24}, this))
{
    _frame->setTitle(_editTitle ? UiText(&L::breedingFormTitleEdit) : UiText(&L::breedingFormTitleNew));
    _frame->addFormActions(_editTitle, u"delete_outline"_qs);
    if (_editTitle)
        _frame->deleteAction()->setObjectName(u"breedingFormDelete"_qs);
    _frame->saveAction()->setObjectName(u"breedingFormSave"_qs);
    connect(_frame, &FormFrame::deleteRequested, this, &BreedingRecordFormScreen::remove);
    connect(_frame, &FormFrame::saveRequested, this, &BreedingRecordFormScreen::save);
    connect(_frame, &FormFrame::cancelRequested, this, [this] { _frame->writes().close(); });
    _buildForm();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_frame);

    _retranslate();
    if (_loading)
        _load(*breedingRecordId);
    else
        _frame->showFields();
}

BreedingRecordFormScreen::~BreedingRecordFormScreen() = default;

bool BreedingRecordFormScreen::isWritePending() const
{
    return _frame->writes().isPending();
}

AppBar* BreedingRecordFormScreen::appBar() const
{
    return _frame->appBar();
}

QToolButton* BreedingRecordFormScreen::deleteAction() const
{
    return _frame->deleteAction();
}

QToolButton* BreedingRecordFormScreen::saveAction() const
{
    return _frame->saveAction();
}

QPushButton* BreedingRecordFormScreen::cancelButton() const
{
    return _frame->cancelButton();
}

QPushButton* BreedingRecordFormScreen::saveButton() const
{
    return _frame->saveButton();
}

// Creates the fields from top to bottom, with the signals that keep dependent parts in step. Some
// handlers touch widgets made further down: the kittening date's handler uses the litter button,
// for example. Nothing here may therefore change such a field's value before those widgets exist.
void BreedingRecordFormScreen::_buildForm()
{
    QVBoxLayout* column = _frame->fields();

    column->addWidget(sectionHeading(&L::breedingFormSectionMating));
    _sire = new CatPicker(_context, &L::catFormSire, Sex::male);
    _sire->setObjectName(u"breedingFormSire"_qs);
    _dam = new CatPicker(_context, &L::catFormDam, Sex::female);
    _dam->setObjectName(u"breedingFormDam"_qs);
    column->addWidget(_sire);
    column->addWidget(_dam);
    CatRepository* cats = AppDataScope::of(_context).catRepository;
    // The notices fetch the cats themselves through this function. Without a cat repository it
    // answers with a finished future holding no cat, so the caller gets a future either way.
    _notices = new PairingSafetyNotices([cats](const QString& id) {
        return cats ? cats->getById(id) : QtFuture::makeReadyFuture(std::optional<Cat>());
    });
    // They follow every pick and every loaded pair.
    auto showPair = [this] { _notices->showPair(_sire->selectedCatId(), _dam->selectedCatId()); };
    connect(_sire, &CatPicker::changed, this, showPair);
    connect(_dam, &CatPicker::changed, this, showPair);
    column->addWidget(_notices);
    _sireIsDam = new KitLabel(
        [](const AppTheme& t) {
            QFont font = t.textTheme().bodySmall.font;
            font.setPixelSize(12);
            return font;
        },
        [](const AppTheme& t) { return t.scheme().error; });
    // The text is set once and only its visibility changes later. The rule concerns the pair, so
    // the message stands under both pickers and not on one of them.
    _sireIsDam->setText(errorText(E::sireIsDam));
    _sireIsDam->setWordWrap(true);
    _sireIsDam->hide();
    column->addWidget(_sireIsDam);

    _matingDate = new DateField;
    _matingDate->setLabel(&L::breedingFormMatingDate);
    _matingDate->setPlaceholder(&L::commonNone);
    _matingDate->setClearable(false);
    // Set before the handler is connected, so this first value cannot replace the opening time of
    // day with midnight.
    _matingDate->setDate(_matingDateTime.date());
    connect(_matingDate, &DateField::dateChanged, this, [this](const std::optional<QDate>& day) {
        // The mating date is never absent.
        if (day)
            _matingDateTime = QDateTime(*day, QTime(0, 0));
        else
            _matingDate->setDate(_matingDateTime.date());
    });
    column->addWidget(_matingDate);

    _matingMethod = new DropDown;
    _matingMethod->setLabel(&L::breedingFormMatingMethod);
    // The drop-down works with enumerator names as its values; draft() turns the chosen name back
    // into the enumerator.
    _matingMethod->setItems(enumItems(&matingMethodLabel));
    _matingMethod->setValue(enumName(MatingMethod::natural));
    column->addWidget(_matingMethod);

    _progesteroneNotes = new TextAreaField(2);
    _progesteroneNotes->setLabel(&L::breedingFormProgesteroneNotes);
    column->addWidget(_progesteroneNotes);

    column->addSpacing(8);
    column->addWidget(sectionHeading(&L::breedingFormSectionPregnancy));
    _confirmed = new QCheckBox;
    _confirmed->setObjectName(u"breedingFormPregnancyConfirmed"_qs);
    connect(_confirmed, &QCheckBox::toggled, this, &BreedingRecordFormScreen::_showPregnancyFields);
    column->addWidget(_confirmed);

    _confirmedDate = new DateField;
    _confirmedDate->setLabel(&L::breedingFormPregnancyConfirmedDate);
    _confirmedDate->setPlaceholder(&L::commonNone);
    column->addWidget(_confirmedDate);

    _confirmationMethod = new DropDown;
    _confirmationMethod->setLabel(&L::breedingFormPregnancyConfirmationMethod);
    _confirmationMethod->setItems(enumItems(&pregnancyConfirmationMethodLabel));
    _confirmationMethod->setValue(enumName(PregnancyConfirmationMethod::none));
    column->addWidget(_confirmationMethod);

    _dueDate = new DateField;
    _dueDate->setLabel(&L::breedingFormEstimatedDueDate);
    _dueDate->setPlaceholder(&L::commonNone);
    _dueDate->setRange(kFirstDate, kLastDate);
    column->addWidget(_dueDate);

    column->addSpacing(8);
    column->addWidget(sectionHeading(&L::breedingFormSectionKittening));
    _kitteningDate = new DateField;
    _kitteningDate->setLabel(&L::breedingFormKitteningDate);
    _kitteningDate->setPlaceholder(&L::commonNone);
    connect(_kitteningDate, &DateField::dateChanged, this, &BreedingRecordFormScreen::_showCreateLitter);
    column->addWidget(_kitteningDate);

    _liveBirths = new TextField;
    _liveBirths->setLabel(&L::breedingFormLiveBirths);
    // This is only a hint to on-screen keyboards and does not restrict what can be typed or
    // pasted. The text is therefore still checked by readWholeNumber when saving.
    _liveBirths->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    column->addWidget(_liveBirths);
    _stillbirths = new TextField;
    _stillbirths->setLabel(&L::breedingFormStillbirths);
    _stillbirths->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    column->addWidget(_stillbirths);

    _complications = new TextAreaField(2);
    _complications->setLabel(&L::breedingFormKitteningComplicationsNotes);
    column->addWidget(_complications);
    _generalNotes = new TextAreaField(3);
    _generalNotes->setLabel(&L::breedingFormGeneralNotes);
    column->addWidget(_generalNotes);

    _createLitter = new QPushButton;
    _createLitter->setObjectName(u"breedingFormCreateLitter"_qs);
    _createLitter->setProperty("kind", u"outlined"_qs);
    // The glyph is drawn in the accent colour of this moment, so changeEvent() has to draw it
    // again when the style changes.
    _createLitter->setIcon(kitGlyphIcon(u"grass"_qs, currentAppTheme().accentInk()));
    _createLitter->setCursor(Qt::PointingHandCursor);
    connect(_createLitter, &QPushButton::clicked, this, &BreedingRecordFormScreen::createLitter);
    column->addWidget(_createLitter, 0, Qt::AlignLeft);

    column->addSpacing(8);
    _frame->addButtons();
    _frame->buttonRow()->setSpacing(8);
    _frame->cancelButton()->setObjectName(u"breedingFormCancel"_qs);
    _frame->saveButton()->setObjectName(u"breedingFormSaveButton"_qs);

    // The handlers run only on changes, so the starting limits and visibility are set by hand
    // here.
    _refreshDateLimits();
    _showPregnancyFields();
    _showCreateLitter();
}

// Today is read when the form is built. The due date is left out because it may lie in the future.
void BreedingRecordFormScreen::_refreshDateLimits()
{
    const QDate today = QDate::currentDate();
    for (DateField* field : {_matingDate, _confirmedDate, _kitteningDate})
        field->setRange(kFirstDate, today);
}

// The form leaves its loading state on each path: without a repository, after the read, or after a
// failed read. Passing this as the context runs the continuations in the form's thread and drops
// them if the form is destroyed first.
void BreedingRecordFormScreen::_load(const QString& id)
{
    BreedingRecordRepository* records = AppDataScope::of(_context).breedingRecordRepository;
    auto showForm = [this] {
        _loading = false;
        _frame->showFields();
    };
    if (!records) {
        showForm();
        return;
    }
    records->getById(id)
        .then(this,
              [this, showForm](const std::optional<BreedingRecord>& record) {
                  if (record) {
                      // Must be set before _fill(), whose last step decides from _loaded whether
                      // the litter button shows.
                      _loaded = record;
                      _fill(*record);
                  }
                  showForm();
              })
        .onFailed(this, [this] {
            // Saving now could store a second record; only the way back is offered.
            _loading = false;
            _frame->showLoadFailed(&L::breedingLoadFailed);
        });
}

// Copies a record into the fields and then refreshes what depends on them directly, without
// relying on change signals. Setting an unticked box to unticked, for instance, emits no toggled
// signal, so the pregnancy fields would not be refreshed by it.
void BreedingRecordFormScreen::_fill(const BreedingRecord& record)
{
    _sire->setSelectedCatId(record.sireId);
    _dam->setSelectedCatId(record.damId);
    _notices->showPair(record.sireId, record.damId);
    // The full date-time is kept beside the field, which shows only its day.
    _matingDateTime = record.matingDate;
    _matingDate->setDate(record.matingDate.date());
    _matingMethod->setValue(enumName(record.matingMethod));
    _progesteroneNotes->setText(record.progesteroneNotes.value_or(QString()));
    _confirmed->setChecked(record.pregnancyConfirmed);
    _confirmedDate->setDate(dayOf(record.pregnancyConfirmedDate));
    _confirmationMethod->setValue(enumName(record.pregnancyConfirmationMethod));
    _dueDate->setDate(dayOf(record.estimatedDueDate));
    _kitteningDate->setDate(dayOf(record.kitteningDate));
    // An absent count becomes empty text while a stored 0 becomes "0", so unknown and none stay
    // distinct.
    _liveBirths->setText(record.liveBirths ? QString::number(*record.liveBirths) : QString());
    _stillbirths->setText(record.stillbirths ? QString::number(*record.stillbirths) : QString());
    _complications->setText(record.kitteningComplicationsNotes.value_or(QString()));
    _generalNotes->setText(record.generalNotes.value_or(QString()));
    _showPregnancyFields();
    _showCreateLitter();
}

// Builds the record without validating it. Text that cannot be read as a count is not reported
// here, so _save() and hasUnsavedChanges() check for it separately. The caller supplies the time,
// which lets one instant serve both stamping and validation, or a stored stamp be reused for
// comparison.
std::optional<BreedingRecord> BreedingRecordFormScreen::draft(const QDateTime& now) const
{
    const std::optional<QString> sireId = _sire->selectedCatId();
    const std::optional<QString> damId = _dam->selectedCatId();
    if (!sireId || !damId)
        return std::nullopt;

    // A date the user did not change keeps its stored time of day.
    auto dateOf = [](const DateField* field, const std::optional<QDateTime>& stored) -> std::optional<QDateTime> {
        const std::optional<QDate> shown = field->date();
        // With 3 May 14:30 stored, a field showing 3 May returns 14:30 again, one showing 4 May
        // returns 4 May 00:00, and an empty one returns nothing. Without the first case, merely
        // opening a record would make it look changed.
        if (stored && shown && stored->date() == *shown)
            return stored;
        return atMidnight(shown);
    };
    const std::optional<BreedingRecord>& old = _loaded;

    BreedingRecord record;
    // A stored record keeps its id. A new one uses the id chosen at construction, so a retry after
    // a failed save writes under the same id.
    record.id = old ? old->id : _newId;
    record.sireId = *sireId;
    record.damId = *damId;
    record.matingDate = _matingDateTime;
    record.matingMethod = enumFromNameOr(_matingMethod->value().value_or(QString()), MatingMethod::natural);
    record.progesteroneNotes = emptyToNull(_progesteroneNotes->text());
    record.pregnancyConfirmed = _confirmed->isChecked();
    // Without the tick the confirmation date is left out, even if the hidden field still holds
    // one.
    if (record.pregnancyConfirmed)
        record.pregnancyConfirmedDate = dateOf(_confirmedDate, old ? old->pregnancyConfirmedDate : std::nullopt);
    record.pregnancyConfirmationMethod = enumFromNameOr(_confirmationMethod->value().value_or(QString()),
                                                        PregnancyConfirmationMethod::none);
    record.estimatedDueDate = dateOf(_dueDate, old ? old->estimatedDueDate : std::nullopt);
    record.kitteningDate = dateOf(_kitteningDate, old ? old->kitteningDate : std::nullopt);
    record.liveBirths = readWholeNumber(_liveBirths->text()).value;
    record.stillbirths = readWholeNumber(_stillbirths->text()).value;
    record.kitteningComplicationsNotes = emptyToNull(_complications->text());
    record.generalNotes = emptyToNull(_generalNotes->text());
    // The creation time is carried over from the stored record; only a first save sets it to now.
    record.createdAt = old ? old->createdAt : now;
    record.updatedAt = now;
    return record;
}

void BreedingRecordFormScreen::save()
{
    _save(AfterSave::close);
}

// Opens the litter form at once when the fields match the stored record, and otherwise asks first.
// A yes goes through _save(), so the usual validation applies and invalid fields stop the litter
// form from opening.
void BreedingRecordFormScreen::createLitter()
{
    if (_frame->writes().isPending() || _loading || !_loaded)
        return;
    if (!hasUnsavedChanges()) {
        if (_frame->writes().isShown())
            _context.router->push(AppRoutes::litterNewFromBreeding(_loaded->id));
        return;
    }
    // The litter links to the stored record: the form's changes are saved first, only on the user's word.
    ConfirmDialog* question = ConfirmDialog::ask(this, &L::breedingCreateLitterUnsavedTitle,
                                                 &L::breedingCreateLitterUnsavedBody,
                                                 &L::breedingCreateLitterSaveFirst, false, [this](bool yes) {
                                                     if (yes)
                                                         _save(AfterSave::openLitter);
                                                 });
    // The dialog pointer is checked because it is used only to name the question and its cancel
    // button; the answer arrives through the callback.
    if (question) {
        question->setObjectName(u"breedingFormCreateLitterQuestion"_qs);
        question->setCancelText(&L::breedingCreateLitterStay);
    }
}

bool BreedingRecordFormScreen::hasUnsavedChanges() const
{
    if (!_loaded)
        return true;
    // Checked before the comparison because the draft carries only the count's value and not the
    // fact that the text was unreadable.
    if (readWholeNumber(_liveBirths->text()).unreadable || readWholeNumber(_stillbirths->text()).unreadable)
        return true;
    // Passing the stored updatedAt gives the draft the same stamp as the stored record, so the
    // mere passing of time is not a change. A missing sire or dam yields no draft and counts as a
    // change.
    std::optional<BreedingRecord> shown = draft(_loaded->updatedAt);
    return !shown || *shown != *_loaded;
}

// Runs in stages: build the draft, validate, show messages, write. Each stage returns early on
// failure, so the repository is reached only with a complete record free of validation errors. The
// after argument decides what follows a successful write.
void BreedingRecordFormScreen::_save(AfterSave after)
{
    if (_frame->writes().isPending() || _loading)
        return;
    // One instant is used for the record's stamps and for the checks against future dates, so the
    // two cannot disagree.
    const QDateTime now = QDateTime::currentDateTime();
    const std::optional<BreedingRecord> record = draft(now);
    if (!record) {
        // No field names the missing cat; the messages of the last attempt stay.
        revealFirstFieldError(this);
        SnackBar::showMessage(this, &L::errorFixBeforeSaving);
        return;
    }
    // The error list and both flags are members that _showErrors() reads, so all three must be
    // renewed before it runs.
    _errors = validateBreedingRecord(*record, now);
    _liveBirthsUnreadable = readWholeNumber(_liveBirths->text()).unreadable;
    _stillbirthsUnreadable = readWholeNumber(_stillbirths->text()).unreadable;
    _showErrors();
    if (!_errors.isEmpty() || _liveBirthsUnreadable || _stillbirthsUnreadable) {
        revealFirstFieldError(this);
        SnackBar::showMessage(this, &L::errorFixBeforeSaving);
        return;
    }
    BreedingRecordRepository* records = AppDataScope::of(_context).breedingRecordRepository;
    if (!records)
        return;
    // Set before the write starts, so a second click meanwhile ends at the check at the top.
    _frame->writes().setPending(true);
    records->upsert(*record)
        .then(this,
              [this, record = *record, after] {
                  // From here on the form edits a stored record: the next save reuses its id and
                  // creation time, and deleting becomes possible.
                  _loaded = record;
                  _frame->writes().clearMessages();
                  if (after == AfterSave::close && _frame->writes().isShown()) {
                      // The form is going; a click that arrives before it has gone stores nothing more.
                      _frame->writes().close();
                      return;
                  }
                  _frame->writes().setPending(false);
                  if (after == AfterSave::close)
                      return;
                  _showCreateLitter();
                  // Asked only now because the write finishes later, when the form may no longer
                  // be the one shown; then the record stays saved and nothing is opened.
                  if (_frame->writes().isShown())
                      _context.router->push(AppRoutes::litterNewFromBreeding(record.id));
              })
        .onFailed(this, [this] { _frame->writes().fail(&L::breedingSaveFailed); });
}

// Works only on a stored record. The id is copied before the question is asked, and the pending
// state is checked again after the answer, since it may have changed while the dialog was open.
void BreedingRecordFormScreen::remove()
{
    if (!_loaded || _frame->writes().isPending() || _loading)
        return;
    const QString id = _loaded->id;
    ConfirmDialog::askDelete(this, [this, id] {
        BreedingRecordRepository* records = AppDataScope::of(_context).breedingRecordRepository;
        if (_frame->writes().isPending() || !records)
            return;
        _frame->writes().closeAfter(records->remove(id), &L::breedingDeleteFailed);
    });
}

void BreedingRecordFormScreen::_showErrors()
{
    // Shows the first listed rule that was broken, so the order in each list is the priority. If
    // the confirmation date broke both of its rules, only the one about preceding the mating would
    // appear. A field without a broken rule loses its earlier message.
    auto show = [this](LabelledField* field, std::initializer_list<E> rules) {
        for (E rule : rules) {
            if (_errors.contains(rule)) {
                field->setError(errorText(rule));
                return;
            }
        }
        field->clearError();
    };
    _sireIsDam->setVisible(_errors.contains(E::sireIsDam));
    show(_matingDate, {E::futureMatingDate});
    show(_confirmedDate, {E::pregnancyConfirmedBeforeMating, E::futurePregnancyConfirmedDate});
    show(_kitteningDate, {E::kitteningBeforeMating, E::futureKitteningDate});
    show(_liveBirths, {E::negativeLiveBirths});
    show(_stillbirths, {E::negativeStillbirths});
    // Must follow the calls above, which would otherwise clear this message again.
    if (_liveBirthsUnreadable)
        _liveBirths->setError(&L::breedingFormWholeNumber);
    if (_stillbirthsUnreadable)
        _stillbirths->setError(&L::breedingFormWholeNumber);
}

// Only hides the fields; their values stay and reappear if the box is ticked again.
void BreedingRecordFormScreen::_showPregnancyFields()
{
    const bool on = _confirmed->isChecked();
    _confirmedDate->setVisible(on);
    _confirmationMethod->setVisible(on);
}

// The date is taken from the field and not from the stored record, so the button can appear before
// a newly picked date is saved. createLitter() then finds the unsaved change and asks.
void BreedingRecordFormScreen::_showCreateLitter()
{
    _createLitter->setVisible(_loaded.has_value() && _kitteningDate->date().has_value());
}

void BreedingRecordFormScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    else if (event->type() == QEvent::StyleChange)
        _createLitter->setIcon(kitGlyphIcon(u"grass"_qs, currentAppTheme().accentInk()));
}

// These two are plain Qt widgets holding finished strings, so they need new text when the language
// changes.
void BreedingRecordFormScreen::_retranslate()
{
    const L& l = L::of(this);
    _confirmed->setText(l.breedingFormPregnancyConfirmed());
    _createLitter->setText(l.breedingFormCreateLitter());
}
