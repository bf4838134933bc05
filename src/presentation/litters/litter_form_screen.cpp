/*
 * Creates, edits or deletes one litter through a form. The constructor builds the fields, connects
 * them to members that hold the chosen values, subscribes to breeds and breeding records, and
 * loads last. _load fills those members from a stored litter, from a breeding record or leaves the
 * defaults, and _loaded copies them into the fields and shows the form. From then on picks flow
 * back into the members, while the notes are read from their field when draft builds the Litter.
 * _save validates that draft before the upsert, and saving and deleting share the frame's writes
 * object, whose pending state blocks a second write.
 */
#include "presentation/litters/litter_form_screen.h"

#include "core/data/app_context.h"
#include "core/theme/app_theme.h"
#include "core/routing/app_router.h"
#include "l10n/app_localizations.h"
#include "presentation/litters/parts/litter_labels.h"
#include "presentation/parts/labelled_field.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/form_frame.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/empty_to_null.h"
#include "presentation/parts/format_date.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "repositories/breed_repository.h"
#include "repositories/breeding_record_repository.h"
#include "repositories/cat_repository.h"
#include "repositories/litter_repository.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QUuid>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// Joins the day with 00:00 in local time, the default of this QDateTime constructor, to match the
// local times taken from currentDateTime elsewhere in the form.
QDateTime localMidnight(QDate day)
{
    return QDateTime(day, QTime(0, 0));
}

} // namespace

// A litter id wins over a breeding record id: with both given, the record id is dropped and the
// form edits the litter. The id for a new litter is made once here rather than in draft, so saving
// again after a failed write upserts under the same id instead of adding another litter.
LitterFormScreen::LitterFormScreen(AppContext& context, std::optional<QString> litterId,
                                   std::optional<QString> breedingRecordId, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _litterId(std::move(litterId)),
      _breedingRecordId(_litterId ? std::nullopt : std::move(breedingRecordId)),
      _newId(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      _kitteningDate(QDateTime::currentDateTime()),
      _frame(new FormFrame(context, {.width = 0, .bottomMargin = 16}, this)),
      _dam(new CatPicker(context, &L::catFormDam, Sex::female)),
      _sire(new CatPicker(context, &L::catFormSire, Sex::male)),
      _sireError(new KitLabel(themeTextFont(&TextTheme::bodySmall), [](const AppTheme& t) { return t.scheme().error; })),
      _date(new DateField),
      _breed(new DropDown),
      _breedingRecord(new DropDown),
      _notes(new TextAreaField(3))
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(_frame);
    _frame->setTitle(_litterId ? UiText(&L::litterFormTitleEdit) : UiText(&L::litterFormTitleNew));
    _frame->addFormActions(_litterId.has_value(), u"delete_outlined"_qs);

    _dam->setObjectName(u"litterDam"_qs);
    _sire->setObjectName(u"litterSire"_qs);
    _sireError->setObjectName(u"litterSireError"_qs);
    // The text is set once, and _showErrors only switches its visibility. It is a function of the
    // catalog rather than a finished string.
    _sireError->setText([](const L& l) { return litterValidationErrorLabel(l, LitterValidationError::sireIsDam); });
    _sireError->hide();
    _date->setObjectName(u"litterKitteningDate"_qs);
    _date->setLabel(&L::breedingFormKitteningDate);
    // The last day on offer is the day the form was built.
    _date->setRange(QDate(1990, 1, 1), QDate::currentDate());
    _date->setClearable(false);
    _breed->setObjectName(u"litterBreed"_qs);
    _breed->setLabel(&L::catFormBreed);
    _breedingRecord->setObjectName(u"litterBreedingRecord"_qs);
    _breedingRecord->setLabel(&L::litterFormBreedingRecord);
    _notes->setObjectName(u"litterNotes"_qs);
    _notes->setLabel(&L::litterFormNotes);

    QVBoxLayout* fields = _frame->fields();
    fields->addWidget(_dam);
    auto* sireBlock = new QVBoxLayout;
    sireBlock->setSpacing(4);
    sireBlock->addWidget(_sire);
    sireBlock->addWidget(_sireError);
    fields->addLayout(sireBlock);
    fields->addWidget(_date);
    fields->addWidget(_breed);
    fields->addWidget(_breedingRecord);
    fields->addWidget(_notes);
    // Cancel and Save sit together, 24 pixels below the fields.
    fields->addSpacing(12);
    _frame->addButtons();
    _frame->buttonRow()->setSpacing(0);

    connect(_dam, &CatPicker::changed, this, &LitterFormScreen::_onDamPicked);
    connect(_sire, &CatPicker::changed, this, [this](const std::optional<QString>& id) { _sireId = id; });
    // An empty day is ignored, so _kitteningDate holds a value at all times and _loaded and draft
    // can use it without a check.
    connect(_date, &DateField::dateChanged, this, [this](const std::optional<QDate>& day) {
        if (day)
            _kitteningDate = localMidnight(*day);
    });
    connect(_breed, &DropDown::picked, this, [this](const std::optional<QString>& id) { _breedId = id; });
    connect(_breedingRecord, &DropDown::picked, this,
            [this](const std::optional<QString>& id) { _linkedRecordId = id; });
    connect(_frame, &FormFrame::saveRequested, this, &LitterFormScreen::_save);
    connect(_frame, &FormFrame::cancelRequested, this, [this] { _frame->writes().close(); });
    connect(_frame, &FormFrame::deleteRequested, this, &LitterFormScreen::_delete);

    // Fills both drop-downs before any list has arrived, so each has its empty choice from the
    // start, even when a repository is absent. The subscriptions below rebuild the items whenever
    // a new list comes in.
    _showBreeds();
    _showBreedingRecords();
    const AppDataScope& data = AppDataScope::of(_context);
    if (data.breedRepository) {
        _breedList = data.breedRepository->watchAll().listen(this, [this](const QList<Breed>& list) {
            _breeds = list;
            _showBreeds();
        });
    }
    if (data.breedingRecordRepository) {
        _recordList = data.breedingRecordRepository->watchAll().listen(this, [this](const QList<BreedingRecord>& list) {
            _records = list;
            _showBreedingRecords();
        });
    }
    // This stays last because without a litter or record to read, _load reaches _loaded before the
    // constructor returns, and _loaded needs the finished fields.
    _load();
}

LitterFormScreen::~LitterFormScreen() = default;

bool LitterFormScreen::isLoading() const
{
    return _frame->isLoading();
}

// Takes one of three paths: read the litter, prefill from the breeding record, or go straight to
// _loaded with the defaults. Reads finish later through callbacks, so the first two return early
// to keep the form from being shown before its values are there.
void LitterFormScreen::_load()
{
    const AppDataScope& data = AppDataScope::of(_context);
    if (_litterId && data.litterRepository) {
        data.litterRepository->getById(*_litterId).then(this, [this](const std::optional<Litter>& litter) {
            if (litter) {
                _existing = litter;
                _damId = litter->damId;
                _sireId = litter->sireId;
                _linkedRecordId = litter->breedingRecordId;
                _kitteningDate = litter->kitteningDate;
                _breedId = litter->breedId;
                // The notes go directly into their field because no member mirrors them; draft
                // reads them back from there.
                _notes->setText(litter->notes.value_or(QString()));
            }
            _loaded();
        }).onFailed(this, [this] { _frame->showLoadFailed(); });  // never a form that would store a second litter
        return;
    }
    // A prefill is only a convenience, so a missing record or a failed read still ends in _loaded
    // and leaves a usable new form. A failed read of an existing litter, above, shows the failure
    // instead.
    if (_breedingRecordId && data.breedingRecordRepository) {
        data.breedingRecordRepository->getById(*_breedingRecordId)
            .then(this, [this](const std::optional<BreedingRecord>& record) {
                if (!record) {
                    _loaded();
                    return;
                }
                _damId = record->damId;
                _sireId = record->sireId;
                _linkedRecordId = record->id;
                // A record without a kittening date falls back to the current moment.
                _kitteningDate = record->kitteningDate.value_or(QDateTime::currentDateTime());
                CatRepository* cats = AppDataScope::of(_context).catRepository;
                if (!cats) {
                    _loaded();
                    return;
                }
                // The breed is not taken from the record but from the dam, which needs a second
                // read. Fields are shown only after it ends; if it fails, the parents, link and
                // date already copied are kept and the breed stays empty.
                cats->getById(record->damId)
                    .then(this,
                          [this](const std::optional<Cat>& dam) {
                              _breedId = dam ? dam->breedId : std::nullopt;
                              _loaded();
                          })
                    .onFailed(this, [this] { _loaded(); });
            })
            .onFailed(this, [this] { _loaded(); });
        return;
    }
    _loaded();
}

// Every successful load path ends here. The members must be filled first, since this copies them
// into the fields in one go and then shows the form.
void LitterFormScreen::_loaded()
{
    _dam->setSelectedCatId(_damId);
    _sire->setSelectedCatId(_sireId);
    _date->setDate(_kitteningDate.date());
    _breed->setValue(_breedId);
    _breedingRecord->setValue(_linkedRecordId);
    _frame->showFields();
}

// Takes over the picked dam and, if no breed is set, suggests hers. Clearing the dam leaves the
// breed as it is.
void LitterFormScreen::_onDamPicked(const std::optional<QString>& catId)
{
    _damId = catId;
    if (!catId || _breedId)
        return;
    CatRepository* cats = AppDataScope::of(_context).catRepository;
    if (!cats)
        return;
    // The dam's breed, unless a breed was chosen meanwhile.
    cats->getById(*catId).then(this, [this](const std::optional<Cat>& dam) {
        // The breed is tested again because the read is asynchronous: a breed picked while it was
        // running must not be overwritten.
        if (dam && dam->breedId && !_breedId) {
            _breedId = dam->breedId;
            _breed->setValue(_breedId);
        }
    });
}

// Builds a fresh value from the current state on each call and changes nothing in the form. An
// existing litter keeps its id and createdAt, while updatedAt is the moment of the call. The
// kittening time survives as long as the day is the same: with 3 May 14:30 held and 3 May in the
// field, 14:30 is kept, but 4 May in the field gives 4 May 00:00.
std::optional<Litter> LitterFormScreen::draft() const
{
    if (!_damId || !_sireId)
        return std::nullopt;
    const QDateTime now = QDateTime::currentDateTime();
    return Litter{.id = _existing ? _existing->id : _newId,
                  .damId = *_damId,
                  .sireId = *_sireId,
                  .breedingRecordId = _linkedRecordId,
                  .kitteningDate = _date->date() && *_date->date() != _kitteningDate.date()
                                       ? localMidnight(*_date->date())
                                       : _kitteningDate,
                  .breedId = _breedId,
                  .notes = emptyToNull(_notes->text()),
                  .createdAt = _existing ? _existing->createdAt : now,
                  .updatedAt = now};
}

// Handles both the set and the cleared state of each message, so an error corrected since the last
// attempt disappears.
void LitterFormScreen::_showErrors()
{
    _sireError->setVisible(_errors.contains(LitterValidationError::sireIsDam));
    if (_errors.contains(LitterValidationError::futureKitteningDate))
        _date->setError(
            [](const L& l) { return litterValidationErrorLabel(l, LitterValidationError::futureKitteningDate); });
    else
        _date->clearError();
}

void LitterFormScreen::_save()
{
    // Ignores a repeated request while a write is running, and any request before the fields are
    // loaded, when a draft would hold defaults instead of stored values.
    if (_frame->writes().isPending() || isLoading())
        return;
    const std::optional<Litter> litter = draft();
    if (!litter) {
        revealFirstFieldError(this);
        SnackBar::showMessage(window(), &L::errorFixBeforeSaving);
        return;
    }
    // The errors are replaced and shown before the check below, so messages from an earlier
    // attempt are also cleared when this one passes.
    _errors = validateLitter(*litter);
    _showErrors();
    LitterRepository* litters = AppDataScope::of(_context).litterRepository;
    if (!_errors.isEmpty() || !litters) {
        // The sire comes before the date on the page.
        if (_errors.contains(LitterValidationError::sireIsDam))
            _sire->dropDown()->reveal();
        else
            revealFirstFieldError(this);
        SnackBar::showMessage(window(), &L::errorFixBeforeSaving);
        return;
    }
    _frame->writes().closeAfter(litters->upsert(*litter), &L::healthFormWriteFailed);
}

bool LitterFormScreen::isSaving() const
{
    return _frame->writes().isPending();
}

void LitterFormScreen::_delete()
{
    // Only a litter that was loaded can be removed; a new one has nothing stored yet.
    if (!_existing || _frame->writes().isPending())
        return;
    QPointer<LitterFormScreen> self = this;
    ConfirmDialog::askDelete(this, [self] {
        // The answer comes later, when the form may be gone or a write may have begun, so the
        // conditions are tested again. The QPointer turns null once the form is destroyed.
        if (!self || !self->_existing || self->_frame->writes().isPending())
            return;
        if (LitterRepository* litters = AppDataScope::of(self->_context).litterRepository)
            self->_frame->writes().closeAfter(litters->remove(self->_existing->id), &L::healthFormWriteFailed);
    });
}

void LitterFormScreen::_showBreeds()
{
    QList<DropDownItem> items{{std::nullopt, &L::catFormSelectBreed}};
    for (const Breed& breed : std::as_const(_breeds)) {
        // The name is copied into the label function, which therefore does not depend on _breeds,
        // a list that the next update replaces. It is resolved against the locale of the catalog
        // passed in.
        const LocalizedText name = breed.name;
        items.append({breed.id, [name](const L& l10n) { return name.resolve(l10n.localeName()); }});
    }
    _breed->setItems(items);
}

void LitterFormScreen::_showBreedingRecords()
{
    QList<DropDownItem> items{{std::nullopt, &L::commonNone}};
    // Records are told apart by their mating date, formatted when the items are built.
    for (const BreedingRecord& record : std::as_const(_records))
        items.append({record.id, UiText::plain(formatDate(record.matingDate))});
    _breedingRecord->setItems(items);
}
