/*
 * Edits one kitten of a litter, or enters a new one. Typed text lives in the text fields, while
 * sex, placement, buyer and weights live in members that the drop-downs and the weight dialog
 * update; _loaded copies those members into the widgets, and draft gathers both kinds into a
 * Kitten. Saving and creating an agreement both run _validate on the draft and then upsert it. For
 * an existing kitten the first list delivered fills the form and ends that subscription. The
 * frame's pending state keeps a second write from starting while one runs.
 */
#include "presentation/kittens/kitten_form_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "core/settings/app_settings_controller.h"
#include "core/settings/display_settings_change_event.h"
#include "core/theme/app_theme.h"
#include "core/theme/apply_app_theme.h"
#include "core/utils/format_weight_kg.h"
#include "core/utils/parse_strict_number.h"
#include "l10n/app_localizations.h"
#include "presentation/kittens/parts/kitten_labels.h"
#include "presentation/kittens/parts/kitten_weight_dialog.h"
#include "presentation/parts/labelled_field.h"
#include "presentation/parts/enum_items.h"
#include "presentation/parts/number_text.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/form_frame.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/empty_to_null.h"
#include "presentation/parts/format_date.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/list_tile.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "repositories/buyer_repository.h"
#include "repositories/kitten_repository.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>

using L = AppLocalizations;

namespace {

// Makes the muted, wrapping label shared by the placement help and the legacy buyer line. It has
// no parent yet; the layout it is added to gives it one.
KitLabel* smallNote()
{
    auto* label = new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The id for a new kitten is drawn once here and not in draft, so repeated saves of the same form,
// for instance after a failed write, carry the same id. Most child widgets are created without a
// parent and get theirs when they enter the frame's layouts.
KittenFormScreen::KittenFormScreen(AppContext& context, QString litterId, std::optional<QString> kittenId,
                                   QWidget* parent)
    : QWidget(parent),
      _context(context),
      _litterId(std::move(litterId)),
      _kittenId(std::move(kittenId)),
      _newId(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      _frame(new FormFrame(context, {.width = 0, .bottomMargin = 16}, this)),
      _identifier(new TextField),
      _sex(new DropDown),
      _color(new TextField),
      _markings(new TextField),
      _birthWeight(new TextField),
      _weightRows(new QVBoxLayout),
      _addWeight(new QPushButton),
      _microchip(new TextField),
      _registration(new TextField),
      _placement(new DropDown),
      _placementHelp(smallNote()),
      _buyer(new DropDown),
      _addBuyer(new QToolButton),
      _agreement(new QPushButton),
      _legacyBuyer(smallNote()),
      _contractPath(new TextField),
      _notes(new TextAreaField(3))
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(_frame);
    _frame->setTitle(_kittenId ? UiText(&L::kittenFormTitleEdit) : UiText(&L::kittenFormTitleNew));
    _frame->addFormActions(_kittenId.has_value(), u"delete_outlined"_qs);

    // The object names work as keys: field() finds a text field by the name given here, so a
    // renamed field is no longer found under its old name.
    const auto name = [](QWidget* widget, const char* objectName) { widget->setObjectName(QString::fromLatin1(objectName)); };
    name(_identifier, "identifier");
    _identifier->setLabel(&L::kittenFormIdentifier);
    name(_sex, "sex");
    _sex->setLabel(&L::catFormSex);
    // These ids have to equal what enumName gives for a Sex, because _loaded selects the item by
    // that name and the picked handler compares with "female".
    _sex->setItems({{u"male"_qs, &L::catsSexMale}, {u"female"_qs, &L::catsSexFemale}});
    name(_color, "color");
    _color->setLabel(&L::kittenFormColor);
    name(_markings, "markings");
    _markings->setLabel(&L::kittenFormMarkings);
    name(_birthWeight, "birthWeight");
    _birthWeight->setLabel(&L::kittenFormBirthWeightKg);
    _birthWeight->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    name(_addWeight, "addWeightEntry");
    _addWeight->setProperty("kind", u"outlined"_qs);
    _addWeight->setText(L::of(this).kittenFormAddWeightEntry());
    name(_microchip, "microchip");
    _microchip->setLabel(&L::kittenFormMicrochipNumber);
    name(_registration, "registration");
    _registration->setLabel(&L::kittenFormRegistrationNumber);
    name(_placement, "placement");
    _placement->setLabel(&L::kittenFormPlacementStatus);
    _placement->setItems(enumItems(&kittenPlacementStatusLabel));
    name(_placementHelp, "placementHelp");
    name(_buyer, "buyer");
    _buyer->setLabel(&L::kittenFormBuyer);
    name(_addBuyer, "addBuyer");
    _addBuyer->setIcon(kitGlyphIcon(u"person_add_alt_1"_qs, currentAppTheme().onSurfaceVariant()));
    _addBuyer->setIconSize(QSize(24, 24));
    _addBuyer->setToolTip(L::of(this).buyersAddBuyer());
    name(_agreement, "agreement");
    _agreement->setProperty("kind", u"outlined"_qs);
    _agreement->setIcon(kitGlyphIcon(u"description_outlined"_qs, currentAppTheme().accentInk()));
    name(_legacyBuyer, "legacyBuyer");
    name(_contractPath, "contractDocumentPath");
    _contractPath->setLabel(&L::kittenFormContractDocumentPath);
    name(_notes, "notes");
    _notes->setLabel(&L::kittenFormNotes);

    QVBoxLayout* fields = _frame->fields();
    fields->addWidget(_identifier);
    fields->addWidget(_sex);
    fields->addWidget(_color);
    fields->addWidget(_markings);
    fields->addWidget(_birthWeight);
    fields->addSpacing(4);
    auto* heading = new KitLabel(
        [](const AppTheme& t) {
            QFont font = t.textTheme().titleSmall.font;
            font.setBold(true);
            return font;
        },
        &AppTheme::onSurface);
    heading->setText(&L::kittenFormWeightHistory);
    fields->addWidget(heading);
    _weightRows->setContentsMargins(0, 0, 0, 0);
    _weightRows->setSpacing(0);
    // Still empty here. _showWeights fills this nested layout, so the rows stay between the
    // heading and the add button however often they are rebuilt.
    fields->addLayout(_weightRows);
    fields->addWidget(_addWeight, 0, Qt::AlignLeft);
    fields->addSpacing(4);
    fields->addWidget(_microchip);
    fields->addWidget(_registration);
    auto* placementBlock = new QVBoxLayout;
    placementBlock->setSpacing(4);
    placementBlock->addWidget(_placement);
    placementBlock->addWidget(_placementHelp);
    fields->addLayout(placementBlock);
    auto* buyerRow = new QHBoxLayout;
    buyerRow->setSpacing(8);
    buyerRow->addWidget(_buyer, 1);
    buyerRow->addWidget(_addBuyer, 0, Qt::AlignTop);
    auto* buyerBlock = new QVBoxLayout;
    buyerBlock->setSpacing(4);
    buyerBlock->addLayout(buyerRow);
    buyerBlock->addWidget(_agreement, 0, Qt::AlignLeft);
    buyerBlock->addWidget(_legacyBuyer);
    fields->addLayout(buyerBlock);
    fields->addWidget(_contractPath);
    fields->addWidget(_notes);
    // Cancel and Save sit together, 24 pixels below the fields.
    fields->addSpacing(12);
    _frame->addButtons();
    _frame->buttonRow()->setSpacing(0);

    connect(_sex, &DropDown::picked, this, [this](const std::optional<QString>& value) {
        // Every value except "female" counts as male, an empty pick included.
        _sexValue = value == u"female"_qs ? Sex::female : Sex::male;
    });
    connect(_placement, &DropDown::picked, this, [this](const std::optional<QString>& value) {
        // The current status is passed as the fallback, for a name that matches no status.
        if (value)
            _status = enumFromNameOr<KittenPlacementStatus>(*value, _status);
        _showPlacement();
    });
    connect(_buyer, &DropDown::picked, this, [this](const std::optional<QString>& id) {
        _buyerId = id;
        // The legacy buyer line shows only while no buyer is chosen, so it has to be refreshed
        // with the choice.
        _showPlacement();
    });
    connect(_addBuyer, &QToolButton::clicked, this, [this] {
        if (_context.router)
            _context.router->push(u"/buyers/new"_qs);
    });
    connect(_addWeight, &QPushButton::clicked, this, &KittenFormScreen::_addWeightEntry);
    connect(_agreement, &QPushButton::clicked, this, &KittenFormScreen::_createAgreement);
    connect(_frame, &FormFrame::saveRequested, this, &KittenFormScreen::_save);
    connect(_frame, &FormFrame::cancelRequested, this, [this] { _frame->writes().close(); });
    connect(_frame, &FormFrame::deleteRequested, this, &KittenFormScreen::_delete);

    // Gives the drop-down its "none" item before a buyer list arrives, so there is a choice even
    // without a repository.
    _showBuyers();
    const AppDataScope& data = AppDataScope::of(_context);
    if (data.buyerRepository) {
        // Unlike the kitten's, this subscription is kept while the form is open, so a newly added
        // buyer can turn up in the drop-down when the next list is delivered.
        _buyerList = data.buyerRepository->watchAll().listen(this, [this](const QList<Buyer>& buyers) {
            _buyers = buyers;
            _showBuyers();
        });
    }
    // Without a kitten id or a repository there is nothing to wait for, and the form opens at
    // once.
    if (_kittenId && data.kittenRepository) {
        // The first list of the litter's kittens: a kitten of another litter is not found.
        _load = data.kittenRepository->watchForLitter(_litterId).listen(
            this,
            [this](const QList<Kitten>& list) {
            // A list that arrives after loading has ended must not overwrite what the user has
            // typed since.
            if (!isLoading())
                return;
            _load = Subscription();  // the form does not follow later changes
            for (const Kitten& kitten : list) {
                if (kitten.id != *_kittenId)
                    continue;
                // From here on the form edits a stored record: draft takes the id, the creation
                // time and the old buyer text from _existing, and _delete does nothing without it.
                _existing = kitten;
                _identifier->setText(kitten.identifier);
                _sexValue = kitten.sex;
                _status = kitten.placementStatus;
                _buyerId = kitten.buyerId;
                _weights = kitten.weightHistory;
                _color->setText(kitten.color.value_or(QString()));
                _markings->setText(kitten.markings.value_or(QString()));
                _microchip->setText(kitten.microchipNumber.value_or(QString()));
                _registration->setText(kitten.registrationNumber.value_or(QString()));
                _contractPath->setText(kitten.contractDocumentPath.value_or(QString()));
                _notes->setText(kitten.notes.value_or(QString()));
                _birthWeight->setText(kitten.birthWeightKg ? decimalText(*kitten.birthWeightKg) : QString());
                break;
            }
            _loaded();
            },
            [this](std::exception_ptr) {
                // Unreadable: a message and the way back, never a form that would store a second record.
                if (!isLoading())
                    return;
                _load = Subscription();
                _frame->showLoadFailed();
            });
    } else {
        _loaded();
    }
}

KittenFormScreen::~KittenFormScreen() = default;

bool KittenFormScreen::isLoading() const
{
    return _frame->isLoading();
}

TextField* KittenFormScreen::field(const QString& name) const
{
    // Null when no TextField among the descendants has this name.
    return findChild<TextField*>(name);
}

void KittenFormScreen::_loaded()
{
    // The drop-downs, weight rows and placement part are brought in line with the members first;
    // showFields comes last, so the fields appear with their values already in place.
    _sex->setValue(enumName(_sexValue));
    _placement->setValue(enumName(_status));
    _buyer->setValue(_buyerId);
    _showWeights();
    _showPlacement();
    _frame->showFields();
}

void KittenFormScreen::_showWeights()
{
    // takeAt hands over the layout item but does not delete its widget, so both are deleted here.
    // A widget left alive would stay on the form with no layout to place it.
    while (QLayoutItem* item = _weightRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The settings are asked only when there are any; otherwise the weights show in kilograms. The
    // unit affects just the text of a row, as the entries themselves stay in kilograms.
    const WeightUnit unit = _context.settings ? AppSettingsScope::of(_context).weightUnit() : WeightUnit::kilograms;
    for (int i = 0; i < _weights.size(); ++i) {
        const WeightEntry& entry = _weights.at(i);
        auto* row = new ListTile;
        row->setObjectName(u"weightEntry_%1"_qs.arg(i));
        row->setLeadingGlyph(u"scale"_qs);
        row->setTitle(UiText::plain(formatWeightKg(unit, entry.weightKg)));
        row->setSubtitle(UiText::plain(formatDate(entry.date)));
        auto* remove = new QToolButton;
        remove->setObjectName(u"removeWeightEntry"_qs);
        remove->setIcon(kitGlyphIcon(u"close"_qs, currentAppTheme().onSurfaceVariant()));
        remove->setIconSize(QSize(18, 18));
        remove->setToolTip(L::of(this).commonDelete());
        // Exactly this entry, even when another looks the same.
        connect(remove, &QToolButton::clicked, this, [this, i] {
            if (i < _weights.size()) {
                _weights.removeAt(i);
                // The rebuild deletes this very button, so it is queued until the click has been
                // handled; destroying the sender inside its own signal could crash. The rebuild
                // also gives the remaining rows their new indexes.
                QMetaObject::invokeMethod(this, &KittenFormScreen::_showWeights, Qt::QueuedConnection);
            }
        });
        row->addTrailing(remove);
        _weightRows->addWidget(row);
    }
}

// Derives everything that depends on the status or the buyer from the members, which lets it run
// on load, after each pick and on a language switch alike.
void KittenFormScreen::_showPlacement()
{
    const L& l10n = L::of(this);
    const bool reserved = _status == KittenPlacementStatus::reserved;
    const bool placed = _status == KittenPlacementStatus::placed;
    _placementHelp->setVisible(reserved || placed);
    if (reserved)
        _placementHelp->setText(&L::kittenPlacementReservedHelp);
    else if (placed)
        _placementHelp->setText(&L::kittenPlacementPlacedHelp);
    _agreement->setVisible(reserved || placed);
    // For a status other than reserved or placed the button is hidden, so the reservation text it
    // then gets is not seen.
    _agreement->setText(placed ? l10n.kittenCreatePurchaseAgreement() : l10n.kittenCreateReservationAgreement());
    QString note;
    // The stored free-text buyer is shown only while no buyer is picked from the list. A name with
    // a contact gives "name · contact", a name alone gives just the name, and a contact without a
    // name gives no note at all.
    if (!_buyerId && _existing && _existing->buyerName && !_existing->buyerName->isEmpty()) {
        note = *_existing->buyerName;
        if (_existing->buyerContact && !_existing->buyerContact->isEmpty())
            note += u" · "_qs + *_existing->buyerContact;
    }
    _legacyBuyer->setVisible(!note.isEmpty());
    // The note is captured by value, and the sentence around it is read from the catalog when the
    // text is resolved.
    _legacyBuyer->setText([note](const L& l) { return l.kittenFormLegacyBuyer(note); });
}

void KittenFormScreen::_showBuyers()
{
    // The first item has no id, so picking it clears _buyerId.
    QList<DropDownItem> items{{std::nullopt, &L::commonNone}};
    for (const Buyer& buyer : std::as_const(_buyers))
        items.append({buyer.id, UiText::plain(buyer.name)});
    _buyer->setItems(items);
}

// Builds the kitten as the form stands now, without changing the form. It returns nothing in one
// case only: the birth weight holds text that cannot be read as a number. Other problems, such as
// a blank identifier, still give a draft and are left to validateKitten.
std::optional<Kitten> KittenFormScreen::draft() const
{
    // Spaces alone count as no weight, which is allowed and leaves the value unset.
    const QString weightText = _birthWeight->text().trimmed();
    std::optional<double> birthWeight;
    if (!weightText.isEmpty()) {
        birthWeight = parseStrictNumber(weightText);
        if (!birthWeight)
            return std::nullopt;
    }
    const QDateTime now = QDateTime::currentDateTime();
    // A stored kitten keeps its id and creation time, while a new one gets the prepared id and the
    // current time. The old buyer name and contact have no field on this form, so they are carried
    // over; left out, they would be missing from the kitten that is written.
    return Kitten{.id = _existing ? _existing->id : _newId,
                  .litterId = _litterId,
                  .identifier = _identifier->text().trimmed(),
                  .sex = _sexValue,
                  .color = emptyToNull(_color->text()),
                  .markings = emptyToNull(_markings->text()),
                  .birthWeightKg = birthWeight,
                  .weightHistory = _weights,
                  .microchipNumber = emptyToNull(_microchip->text()),
                  .registrationNumber = emptyToNull(_registration->text()),
                  .placementStatus = _status,
                  .buyerName = _existing ? _existing->buyerName : std::nullopt,
                  .buyerContact = _existing ? _existing->buyerContact : std::nullopt,
                  .contractDocumentPath = emptyToNull(_contractPath->text()),
                  .buyerId = _buyerId,
                  .notes = emptyToNull(_notes->text()),
                  .createdAt = _existing ? _existing->createdAt : now,
                  .updatedAt = now};
}

// Puts the draft into the parameter and marks the fields that failed. True means that the draft
// exists and has no errors, so a caller may dereference it only after true.
bool KittenFormScreen::_validate(std::optional<Kitten>& kitten)
{
    kitten = draft();
    QList<KittenValidationError> errors;
    // Without a draft validateKitten has nothing to check, so the identifier is tested by hand. A
    // blank identifier next to a weight of "abc" then marks both fields in one go.
    if (kitten)
        errors = validateKitten(*kitten);
    else if (_identifier->text().trimmed().isEmpty())
        errors.append(KittenValidationError::missingIdentifier);
    // Each run either sets or clears the message of a field, so one from an earlier attempt goes
    // away once the input is corrected.
    if (errors.contains(KittenValidationError::missingIdentifier))
        _identifier->setError(
            [](const L& l) { return kittenValidationErrorLabel(l, KittenValidationError::missingIdentifier); });
    else
        _identifier->clearError();
    // This relies on draft failing for an unreadable weight and for nothing else. If draft gains
    // another reason to return nothing, this message would land on the wrong field.
    if (!kitten)
        _birthWeight->setError(&L::errorNumberUnreadable);
    else if (errors.contains(KittenValidationError::invalidBirthWeight))
        _birthWeight->setError(
            [](const L& l) { return kittenValidationErrorLabel(l, KittenValidationError::invalidBirthWeight); });
    else
        _birthWeight->clearError();
    if (!kitten || !errors.isEmpty()) {
        revealFirstFieldError(this);
        SnackBar::showMessage(window(), &L::errorFixBeforeSaving);
        return false;
    }
    return true;
}

void KittenFormScreen::_save()
{
    // Saving during loading would store the still blank fields, and saving during a write would
    // start a second one.
    if (_frame->writes().isPending() || isLoading())
        return;
    std::optional<Kitten> kitten;
    KittenRepository* kittens = AppDataScope::of(_context).kittenRepository;
    // Validation comes first, so the field messages appear even when there is no repository to
    // write to.
    if (!_validate(kitten) || !kittens)
        return;
    _frame->writes().closeAfter(kittens->upsert(*kitten), &L::healthFormWriteFailed);
}

// Stores the kitten first and opens the contract form only after the write has succeeded, because
// the route hands over ids and not the data typed here.
void KittenFormScreen::_createAgreement()
{
    if (_frame->writes().isPending() || isLoading())
        return;
    std::optional<Kitten> kitten;
    KittenRepository* kittens = AppDataScope::of(_context).kittenRepository;
    if (!_validate(kitten) || !kittens)
        return;
    // The button is visible only for reserved and placed, so the second branch stands for
    // reserved.
    const ContractType type = _status == KittenPlacementStatus::placed ? ContractType::kittenPurchaseInFull
                                                                        : ContractType::kittenReservation;
    // Copies for the continuation: the fields and the chosen buyer can change while the write
    // runs, and the contract has to match what was stored.
    const Kitten stored = *kitten;
    const std::optional<QString> buyerId = _buyerId;
    // Set before the write starts, so a further click on save, agreement or delete returns early.
    _frame->writes().setPending(true);
    // With the form as context, the continuations run in its thread and are not called once it has
    // been destroyed.
    kittens->upsert(stored)
        .then(this,
              [this, stored, type, buyerId] {
                  _frame->writes().setPending(false);
                  _frame->writes().clearMessages();
                  // The form edits the stored kitten from now on: a later save updates it.
                  _existing = stored;
                  // The type and the kitten's id are part of every route; "&buyerId=" follows only
                  // when a buyer was chosen at the time of the click.
                  QString route = u"/contracts/new?type="_qs + enumName(type) + u"&kittenId="_qs +
                                  AppRoutes::encode(stored.id);
                  if (buyerId)
                      route += u"&buyerId="_qs + AppRoutes::encode(*buyerId);
                  // The write takes time and the form may no longer be showing, in which case no
                  // contract form is pushed.
                  if (_frame->writes().isShown())
                      _context.router->push(route);
              })
        .onFailed(this, [this] { _frame->writes().fail(&L::healthFormWriteFailed); });
}

void KittenFormScreen::_addWeightEntry()
{
    // One dialog at a time: the member is set below and reset when the dialog finishes.
    if (_weightDialog)
        return;
    _weightDialog = new KittenWeightDialog(this);
    _weightDialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog deletes itself on closing, so the handler holds a guarded pointer that turns null
    // with it, and checks that before reading the entry.
    QPointer<KittenWeightDialog> dialog = _weightDialog;
    connect(_weightDialog, &QDialog::finished, this, [this, dialog] {
        if (dialog && dialog->entry()) {
            _weights.append(*dialog->entry());
            // Keeps the history in date order. The sort is stable, so a new entry on a day and
            // time already present goes behind the ones entered before it.
            std::stable_sort(_weights.begin(), _weights.end(),
                             [](const WeightEntry& a, const WeightEntry& b) { return a.date < b.date; });
            _showWeights();
        }
        _weightDialog = nullptr;
    });
    // Returns at once without blocking; the result comes through the finished signal.
    _weightDialog->open();
}

bool KittenFormScreen::isSaving() const
{
    return _frame->writes().isPending();
}

void KittenFormScreen::_delete()
{
    if (!_existing || _frame->writes().isPending())
        return;
    // The answer comes later, when the form may be gone or a write may have started. The guarded
    // pointer and both conditions are therefore checked again inside the callback, and the id is
    // read only then.
    QPointer<KittenFormScreen> self = this;
    ConfirmDialog::askDelete(this, [self] {
        if (!self || !self->_existing || self->_frame->writes().isPending())
            return;
        if (KittenRepository* kittens = AppDataScope::of(self->_context).kittenRepository)
            self->_frame->writes().closeAfter(kittens->remove(self->_existing->id), &L::healthFormWriteFailed);
    });
}

void KittenFormScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // These texts were set as finished strings and would stay in the old language, so they are
        // set again; _showPlacement does the same for the agreement button.
        const L& l10n = L::of(this);
        _addWeight->setText(l10n.kittenFormAddWeightEntry());
        _addBuyer->setToolTip(l10n.buyersAddBuyer());
        _showPlacement();
    }
    QWidget::changeEvent(event);
}

bool KittenFormScreen::event(QEvent* event)
{
    // The rows hold formatted text, so a new weight unit needs them built again from the stored
    // kilograms. The event still goes on to QWidget afterwards.
    if (event->type() == DisplaySettingsChangeEvent::eventType())
        _showWeights();
    return QWidget::event(event);
}
