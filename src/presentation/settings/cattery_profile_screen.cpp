/*
 * Builds a form over a cattery profile, fills it from the profile held when the page is made, and
 * reads it back into a new profile on saving. A table of names and member pointers drives both
 * directions: the constructor copies each listed text into a field of that name, and
 * enteredProfile reads the same fields. The breed choice is kept apart in _primaryBreedId, while
 * the list to choose from is rebuilt on each update of the repository watch. Saving is
 * asynchronous, guarded by _saving, and its outcome is handled with the window as context, since
 * the page can be gone by then.
 */
#include "presentation/settings/cattery_profile_screen.h"

#include "core/app/desktop_keys.h"

#include "core/data/app_context.h"
#include "core/settings/cattery_profile_controller.h"
#include "core/theme/app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "presentation/settings/parts/section_label.h"
#include "repositories/breed_repository.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// With no profile controller in the context the form starts from a default profile; _save and
// _skip test the same pointer and then do nothing.
CatteryProfile profileOf(const AppContext& context)
{
    return context.catteryProfile ? CatteryProfileScope::of(context).catteryProfile() : CatteryProfile{};
}

// The profile's twelve texts, by name, in form order (notes last).
struct ProfileText {
    const char* name;
    QString CatteryProfile::*member;
};
// Each name here must also be passed to makeField in the constructor: enteredProfile looks up a
// field for each entry and uses the pointer unchecked. The notes sit in a TextAreaField, so the
// constructor and enteredProfile copy them on lines of their own.
constexpr ProfileText kTexts[] = {
    {"catteryName", &CatteryProfile::catteryName},   {"ownerName", &CatteryProfile::ownerName},
    {"email", &CatteryProfile::email},               {"phone", &CatteryProfile::phone},
    {"address", &CatteryProfile::address},           {"city", &CatteryProfile::city},
    {"province", &CatteryProfile::province},         {"postalCode", &CatteryProfile::postalCode},
    {"website", &CatteryProfile::website},           {"registryOrg", &CatteryProfile::registryOrg},
    {"registryNumber", &CatteryProfile::registryNumber},
};

}  // namespace

// The initialisers rely on the order of declaration in the class: _initial comes before
// _primaryBreedId, which is copied from it. The fields, notes, picker and save button are created
// without a parent and get one when the column takes them.
CatteryProfileScreen::CatteryProfileScreen(AppContext& context, bool setupMode, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _setupMode(setupMode),
      _initial(profileOf(context)),
      _primaryBreedId(_initial.primaryBreedId),
      _bar(new AppBar(context, this)),
      _notes(new TextAreaField(3)),
      _primaryBreed(new DropDown),
      _saveButton(new QPushButton)
{
    // Makes one text field and registers it under its name for field(). Names are compared with
    // qstrcmp, as == on two char pointers would compare addresses. For "city" only the entry of
    // that name matches, so the field starts with _initial.city.
    auto makeField = [this](const char* name, auto label) {
        auto* field = new TextField;
        field->setObjectName(QString::fromLatin1(name));
        field->setLabel(label);
        for (const ProfileText& text : kTexts)
            if (qstrcmp(text.name, name) == 0)
                field->setText(_initial.*text.member);
        _fields.append({QString::fromLatin1(name), field});
        return field;
    };
    TextField* catteryName = makeField("catteryName", &L::catteryProfileName);
    catteryName->setPlaceholder(&L::catteryProfileNameHint);
    TextField* ownerName = makeField("ownerName", &L::catteryProfileOwnerName);
    TextField* email = makeField("email", &L::catteryProfileEmail);
    // Input method hints steer an on-screen keyboard and check nothing, so enteredProfile can
    // return any text here.
    email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    TextField* phone = makeField("phone", &L::catteryProfilePhone);
    phone->lineEdit()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    TextField* address = makeField("address", &L::catteryProfileAddress);
    TextField* city = makeField("city", &L::catteryProfileCity);
    TextField* province = makeField("province", &L::catteryProfileProvince);
    TextField* postalCode = makeField("postalCode", &L::catteryProfilePostalCode);
    TextField* website = makeField("website", &L::catteryProfileWebsite);
    website->setPlaceholder(UiText::plain(u"https://…"_qs));
    website->lineEdit()->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    TextField* registryOrg = makeField("registryOrg", &L::catteryProfileRegistryOrg);
    registryOrg->setPlaceholder(&L::catteryProfileRegistryOrgHint);
    TextField* registryNumber = makeField("registryNumber", &L::catteryProfileRegistryNumber);

    _notes->setObjectName(u"notes"_qs);
    _notes->setLabel(&L::catteryProfileNotes);
    _notes->setPlaceholder(&L::catteryProfileNotesHint);
    _notes->setText(_initial.notes);

    _primaryBreed->setObjectName(u"primaryBreed"_qs);
    _primaryBreed->setLabel(&L::catteryProfilePrimaryBreed);
    // The saved id goes in before the breeds are known. _showBreeds replaces the items only, here
    // with the single empty choice and later with the repository's list as well.
    _primaryBreed->setValue(_primaryBreedId);
    connect(_primaryBreed, &DropDown::picked, this, [this](const std::optional<QString>& id) { _primaryBreedId = id; });
    _showBreeds();

    _saveButton->setObjectName(u"catteryProfileSave"_qs);
    DesktopKeys::markFormSave(_saveButton);
    _saveButton->setIcon(kitGlyphIcon(u"check"_qs, QColor(AppTheme::kOnAccent)));
    _saveButton->setIconSize(QSize(20, 20));
    _saveButton->setCursor(Qt::PointingHandCursor);
    connect(_saveButton, &QPushButton::clicked, this, &CatteryProfileScreen::_save);

    if (_setupMode) {
        _skipButton = new QToolButton(_bar);
        _skipButton->setObjectName(u"setupSkip"_qs);
        _skipButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
        _skipButton->setCursor(Qt::PointingHandCursor);
        _skipButton->setMinimumHeight(40);
        connect(_skipButton, &QToolButton::clicked, this, &CatteryProfileScreen::_skip);
        _bar->addAction(_skipButton);
    }

    // The form. The scroll area holds the column before it is filled, so that each field
    // is styled once, as it is added.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"catteryProfileScroll"_qs);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    scroll->setWidget(form);
    column->setContentsMargins(16, 16, 16, 96);
    column->setSpacing(0);
    auto* intro = _setupMode ? new KitLabel(themeTextFont(&TextTheme::bodyLarge), &AppTheme::onSurface)
                             : new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant);
    intro->setObjectName(u"catteryProfileIntro"_qs);
    intro->setWordWrap(true);
    intro->setText(_setupMode ? UiText(&L::setupWelcomeBody) : UiText(&L::settingsCatterySectionDescription));
    column->addWidget(intro);
    column->addSpacing(20);

    // Both widgets get stretch 1, so they share the row evenly as far as their size limits allow:
    // a row of 612 pixels leaves (612 - 12) / 2 = 300 for each.
    auto pair = [](QWidget* first, QWidget* second) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        row->addWidget(first, 1);
        row->addWidget(second, 1);
        return row;
    };
    auto* infoHeading = new SectionLabel(&L::catteryProfileInfoHeading);
    column->addWidget(infoHeading);
    column->addSpacing(12);
    column->addLayout(pair(catteryName, ownerName));
    column->addSpacing(12);
    column->addLayout(pair(email, phone));
    column->addSpacing(12);
    column->addWidget(address);
    column->addSpacing(12);
    column->addLayout(pair(city, province));
    column->addSpacing(12);
    column->addLayout(pair(postalCode, website));
    column->addSpacing(24);
    column->addWidget(new SectionLabel(&L::catteryProfileRegistryHeading));
    column->addSpacing(12);
    column->addLayout(pair(registryOrg, registryNumber));
    column->addSpacing(12);
    column->addWidget(_primaryBreed);
    column->addSpacing(12);
    column->addWidget(_notes);
    column->addSpacing(24);
    column->addWidget(_saveButton);
    column->addStretch(1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(_bar);
    page->addWidget(scroll, 1);

    // Has to follow the creation of the bar, the skip button and the save button, whose texts are
    // set nowhere else.
    _retranslate();

    // Without a repository the picker keeps only its empty choice.
    if (BreedRepository* breeds = AppDataScope::of(_context).breedRepository) {
        _breedList = breeds->watchAll().listen(this, [this](const QList<Breed>& list) {
            _breeds = list;
            _showBreeds();
        });
    }
}

CatteryProfileScreen::~CatteryProfileScreen() = default;

// Linear search over the registered fields, null for an unknown name. "notes" is unknown here too,
// as it has its own accessor.
TextField* CatteryProfileScreen::field(const QString& name) const
{
    for (const auto& [fieldName, field] : _fields)
        if (fieldName == name)
            return field;
    return nullptr;
}

CatteryProfile CatteryProfileScreen::enteredProfile() const
{
    // Starts from a default profile and not from _initial, so a member added to CatteryProfile
    // needs a field or a line here, or a save resets it to its default.
    CatteryProfile profile;
    for (const ProfileText& text : kTexts)
        profile.*text.member = field(QString::fromLatin1(text.name))->text().trimmed();
    profile.notes = _notes->text().trimmed();
    profile.primaryBreedId = _primaryBreedId;
    return profile;
}

void CatteryProfileScreen::_showBreeds()
{
    QList<DropDownItem> items{{std::nullopt, &L::catFormSelectBreed}};
    for (const Breed& breed : std::as_const(_breeds)) {
        // Captured by value, because _breeds is replaced on the next update while the picker may
        // still hold the lambda. The name is resolved when the lambda is called, from the
        // localisation passed in, so it is not fixed to one language.
        const LocalizedText name = breed.name;
        items.append({breed.id, [name](const L& l10n) { return name.resolve(l10n.localeName()); }});
    }
    _primaryBreed->setItems(items);
}

void CatteryProfileScreen::_save()
{
    if (_saving || !_context.catteryProfile)
        return;
    const CatteryProfile profile = enteredProfile();
    CatteryProfileController& controller = CatteryProfileScope::of(_context);
    // The window outlives the page: in setup the page closes as soon as the profile counts,
    // and the message then shows over the dashboard.
    QPointer<QWidget> host = window();
    QPointer<CatteryProfileScreen> page = this;
    // Raised before the controller is called, so that a second click during the write returns at
    // the guard above. Both outcomes below lower it again if the page still exists.
    _saving = true;
    QFuture<void> saved = _setupMode ? controller.saveAndCompleteSetup(profile) : controller.save(profile);
    // A continuation is dropped when its context object is destroyed, so with the page as context
    // the message would be lost once setup closes it. A failed write skips then() and goes to
    // onFailed().
    saved
        .then(host.data(),
              [host, page] {
                  if (page)
                      page->_saving = false;
                  if (host)
                      SnackBar::showMessage(host, &L::catteryProfileSaved);
              })
        .onFailed(host.data(), [page] {
            // A failed write shows nothing; the page may save again.
            if (page)
                page->_saving = false;
        });
}

void CatteryProfileScreen::_skip()
{
    if (_context.catteryProfile)
        CatteryProfileScope::of(_context).markSetupPrompted();
}

void CatteryProfileScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
}

void CatteryProfileScreen::_retranslate()
{
    // The title and the button texts are passed as finished strings, so they have to be set again
    // for each language. Texts given as &L:: members are not touched here.
    const L& l10n = L::of(this);
    _bar->setTitle(_setupMode ? l10n.setupWelcomeTitle() : l10n.catteryProfileTitle());
    if (_skipButton)
        _skipButton->setText(l10n.setupSkip());
    _saveButton->setText(l10n.catteryProfileSave());
}
