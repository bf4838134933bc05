/*
 * Shows the form for a new or stored cat, including its weight history, and writes the result
 * through the cat repository. The widgets are built first and then filled from the stored cat; a
 * save reads the numbers, builds a draft, validates it and upserts it. Photo paths, the date of
 * birth and the weights live in members that widget signals update, and the draft is taken from
 * those. The photo picker shares a session with the screen; after a save and on closing, the
 * copies listed there are compared with the photos the stored cat names, and unnamed ones are
 * deleted.
 */
#include "presentation/cats/cat_form_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/settings/app_settings_controller.h"
#include "core/settings/display_settings_change_event.h"
#include "core/theme/app_theme.h"
#include "core/theme/apply_app_theme.h"
#include "core/utils/format_weight_kg.h"
#include "core/utils/parse_strict_number.h"
#include "l10n/app_localizations.h"
#include "presentation/cats/parts/cat_photo_picker.h"
#include "presentation/cats/parts/ethical_breeding_principles_card.h"
#include "presentation/cats/parts/photo_session.h"
#include "presentation/cats/parts/temperament_editor.h"
#include "presentation/cats/parts/validation_labels.h"
#include "presentation/cats/parts/welfare_review_editor.h"
#include "presentation/parts/labelled_field.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/empty_to_null.h"
#include "presentation/parts/form_frame.h"
#include "presentation/parts/format_date.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/list_tile.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "repositories/breed_repository.h"
#include "repositories/cat_repository.h"
#include "services/photos/photo_storage_service.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

using L = AppLocalizations;

namespace {

using TextLabel = QString (L::*)() const;

// Ties a text field to its slot, its object name, its label and the Cat member behind it. The
// pointer to member lets one loop in _fill load the optional texts and one loop in _buildDraft
// write them back, so a new optional text needs a row here and no code there.
struct TextRow {
    CatFormScreen::Text field;
    const char* name;
    TextLabel label;
    std::optional<QString> Cat::*member;  // null for the registered name and the numbers
};

// Identification texts in form order, the registered name first.
const TextRow kIdentification[] = {
    {CatFormScreen::Text::registeredName, "registeredName", &L::catFormRegisteredName, nullptr},
    {CatFormScreen::Text::callName, "callName", &L::catFormCallName, &Cat::callName},
    {CatFormScreen::Text::variety, "variety", &L::catFormVariety, &Cat::variety},
    {CatFormScreen::Text::color, "color", &L::catFormColor, &Cat::color},
    {CatFormScreen::Text::coatType, "coatType", &L::catFormCoatType, &Cat::coatType},
    {CatFormScreen::Text::coatLength, "coatLength", &L::catFormCoatLength, &Cat::coatLength},
    {CatFormScreen::Text::markings, "markings", &L::catFormMarkings, &Cat::markings},
    {CatFormScreen::Text::registrationOrganization, "registrationOrganization", &L::catFormRegistrationOrg,
     &Cat::registrationOrganization},
    {CatFormScreen::Text::registrationNumber, "registrationNumber", &L::catFormRegistrationNumber,
     &Cat::registrationNumber},
    {CatFormScreen::Text::microchipNumber, "microchipNumber", &L::catFormMicrochipNumber, &Cat::microchipNumber},
    {CatFormScreen::Text::tattoo, "tattoo", &L::catFormTattoo, &Cat::tattoo},
    {CatFormScreen::Text::dnaProfileNumber, "dnaProfileNumber", &L::catFormDnaProfileNumber, &Cat::dnaProfileNumber},
    {CatFormScreen::Text::breederName, "breederName", &L::catFormBreederName, &Cat::breederName},
    {CatFormScreen::Text::ownerName, "ownerName", &L::catFormOwnerName, &Cat::ownerName},
    {CatFormScreen::Text::country, "country", &L::catFormCountry, &Cat::country},
    {CatFormScreen::Text::location, "location", &L::catFormLocation, &Cat::location},
    {CatFormScreen::Text::titles, "titles", &L::catFormTitles, &Cat::titles},
};

// The enumerator's value is the field's slot in _texts. That list is sized by Text::height, so a
// field that gets a TextField must not come after height in the enum.
int indexOf(CatFormScreen::Text field)
{
    return static_cast<int>(field);
}

// Font and colour are handed over as functions of the theme, not as fixed values. The heading has
// no parent here; adding it to the form layout gives it one.
KitLabel* sectionHeading(TextLabel text)
{
    auto* heading = new KitLabel(
        [](const AppTheme& theme) {
            QFont font = theme.textTheme().titleMedium.font;
            font.setBold(true);
            return font;
        },
        [](const AppTheme& theme) { return theme.scheme().primary; });
    heading->setText(text);
    heading->setWordWrap(true);
    heading->setContentsMargins(0, 20, 0, 4);
    return heading;
}

// The main photo comes first: main a with additional b and c gives a, b, c. A path named in both
// places appears twice, which does no harm because the callers turn the list into a set.
QStringList photosOf(const std::optional<QString>& main, const QStringList& additional)
{
    QStringList all;
    if (main)
        all.append(*main);
    all.append(additional);
    return all;
}

// A picked day carries no time of day, so it is kept as 00:00 local time.
QDateTime localMidnight(QDate day)
{
    return QDateTime(day, QTime(0, 0));
}

}  // namespace

// ---------------------------------------------------------------------------------------
// WeightEntryDialog

WeightEntryDialog::WeightEntryDialog(const std::optional<WeightEntry>& entry, QWidget* parent)
    : QDialog(parent),
      _editing(entry.has_value()),
      _when(entry ? entry->date : QDateTime::currentDateTime()),
      _title(new KitLabel(themeTextFont(&TextTheme::titleLarge), &AppTheme::onSurface)),
      _weight(new TextField),
      _date(new DateField),
      _notes(new TextField),
      _confirm(new QPushButton),
      _cancel(new QPushButton)
{
    setObjectName(u"weightEntryDialog"_qs);
    setModal(true);
    _title->setProperty("role", u"dialogTitle"_qs);
    _title->setText(_editing ? UiText(&L::catFormEditWeightEntry) : UiText(&L::catFormAddWeightEntry));

    _weight->setObjectName(u"weightEntryWeight"_qs);
    _weight->setLabel(&L::catFormWeightKg);
    _weight->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _date->setObjectName(u"weightEntryDate"_qs);
    _date->setLabel(&L::weightHistoryDate);
    _date->setClearable(false);
    _date->setRange(QDate(1990, 1, 1), QDate::currentDate());
    // The date is set before dateChanged is connected below, so this call cannot replace the
    // entry's time of day with midnight. An entry from 14:30 keeps 14:30 unless the user picks a
    // date.
    _date->setDate(_when.date());
    _notes->setObjectName(u"weightEntryNotes"_qs);
    _notes->setLabel(&L::weightHistoryNotes);
    if (entry) {
        // Twelve significant digits without trailing zeros: 4.2 reads "4.2" and 4.0 reads "4". The
        // field holds kilograms whatever unit the rows are shown in, since confirm stores the
        // number as weightKg unconverted.
        _weight->setText(QString::number(entry->weightKg, 'g', 12));
        _notes->setText(entry->notes.value_or(QString()));
    }
    // An absent date is ignored, so _when holds a usable moment at any time and confirm need not
    // check it.
    connect(_date, &DateField::dateChanged, this, [this](const std::optional<QDate>& day) {
        if (day)
            _when = localMidnight(*day);
    });
    connect(_weight, &TextField::textChanged, _weight, &TextField::clearError);

    for (QPushButton* button : {_confirm, _cancel}) {
        button->setProperty("kind", u"text"_qs);
        // Buttons in a dialog are auto-default unless told otherwise, and Enter would then press
        // the one with the focus. With that off, the default set below makes Enter confirm.
        button->setAutoDefault(false);
    }
    _confirm->setObjectName(u"weightEntryConfirm"_qs);
    _cancel->setObjectName(u"weightEntryCancel"_qs);
    connect(_confirm, &QPushButton::clicked, this, &WeightEntryDialog::confirm);
    connect(_cancel, &QPushButton::clicked, this, &QDialog::reject);
    _confirm->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(_cancel);
    buttons->addWidget(_confirm);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(12);
    column->addWidget(_title);
    column->addWidget(_weight);
    column->addWidget(_date);
    column->addWidget(_notes);
    column->addLayout(buttons);
    setMinimumWidth(340);
    _retranslate();
    _weight->lineEdit()->setFocus();
}

// Closes the dialog only with a readable weight above zero; otherwise it stays open, with a
// message unless the field is empty. _result is filled before accept(), because the section reads
// it in its handler for accepted.
void WeightEntryDialog::confirm()
{
    const QString text = _weight->text().trimmed();
    const std::optional<double> kilograms = parseStrictNumber(text);
    if (!kilograms) {
        // An empty field names no weight; the dialog simply waits.
        if (text.isEmpty())
            _weight->clearError();
        else
            _weight->setError(&L::catFormNumberUnreadable);
        return;
    }
    // Zero is refused along with negative weights and gets the same message.
    if (*kilograms <= 0) {
        _weight->setError(&L::errorNegativeWeight);
        return;
    }
    _result = WeightEntry{.date = _when, .weightKg = *kilograms, .notes = emptyToNull(_notes->text())};
    accept();
}

void WeightEntryDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    QDialog::changeEvent(event);
}

// Sets the texts that are held as plain strings. It runs once from the constructor, because a
// change event arrives only when the language changes later, and again on each such event.
void WeightEntryDialog::_retranslate()
{
    const L& l = L::of(this);
    _confirm->setText(_editing ? l.commonSave() : l.commonAdd());
    _cancel->setText(l.commonCancel());
    setWindowTitle(_editing ? l.catFormEditWeightEntry() : l.catFormAddWeightEntry());
}

// ---------------------------------------------------------------------------------------
// WeightHistorySection

WeightHistorySection::WeightHistorySection(AppContext& context, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _rows(new QVBoxLayout),
      _empty(new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant)),
      _add(new QPushButton)
{
    setObjectName(u"weightHistorySection"_qs);
    _empty->setText(&L::catFormNoWeightEntries);
    _add->setObjectName(u"weightHistoryAdd"_qs);
    _add->setProperty("kind", u"text"_qs);
    _add->setIcon(kitGlyphIcon(u"add"_qs, currentAppTheme().accentInk()));
    connect(_add, &QPushButton::clicked, this, &WeightHistorySection::addEntry);

    _rows->setContentsMargins(0, 0, 0, 0);
    _rows->setSpacing(0);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(_empty);
    column->addLayout(_rows);
    column->addWidget(_add, 0, Qt::AlignLeft);
    _showRows();
    // The texts are set by the same code that handles a language change, so a made-up event is
    // passed straight to changeEvent. _add must exist by then.
    QEvent change(QEvent::LanguageChange);
    changeEvent(&change);
}

// Puts the oldest entry first. The sort is stable: entries dated 3 May, 1 May and 3 May become 1
// May followed by the two of 3 May in their earlier order. The list is taken by value, so the
// caller's own list keeps its order.
QList<WeightEntry> WeightHistorySection::sortedByDate(QList<WeightEntry> entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const WeightEntry& a, const WeightEntry& b) { return a.date < b.date; });
    return entries;
}

// Does not emit changed, which is kept for edits made by the user. A caller that holds its own
// copy of the entries has to set that itself, as _fill does.
void WeightHistorySection::setEntries(const QList<WeightEntry>& entries)
{
    _sorted = sortedByDate(entries);
    _showRows();
}

// The cast relies on _showRows putting nothing but ListTile objects into _rowWidgets. Titles come
// in row order, which is date order.
QStringList WeightHistorySection::rowTitles() const
{
    QStringList titles;
    for (QWidget* row : _rowWidgets)
        titles.append(static_cast<ListTile*>(row)->title());
    return titles;
}

QStringList WeightHistorySection::rowSubtitles() const
{
    QStringList subtitles;
    for (QWidget* row : _rowWidgets)
        subtitles.append(static_cast<ListTile*>(row)->subtitle());
    return subtitles;
}

// Throws the rows away and builds them again from _sorted. The click handlers capture the row's
// index, so this must run after every change of _sorted; otherwise a click would edit or delete a
// different entry.
void WeightHistorySection::_showRows()
{
    // Deletion is deferred because this can run inside the clicked signal of a delete button that
    // belongs to one of these rows. Deleting the row at once would destroy the button while it is
    // still emitting.
    for (QWidget* row : std::as_const(_rowWidgets))
        row->deleteLater();
    _rowWidgets.clear();
    _deleteButtons.clear();
    _empty->setVisible(_sorted.isEmpty());
    // Affects the display alone: the entries stay in kilograms. Without a settings controller the
    // rows show kilograms too.
    const WeightUnit unit = _context.settings ? _context.settings->weightUnit() : WeightUnit::kilograms;
    for (int i = 0; i < _sorted.size(); ++i) {
        const WeightEntry& entry = _sorted.at(i);
        auto* row = new ListTile;
        row->setObjectName(u"weightHistoryRow"_qs);
        row->setLeadingGlyph(u"monitor_weight"_qs);
        row->setTitle(UiText::plain(formatWeightKg(unit, entry.weightKg)));
        QString subtitle = formatDate(entry.date);
        if (entry.notes)
            subtitle += u" · "_qs + *entry.notes;
        row->setSubtitle(UiText::plain(subtitle));
        row->setClickable(true);
        connect(row, &ListTile::clicked, this, [this, i] { editEntry(i); });
        auto* remove = new QToolButton;
        remove->setObjectName(u"weightHistoryDelete"_qs);
        remove->setIcon(kitGlyphIcon(u"delete_outline"_qs, currentAppTheme().onSurfaceVariant()));
        remove->setIconSize(QSize(22, 22));
        remove->setToolTip(L::of(this).commonDelete());
        remove->setAccessibleName(L::of(this).commonDelete());
        // The list and the rows are brought up to date before changed is emitted, so a listener
        // that asks the section for its rows sees the state it was told about.
        connect(remove, &QToolButton::clicked, this, [this, i] {
            QList<WeightEntry> next = _sorted;
            next.removeAt(i);  // that entry, not every entry with the same values
            _sorted = next;
            _showRows();
            emit changed(_sorted);
        });
        row->addTrailing(remove);
        _deleteButtons.append(remove);
        _rowWidgets.append(row);
        _rows->addWidget(row);
    }
}

void WeightHistorySection::addEntry()
{
    _openDialog(std::nullopt);
}

// The index counts in date order, as the rows do. One outside the list is ignored.
void WeightHistorySection::editEntry(int index)
{
    if (index >= 0 && index < _sorted.size())
        _openDialog(index);
}

// Adds an entry when the index is empty and replaces that entry otherwise. Both ways end in the
// same handler, which sorts, rebuilds the rows and reports the new list.
void WeightHistorySection::_openDialog(std::optional<int> index)
{
    // One dialog at a time: a further request while one is open is dropped.
    if (_dialog)
        return;
    _dialog = new WeightEntryDialog(index ? std::optional<WeightEntry>(_sorted.at(*index)) : std::nullopt, this);
    _dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The handler for accepted captures this local pointer instead of reading _dialog, so it does
    // not matter whether finished has already reset the member.
    WeightEntryDialog* dialog = _dialog;
    // The index names a row of the list shown when the dialog opened; the list cannot
    // change while the modal dialog is open.
    connect(dialog, &QDialog::finished, this, [this] { _dialog = nullptr; });
    connect(dialog, &QDialog::accepted, this, [this, dialog, index] {
        // This result() is the dialog's optional entry, not the integer code of QDialog.
        if (!dialog->result())
            return;
        QList<WeightEntry> next = _sorted;
        // An edited entry is replaced in its place and the list is then sorted again, so a new
        // date can move it to another row. An index past the end would append the entry instead of
        // writing outside the list.
        if (index && *index < next.size())
            next[*index] = *dialog->result();
        else
            next.append(*dialog->result());
        _sorted = sortedByDate(next);
        _showRows();
        emit changed(_sorted);
    });
    // open() returns at once, unlike exec(), so the outcome arrives through the signals connected
    // above and they must be connected first.
    dialog->open();
}

// Weights and dates are put into the rows as finished strings, so a change of the display settings
// needs the rows built again. The event still goes on to QWidget.
bool WeightHistorySection::event(QEvent* event)
{
    if (event->type() == DisplaySettingsChangeEvent::eventType())
        _showRows();
    return QWidget::event(event);
}

void WeightHistorySection::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        _add->setText(L::of(this).catFormAddWeightEntry());
        // The delete buttons hold plain strings, so the existing ones have to be given the new
        // texts one by one.
        for (QToolButton* remove : std::as_const(_deleteButtons)) {
            remove->setToolTip(L::of(this).commonDelete());
            remove->setAccessibleName(L::of(this).commonDelete());
        }
    }
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------------------------------
// CatFormScreen

CatFormScreen::CatFormScreen(AppContext& context, std::optional<QString> catId, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _catId(std::move(catId)),
      _newId(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      _session(std::make_shared<PhotoSession>()),
      _frame(new FormFrame(context, {.width = 760, .bottomMargin = 24}, this))
{
    setObjectName(u"catFormScreen"_qs);
    // Remembers the route on top while the screen is being built. _isShown later asks about this
    // key, so a pop is meant for this screen and not for one opened above it.
    if (_context.router)
        _routeKey = _context.router->topKey();
    _session->photos = _context.services.photos;
    // A new cat has its id before it is stored, so photos added before the first save already have
    // an owner. For a stored cat _fill replaces this id with the cat's own.
    _session->ownerCatId = _newId;

    _frame->setTitle(_catId ? UiText(&L::catFormTitleEdit) : UiText(&L::catFormTitleNew));
    _frame->addSaveAction()->setObjectName(u"catFormSaveAction"_qs);
    connect(_frame, &FormFrame::saveRequested, this, &CatFormScreen::save);
    // Cancelling only leaves the screen. The photo copies made meanwhile are cleared up by the
    // destructor.
    connect(_frame, &FormFrame::cancelRequested, this, [this] {
        if (_isShown())
            _context.router->pop();
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_frame);

    // The widgets must exist before _load runs: for a new cat it shows the fields and updates the
    // save buttons within the same call.
    _build();
    _load();
}

CatFormScreen::~CatFormScreen()
{
    // Closed without a save of them: the copies made here that the stored cat does not
    // name go; a copy still on its way is deleted when it lands.
    _session->open = false;
    // _storedPhotos holds what the last load or successful save named. For a new cat that was not
    // saved it is empty, so all copies go; after a save the copies the cat names are kept.
    _deleteUnnamed(_session->copies, _storedPhotos);
}

QPushButton* CatFormScreen::saveButton() const
{
    return _frame->saveButton();
}

QPushButton* CatFormScreen::cancelButton() const
{
    return _frame->cancelButton();
}

QToolButton* CatFormScreen::saveAction() const
{
    return _frame->saveAction();
}

AppBar* CatFormScreen::appBar() const
{
    return _frame->appBar();
}

// Gives the same id before and after the first save, because the draft is built with this id and
// _saved then makes the draft the loaded cat. Trying again after a failed save therefore writes
// the same record and not a second one.
QString CatFormScreen::recordId() const
{
    return _loaded ? _loaded->id : _newId;
}

// Creates the widgets once, in the order they appear, and connects those whose values are kept in
// members. Nothing is loaded here; the defaults set along the way are what a new cat starts with.
void CatFormScreen::_build()
{
    QVBoxLayout* form = _frame->fields();
    form->setSpacing(10);

    // makeText writes by index, so the list needs its full size first. Slots for which no field is
    // made stay null.
    _texts.resize(indexOf(Text::height) + 1, nullptr);
    // Makes the field, files it under its slot and returns it for the caller to place. The row's
    // name ends the object name: callName gives catForm_callName.
    auto makeText = [this](const TextRow& row) {
        auto* field = new TextField;
        field->setObjectName(u"catForm_"_qs + QString::fromLatin1(row.name));
        field->setLabel(row.label);
        _texts[indexOf(row.field)] = field;
        return field;
    };

    // 1. Photos.
    _photos = new CatPhotoPicker(_context, _session);
    // The screen's two members are the record of the chosen photos. Each of these handlers changes
    // a member and then hands both to the picker, so that what it shows and what the draft stores
    // stay the same.
    connect(_photos, &CatPhotoPicker::mainPhotoChanged, this, [this](const std::optional<QString>& path) {
        _photoPath = path;
        _photos->setPhotos(_photoPath, _additionalPhotoPaths);
    });
    connect(_photos, &CatPhotoPicker::additionalPhotoAdded, this, [this](const QString& path) {
        _additionalPhotoPaths.append(path);  // the list as it is now, not as it was at the pick
        _photos->setPhotos(_photoPath, _additionalPhotoPaths);
    });
    connect(_photos, &CatPhotoPicker::additionalPhotoRemoved, this, [this](const QString& path) {
        // Drops the path from the list, wherever it occurs. The screen deletes files after a
        // successful save or on closing, so removing a photo and then cancelling does not make it
        // delete one the stored cat still names.
        _additionalPhotoPaths.removeAll(path);
        _photos->setPhotos(_photoPath, _additionalPhotoPaths);
    });
    // Save is blocked while the picker is busy; otherwise a draft could be stored without a photo
    // that is still being copied.
    connect(_photos, &CatPhotoPicker::busyChanged, this, &CatFormScreen::_updateSaveEnabled);
    form->addWidget(_photos);

    // 2. Identification.
    auto addHeading = [&](TextLabel text) {
        KitLabel* heading = sectionHeading(text);
        _headings.append(heading);
        form->addWidget(heading);
    };
    addHeading(&L::catFormSectionIdentification);
    // The table is placed by position: rows 0 and 1 here, row 2 after the breed, and the rows from
    // 3 on after the date of birth. A row inserted among the first three shifts which fields land
    // in these places.
    form->addWidget(makeText(kIdentification[0]));
    form->addWidget(makeText(kIdentification[1]));

    _breed = new DropDown;
    _breed->setObjectName(u"catFormBreed"_qs);
    _breed->setLabel(&L::catFormBreed);
    // Until a breed list arrives, or when there is no breed repository, the empty choice is the
    // only one.
    _breed->setItems({{std::nullopt, &L::catFormSelectBreed}});
    form->addWidget(_breed);
    if (BreedRepository* breeds = AppDataScope::of(_context).breedRepository) {
        _breeds = breeds->watchAll().listen(this, [this](const QList<Breed>& list) {
            QList<DropDownItem> items{{std::nullopt, &L::catFormSelectBreed}};
            for (const Breed& breed : list) {
                // The label function runs later, when the breed in the delivered list may be gone,
                // so it captures its own copy of the name. It resolves the name for the language
                // it is called with.
                const LocalizedText name = breed.name;
                items.append({breed.id, [name](const L& l) { return name.resolve(l.localeName()); }});
            }
            // The drop-down keeps an id that names no listed breed.
            _breed->setItems(items);
        });
    }

    form->addWidget(makeText(kIdentification[2]));  // variety

    _sex = new DropDown;
    _sex->setObjectName(u"catFormSex"_qs);
    _sex->setLabel(&L::catFormSex);
    // The drop-down holds enum values as names. _buildDraft turns them back with enumFromNameOr,
    // so the items and the reading side must use the same naming.
    _sex->setItems({{enumName(Sex::female), &L::catsSexFemale}, {enumName(Sex::male), &L::catsSexMale}});
    _sex->setValue(enumName(Sex::female));
    form->addWidget(_sex);

    _dateOfBirth = new DateField;
    _dateOfBirth->setObjectName(u"catFormDateOfBirth"_qs);
    _dateOfBirth->setLabel(&L::catFormDateOfBirth);
    _dateOfBirth->setPlaceholder(&L::commonSelectDate);
    _dateOfBirth->setClearable(false);
    // The range runs one day past today, so it does not by itself rule out a future date; save
    // leaves that to validateCat. The end is fixed when the form is built.
    _dateOfBirth->setRange(QDate(1990, 1, 1), QDate::currentDate().addDays(1));
    // The field deals in days while the cat stores a date with a time, so the value is kept in a
    // member. An absent day leaves the earlier value in place.
    connect(_dateOfBirth, &DateField::dateChanged, this, [this](const std::optional<QDate>& day) {
        if (day)
            _dateOfBirthValue = localMidnight(*day);
    });
    form->addWidget(_dateOfBirth);

    for (int i = 3; i < int(std::size(kIdentification)); ++i)
        form->addWidget(makeText(kIdentification[i]));
    textField(Text::titles)->setHelper(&L::catFormTitlesHelper);

    _notes = new TextAreaField(3);
    _notes->setObjectName(u"catForm_notes"_qs);
    _notes->setLabel(&L::catFormNotes);
    form->addWidget(_notes);

    // 3. Pedigree.
    addHeading(&L::catFormSectionPedigree);
    _sire = new CatPicker(_context, &L::catFormSire, Sex::male);
    _sire->setObjectName(u"catFormSire"_qs);
    _dam = new CatPicker(_context, &L::catFormDam, Sex::female);
    _dam->setObjectName(u"catFormDam"_qs);
    // A stored cat is left out of the choices for its own parents. A new cat has no record yet
    // that could be offered.
    if (_catId) {
        _sire->setExcludedCatId(_catId);
        _dam->setExcludedCatId(_catId);
    }
    form->addWidget(_sire);
    form->addWidget(_dam);

    // 4. Physical.
    addHeading(&L::catFormSectionPhysical);
    _bloodType = new DropDown;
    _bloodType->setObjectName(u"catFormBloodType"_qs);
    _bloodType->setLabel(&L::catFormBloodType);
    _bloodType->setHelper(&L::catFormBloodTypeHelper);
    _bloodType->setItems({{enumName(BloodType::unknown), &L::bloodTypeUnknown},
                          {enumName(BloodType::a), &L::bloodTypeA},
                          {enumName(BloodType::b), &L::bloodTypeB},
                          {enumName(BloodType::ab), &L::bloodTypeAB}});
    _bloodType->setValue(enumName(BloodType::unknown));
    form->addWidget(_bloodType);

    // The two number fields stay outside kIdentification, so the loops that copy texts pass them
    // by. _fill writes them and _readNumbers reads them. makeText takes what it needs from the row
    // at once, so a temporary row is enough.
    TextField* score = makeText({Text::bodyConditionScore, "bodyConditionScore", &L::catFormBodyConditionScore, nullptr});
    score->setHelper(&L::catFormBcsHelper);
    // A hint guides on-screen keyboards but does not restrict what can be typed, so _readNumbers
    // still has to check the text.
    score->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    form->addWidget(score);
    TextField* height = makeText({Text::height, "height", &L::catFormHeight, nullptr});
    height->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    form->addWidget(height);

    _weights = new WeightHistorySection(_context);
    // Keeps the screen's copy in step with the user's edits; _buildDraft reads that copy and not
    // the section.
    connect(_weights, &WeightHistorySection::changed, this,
            [this](const QList<WeightEntry>& entries) { _weightHistory = entries; });
    form->addWidget(_weights);

    // 5. Temperament.
    addHeading(&L::catFormSectionTemperament);
    _temperament = new TemperamentEditor;
    form->addWidget(_temperament);

    // 6. Welfare review.
    addHeading(&L::catFormSectionWelfareReview);
    form->addWidget(new EthicalBreedingPrinciplesCard);
    _welfare = new WelfareReviewEditor;
    form->addWidget(_welfare);

    // 7. Cancel and Save.
    _frame->addButtons();
    _frame->buttonRow()->setContentsMargins(0, 16, 0, 0);
    _frame->cancelButton()->setObjectName(u"catFormCancel"_qs);
    _frame->saveButton()->setObjectName(u"catFormSave"_qs);

    // A field's message stays until the next Save, as the validator's do; a number
    // message goes once the text changes.
    for (Text number : {Text::bodyConditionScore, Text::height})
        connect(textField(number), &TextField::textChanged, textField(number), &TextField::clearError);
}

// Gives null for the notes, which are a text area kept outside _texts. Callers that accept any
// field must handle Text::notes first, as the three methods below do.
TextField* CatFormScreen::textField(Text field) const
{
    return _texts.value(indexOf(field));
}

QString CatFormScreen::fieldText(Text field) const
{
    if (field == Text::notes)
        return _notes->text();
    return textField(field)->text();
}

void CatFormScreen::setFieldText(Text field, const QString& text)
{
    if (field == Text::notes)
        _notes->setText(text);
    else
        textField(field)->setText(text);
}

QString CatFormScreen::fieldError(Text field) const
{
    if (field == Text::notes)
        return _notes->error();
    return textField(field)->error();
}

// A new cat gets the form at once, as does a screen without a cat repository. For a stored cat the
// form waits for the read, and _loading keeps save from running until then.
void CatFormScreen::_load()
{
    if (!_catId) {
        _showLoaded();
        return;
    }
    CatRepository* cats = AppDataScope::of(_context).catRepository;
    if (!cats) {
        _showLoaded();
        return;
    }
    const QString id = *_catId;
    // The screen is passed as context to both handlers, which ties them to its lifetime: they do
    // not run once it has been destroyed.
    cats->getById(id)
        .then(this,
              [this](const std::optional<Cat>& cat) {
                  if (cat)
                      _fill(*cat);
                  _showLoaded();
              })
        .onFailed(this, [this] {
            // A failed read offers no form: saving it would store a second cat.
            _loading = false;
            _frame->showLoadFailed(&L::catFormLoadFailed);
        });
}

// Spreads the cat over the widgets and over the members that _buildDraft reads. A value the form
// edits must be handled in both methods; one that is written there but not loaded here would be
// overwritten by the next save.
void CatFormScreen::_fill(const Cat& cat)
{
    _loaded = cat;
    _session->ownerCatId = cat.id;
    // The registered name is not optional in Cat, so it is copied by hand and its table row has no
    // member.
    textField(Text::registeredName)->setText(cat.registeredName);
    for (const TextRow& row : kIdentification)
        if (row.member)
            textField(row.field)->setText((cat.*row.member).value_or(QString()));
    _notes->setText(cat.notes.value_or(QString()));
    textField(Text::bodyConditionScore)->setText(cat.bodyConditionScore ? QString::number(*cat.bodyConditionScore) : QString());
    textField(Text::height)->setText(cat.heightCm ? QString::number(*cat.heightCm, 'g', 12) : QString());
    _breed->setValue(cat.breedId);
    _sex->setValue(enumName(cat.sex));
    _bloodType->setValue(enumName(cat.bloodType));
    _dateOfBirthValue = cat.dateOfBirth;
    _dateOfBirth->setDate(cat.dateOfBirth ? std::optional<QDate>(cat.dateOfBirth->date()) : std::nullopt);
    _sire->setSelectedCatId(cat.sireId);
    _dam->setSelectedCatId(cat.damId);
    _weightHistory = cat.weightHistory;
    _weights->setEntries(cat.weightHistory);
    _temperament->setProfile(cat.temperament);
    _temperament->generalNotesField()->setText(cat.temperament.generalNotes.value_or(QString()));
    _welfare->setProfile(cat.welfareReview);
    _welfare->generalNotesField()->setText(cat.welfareReview.generalNotes.value_or(QString()));
    _photoPath = cat.photoPath;
    _additionalPhotoPaths = cat.additionalPhotoPaths;
    _photos->setPhotos(_photoPath, _additionalPhotoPaths);
    const QStringList stored = photosOf(cat.photoPath, cat.additionalPhotoPaths);
    // Records what storage names now. Later edits change _photoPath and _additionalPhotoPaths but
    // not this set, which lets _saved find the photos that were dropped.
    _storedPhotos = QSet<QString>(stored.begin(), stored.end());
}

void CatFormScreen::_showLoaded()
{
    // Has to come before _updateSaveEnabled, which would otherwise keep the save buttons disabled.
    _loading = false;
    _frame->showFields();
    _updateSaveEnabled();
}

// Reads both numbers and marks the fields that cannot be read; an empty field means no value. For
// the score, "5" gives 5, "4.5" asks for a whole number, and "5000000000" is cut to 1000 so that
// it fits an int. Whether a number is in range is left to validateCat. An unreadable number leaves
// its result empty, just like an empty field, so the caller must check the return value.
bool CatFormScreen::_readNumbers(std::optional<int>& score, std::optional<double>& height)
{
    bool readable = true;
    score.reset();
    height.reset();

    const QString scoreText = textField(Text::bodyConditionScore)->text().trimmed();
    if (!scoreText.isEmpty()) {
        const std::optional<double> value = parseStrictNumber(scoreText);
        if (!value) {
            textField(Text::bodyConditionScore)->setError(&L::catFormNumberUnreadable);
            readable = false;
        } else if (std::trunc(*value) != *value) {
            textField(Text::bodyConditionScore)->setError(&L::catFormWholeNumberRequired);
            readable = false;
        } else {
            // Whole numbers beyond any score stay out of range rather than overflow.
            score = int(std::clamp(*value, -1000.0, 1000.0));
        }
    }

    const QString heightText = textField(Text::height)->text().trimmed();
    if (!heightText.isEmpty()) {
        height = parseStrictNumber(heightText);
        if (!height) {
            textField(Text::height)->setError(&L::catFormNumberUnreadable);
            readable = false;
        }
    }
    return readable;
}

// Gathers the form into a cat without changing the screen, so a draft that fails validation can
// simply be dropped. The numbers are passed in because reading them can put messages on the
// fields.
Cat CatFormScreen::_buildDraft(const QDateTime& now, std::optional<int> score, std::optional<double> height) const
{
    // A copy of the loaded cat, so that what the form does not show stays as stored.
    Cat draft = _loaded.value_or(Cat{});
    draft.id = recordId();
    draft.registeredName = textField(Text::registeredName)->text().trimmed();
    for (const TextRow& row : kIdentification)
        if (row.member)
            draft.*row.member = emptyToNull(textField(row.field)->text());
    draft.notes = emptyToNull(_notes->text());
    draft.bodyConditionScore = score;
    draft.heightCm = height;
    draft.breedId = _breed->value();
    // An absent or unknown name falls back to the value the drop-down starts with.
    draft.sex = enumFromNameOr<Sex>(_sex->value().value_or(QString()), Sex::female);
    draft.bloodType = enumFromNameOr<BloodType>(_bloodType->value().value_or(QString()), BloodType::unknown);
    draft.dateOfBirth = _dateOfBirthValue;
    draft.sireId = _sire->selectedCatId();
    draft.damId = _dam->selectedCatId();
    draft.weightHistory = _weightHistory;
    draft.temperament = _temperament->profile();
    draft.welfareReview = _welfare->profile();
    draft.photoPath = _photoPath;
    draft.additionalPhotoPaths = _additionalPhotoPaths;
    // Set on the first save only. Afterwards _loaded holds the stored cat, so its creation time
    // and flags come along with the copy above.
    if (!_loaded) {
        draft.isRetired = false;
        draft.isFavorite = false;
        draft.createdAt = now;
    }
    draft.updatedAt = now;
    return draft;
}

// Slots without a field are null and are skipped. The notes are not touched, because neither
// _readNumbers nor _showErrors puts a message on them.
void CatFormScreen::_clearErrors()
{
    for (TextField* field : std::as_const(_texts))
        if (field)
            field->clearError();
    _dateOfBirth->clearError();
    _sire->dropDown()->clearError();
    _dam->dropDown()->clearError();
}

void CatFormScreen::_showErrors(const QList<CatValidationError>& errors)
{
    for (CatValidationError error : errors) {
        // The message is a function of the localization and not a finished string, so the text is
        // looked up when it is needed. The error is captured by value because the function
        // outlives this loop.
        const UiText message = [error](const L& l) { return catValidationErrorLabel(l, error); };
        switch (error) {
        case CatValidationError::missingRegisteredName: textField(Text::registeredName)->setError(message); break;
        case CatValidationError::futureDateOfBirth: _dateOfBirth->setError(message); break;
        case CatValidationError::invalidBodyConditionScore: textField(Text::bodyConditionScore)->setError(message); break;
        case CatValidationError::invalidHeight: textField(Text::height)->setError(message); break;
        case CatValidationError::catIsOwnParent: {
            // The error does not say which parent is meant, so both are compared with the cat's
            // own id, and both are marked if both match.
            const QString id = recordId();
            if (_sire->selectedCatId() == id)
                _sire->dropDown()->setError(message);
            if (_dam->selectedCatId() == id)
                _dam->dropDown()->setError(message);
            break;
        }
        }
    }
}

// Runs the whole save: clear old messages, read the numbers, build the draft, validate it, then
// store it. It does nothing while the cat is loading, a save is running or the picker is busy, or
// after a failed load. The check is needed here as well because _updateSaveEnabled covers only the
// buttons.
void CatFormScreen::save()
{
    if (_loading || _saving || _photos->isBusy() || _frame->hasFailed())
        return;
    CatRepository* cats = AppDataScope::of(_context).catRepository;
    if (!cats)
        return;
    // Must come before _readNumbers, which sets new messages on the same fields.
    _clearErrors();
    std::optional<int> score;
    std::optional<double> height;
    const bool readable = _readNumbers(score, height);
    // One moment serves both the validation and the timestamps, so the test for a future date and
    // the stored update time cannot disagree.
    const QDateTime now = QDateTime::currentDateTime();
    const Cat draft = _buildDraft(now, score, height);
    const QList<CatValidationError> errors = validateCat(draft, now);
    _showErrors(errors);
    // The two conditions are separate because an unreadable number reaches the draft as an absent
    // one, which validateCat cannot tell from an empty field. The check comes after _showErrors,
    // so messages of both kinds appear together.
    if (!readable || !errors.isEmpty()) {
        revealFirstFieldError(this);
        SnackBar::showMessage(this, &L::errorFixBeforeSaving);
        return;
    }

    // Set before the write starts, so that a second request is turned away until this one has
    // ended.
    _saving = true;
    _updateSaveEnabled();
    // The handler keeps its own copy of the draft. _saved thus works with exactly what was
    // written, even if the user has changed the form in the meantime.
    cats->upsert(draft)
        .then(this, [this, draft] { _saved(draft); })
        .onFailed(this, [this] {
            // Nothing was stored, so no photo copy is deleted.
            _saving = false;
            _updateSaveEnabled();
            SnackBar::showMessage(this, &L::catFormSaveFailed);
        });
}

// Clears up photos once the cat is stored, then leaves the screen. Candidates are the photos named
// before plus the copies made here; those the draft does not name are deleted. With a and b
// stored, c and d copied, and a and d in the draft, b and c go. Doing this after the write means
// that a failed save costs no photo.
void CatFormScreen::_saved(const Cat& draft)
{
    _saving = false;
    SnackBar::dismissOver(this);
    const QStringList named = photosOf(draft.photoPath, draft.additionalPhotoPaths);
    const QSet<QString> namedSet(named.begin(), named.end());
    QStringList candidates = QStringList(_storedPhotos.begin(), _storedPhotos.end());
    candidates.append(_session->copies);
    // _deleteUnnamed passes this id on to the photo service, so it has to be set before the call.
    _session->ownerCatId = draft.id;
    _deleteUnnamed(candidates, namedSet);
    _storedPhotos = namedSet;
    // Later closing must not delete what the stored cat now names.
    _loaded = draft;
    _updateSaveEnabled();
    // If the router no longer lets this route close, the screen stays as it is. A later save then
    // updates the same cat, since _loaded is set.
    if (_isShown())
        _context.router->pop();
}

// Asks the photo service to delete the candidates that are not named. A path can come both from
// the stored photos and from the session's copies, so those already handled are remembered and
// asked for once. Without a photo service nothing happens.
void CatFormScreen::_deleteUnnamed(const QStringList& candidates, const QSet<QString>& named) const
{
    PhotoStorageService* photos = _context.services.photos;
    if (!photos)
        return;
    QSet<QString> done;
    for (const QString& path : candidates) {
        if (named.contains(path) || done.contains(path))
            continue;
        done.insert(path);
        // The owner's id lets the service delete a copy that this cat alone named.
        photos->deletePhoto(path, _session->ownerCatId);
    }
}

// False without a router, which is why the callers may use _context.router right after a true
// answer without a check of their own.
bool CatFormScreen::_isShown() const
{
    return _context.router && _context.router->canClose(_routeKey);
}

// Keeps the button below the form and the action in the bar in step. It reads the conditions
// afresh and does not watch them, so it must be called after each change of _loading, _saving or
// the picker's busy state.
void CatFormScreen::_updateSaveEnabled()
{
    const bool enabled = !_loading && !_saving && !_photos->isBusy();
    _frame->saveButton()->setEnabled(enabled);
    _frame->saveAction()->setEnabled(enabled);
}
