/*
 * Builds the settings page as one column of headed sections and keeps its controls in step with
 * the stored settings. A click goes from a button group or the drop-down to the matching
 * controller in the context; a row click pushes a route. In the other direction _showValues()
 * reads the controllers and marks the controls, once at the end of construction and again on a
 * display settings or language change. Controllers and router may be absent from the context, so
 * each use is guarded by a null test.
 */
#include "presentation/settings/settings_screen.h"

#include "core/config/app_info.h"
#include "core/data/app_context.h"
#include "core/localization/display_language.h"
#include "core/routing/app_router.h"
#include "core/settings/app_settings_controller.h"
#include "core/settings/cattery_profile_controller.h"
#include "core/settings/display_settings_change_event.h"
#include "core/settings/locale_controller.h"
#include "core/theme/app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/kit_label.h"
#include "presentation/settings/parts/language_names.h"
#include "presentation/settings/parts/section_divider.h"
#include "presentation/settings/parts/section_header.h"
#include "presentation/settings/parts/settings_row.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// The position in these arrays is the button id in the group, used both ways: a click turns an id
// into a value, and _showValues() turns a value into an id. The order must match the texts given
// to radioColumn(), and the limits 3 and 2 written out further down must change along with the
// arrays.
constexpr AppThemeMode kThemes[] = {AppThemeMode::system, AppThemeMode::light, AppThemeMode::dark};
constexpr WeightUnit kUnits[] = {WeightUnit::kilograms, WeightUnit::pounds};

// A radio row, chosen by a click anywhere on it, whose text is read again on a language
// change.
class RadioRow : public QRadioButton {
public:
    // The UiText is kept beside the resolved string, because the button itself holds only the
    // finished wording and could not be translated again from that.
    RadioRow(const UiText& text, QWidget* parent = nullptr) : QRadioButton(parent), _text(text)
    {
        setText(_text.resolve());
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(40);
    }

protected:
    // A plain QRadioButton reacts only on its indicator and label; taking the whole rectangle
    // makes the empty space to the right of a short text clickable too.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void changeEvent(QEvent* event) override
    {
        QRadioButton::changeEvent(event);
        // Plain text, such as a language's own name, is the same in every language and is left
        // alone.
        if (event->type() == QEvent::LanguageChange && _text.isCatalogText())
            setText(_text.resolve());
    }

private:
    UiText _text;
};

// The radio rows of a group, indented like the rows of a list.
QWidget* radioColumn(QButtonGroup* group, const QList<UiText>& texts, const QString& namePrefix)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(16, 0, 16, 0);
    column->setSpacing(0);
    for (int i = 0; i < texts.size(); ++i) {
        auto* button = new RadioRow(texts.at(i));
        button->setObjectName(namePrefix + QString::number(i));
        // The id is set explicitly to the row number. Without it QButtonGroup hands out negative
        // ids, and the click handlers and button(row) lookups would no longer find their rows.
        group->addButton(button, i);
        column->addWidget(button);
    }
    return box;
}

}  // namespace

// Widgets are created without a parent and get one when they are added to the column, while the
// button groups, which are not widgets, are owned by the page directly. The object names set along
// the way are what row() searches for, so renaming one breaks its lookup.
SettingsScreen::SettingsScreen(AppContext& context, QWidget* parent)
    : ScrollPage(context, &L::navSettings, QMargins(0, 8, 0, 8), parent),
      _context(context),
      _profileRow(new SettingsRow(u"home"_qs, &L::catteryProfileEditLabel)),
      _languages(new QButtonGroup(this)),
      _themes(new QButtonGroup(this)),
      _units(new QButtonGroup(this)),
      _currency(new DropDown),
      _credit(new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant))
{
    QVBoxLayout* column = this->column();

    // Cattery profile.
    column->addWidget(new SectionHeader(&L::settingsCatterySectionTitle, &L::settingsCatterySectionDescription));
    _profileRow->setObjectName(u"settingsProfileRow"_qs);
    connect(_profileRow, &ListTile::clicked, this, [this] { _push(u"/settings/cattery-profile"_qs); });
    column->addWidget(_profileRow);
    column->addWidget(new SectionDivider);

    // Language.
    column->addWidget(new SectionHeader(&L::settingsLanguageSectionTitle, &L::settingsLanguageSectionDescription));
    // The system default takes id 0, which shifts the language codes by one: the code at index i
    // has id i + 1.
    QList<UiText> languageTexts{&L::settingsLanguageSystemDefault};
    for (const QString& code : supportedLanguageCodes())
        languageTexts.append(UiText::plain(nativeLanguageName(code)));
    column->addWidget(radioColumn(_languages, languageTexts, u"settingsLanguage"_qs));
    connect(_languages, &QButtonGroup::idClicked, this, [this](int id) {
        if (!_context.locale)
            return;
        // Undoes that shift: id 0 means no fixed language, and id 3 picks the code at index 2.
        const std::optional<QString> chosen =
            id == 0 ? std::nullopt : std::optional<QString>(supportedLanguageCodes().value(id - 1));
        LocaleScope::of(_context).setLocale(chosen);
    });
    column->addWidget(new SectionDivider);

    // Appearance.
    column->addWidget(new SectionHeader(&L::settingsAppearanceSectionTitle, &L::settingsAppearanceSectionDescription));
    column->addWidget(radioColumn(
        _themes, {&L::settingsAppearanceSystem, &L::settingsAppearanceLight, &L::settingsAppearanceDark},
        u"settingsTheme"_qs));
    connect(_themes, &QButtonGroup::idClicked, this, [this](int id) {
        // The range test guards the array access, as an id comes from the group and not from the
        // array.
        if (_context.settings && id >= 0 && id < 3)
            AppSettingsScope::of(_context).setThemeMode(kThemes[id]);
    });
    column->addWidget(new SectionDivider);

    // Units.
    column->addWidget(new SectionHeader(&L::settingsUnitsSectionTitle, &L::settingsUnitsSectionDescription));
    column->addWidget(radioColumn(_units, {&L::settingsUnitsKilograms, &L::settingsUnitsPounds}, u"settingsUnit"_qs));
    connect(_units, &QButtonGroup::idClicked, this, [this](int id) {
        if (_context.settings && id >= 0 && id < 2)
            AppSettingsScope::of(_context).setWeightUnit(kUnits[id]);
    });
    column->addWidget(new SectionDivider);

    // Currency.
    column->addWidget(new SectionHeader(&L::settingsCurrencySectionTitle, &L::settingsCurrencySectionDescription));
    QList<DropDownItem> codes;
    // Each code serves as both the stored value and the label, so it is shown as plain text and
    // not translated.
    for (const QString& code : AppSettingsController::currencyChoices())
        codes.append({code, UiText::plain(code)});
    _currency->setObjectName(u"settingsCurrency"_qs);
    _currency->setItems(codes);
    connect(_currency, &DropDown::picked, this, [this](const std::optional<QString>& code) {
        // A pick that carries no code changes nothing.
        if (_context.settings && code)
            AppSettingsScope::of(_context).setCurrencyCode(*code);
    });
    // The box exists to give the drop-down the same side margins of 16 that radioColumn() gives
    // its rows.
    auto* currencyBox = new QWidget;
    auto* currencyLayout = new QVBoxLayout(currencyBox);
    currencyLayout->setContentsMargins(16, 0, 16, 0);
    currencyLayout->addWidget(_currency);
    column->addWidget(currencyBox);
    column->addWidget(new SectionDivider);

    // Data.
    column->addWidget(new SectionHeader(&L::settingsDataSectionTitle, &L::settingsDataSectionDescription));
    auto* dataRow = new SettingsRow(u"storage"_qs, &L::settingsDataViewData);
    dataRow->setObjectName(u"settingsDataRow"_qs);
    connect(dataRow, &ListTile::clicked, this, [this] { _push(u"/settings/data"_qs); });
    column->addWidget(dataRow);
    column->addWidget(new SectionDivider);

    // Guides and legal documents.
    column->addWidget(new SectionHeader(&L::settingsLegalSectionTitle, &L::settingsLegalSectionSummary));
    auto* guidesRow = new SettingsRow(u"menu_book"_qs, &L::educationOpenGuides);
    guidesRow->setObjectName(u"settingsGuidesRow"_qs);
    connect(guidesRow, &ListTile::clicked, this, [this] { _push(u"/education"_qs); });
    column->addWidget(guidesRow);
    auto* legalRow = new SettingsRow(u"gavel"_qs, &L::settingsLegalViewAll);
    legalRow->setObjectName(u"settingsLegalRow"_qs);
    connect(legalRow, &ListTile::clicked, this, [this] { _push(u"/legal"_qs); });
    column->addWidget(legalRow);
    column->addWidget(new SectionDivider);

    // About.
    column->addWidget(new SectionHeader(&L::settingsAboutSectionTitle, &L::settingsAboutSectionDescription));
    auto* aboutRow = new SettingsRow(u"info_outline"_qs, &L::settingsAboutViewAbout);
    aboutRow->setObjectName(u"settingsAboutRow"_qs);
    connect(aboutRow, &ListTile::clicked, this, [this] { _push(u"/about"_qs); });
    column->addWidget(aboutRow);

    // The credit line.
    column->addSpacing(24);
    _credit->setObjectName(u"settingsCredit"_qs);
    _credit->setAlignment(Qt::AlignCenter);
    _credit->setWordWrap(true);
    column->addWidget(_credit);
    column->addSpacing(16);
    // Has to come last: it marks buttons and picks a currency, so the groups must be filled and
    // the drop-down must have its items.
    _showValues();
}

QRadioButton* SettingsScreen::languageButton(int row) const
{
    // The row is the button id. An id that is not in the group gives a null button, and the cast
    // passes the null on.
    return qobject_cast<QRadioButton*>(_languages->button(row));
}

QRadioButton* SettingsScreen::themeButton(int row) const
{
    return qobject_cast<QRadioButton*>(_themes->button(row));
}

QRadioButton* SettingsScreen::unitButton(int row) const
{
    return qobject_cast<QRadioButton*>(_units->button(row));
}

SettingsRow* SettingsScreen::row(const QString& objectName) const
{
    // Searches all descendants, since the rows are children of the scrolled content and not of the
    // page itself; null when no row has that name.
    return findChild<SettingsRow*>(objectName);
}

QString SettingsScreen::creditLine() const
{
    return _credit->text();
}

void SettingsScreen::_push(const QString& location)
{
    // Without a router a click on a row does nothing.
    if (_context.router)
        _context.router->push(location);
}

// Copies the current state into the controls. Calling setChecked() does not emit idClicked, which
// follows user clicks only, so marking a radio button here does not write the setting back. The
// groups are exclusive, so checking one button clears the one before it.
void SettingsScreen::_showValues()
{
    // The profile's name (a user's text).
    const QString name = _context.catteryProfile ? CatteryProfileScope::of(_context).catteryProfile().catteryName : QString();
    // An empty name, or no profile controller, shows the catalogue's "not set yet" text; a real
    // name is shown as typed.
    _profileRow->setSubtitle(name.isEmpty() ? UiText(&L::catteryProfileNotSetYet) : UiText::plain(name));

    // The chosen language; none, or a code outside the five, marks the first row.
    const std::optional<QString> locale = _context.locale ? LocaleScope::of(_context).locale() : std::nullopt;
    // A code at index 1 marks button 2; a result of -1 marks button 0, the system default.
    const qsizetype language = locale ? supportedLanguageCodes().indexOf(*locale) : -1;
    if (QAbstractButton* button = _languages->button(language < 0 ? 0 : int(language) + 1))
        button->setChecked(true);

    if (_context.settings) {
        const AppSettingsController& settings = AppSettingsScope::of(_context);
        // The position of the matching value is the id of the button to check. The button is used
        // without a null test, which relies on the constructor having added one button for each
        // array entry.
        for (int i = 0; i < 3; ++i)
            if (kThemes[i] == settings.themeMode())
                _themes->button(i)->setChecked(true);
        for (int i = 0; i < 2; ++i)
            if (kUnits[i] == settings.weightUnit())
                _units->button(i)->setChecked(true);
        _currency->setValue(settings.currencyCode());
    }
    // The year follows the clock each time the page is drawn again.
    _credit->setText(UiText::plain(AppInfo::copyrightLine()));
}

bool SettingsScreen::event(QEvent* event)
{
    // The controls are refreshed first, then the event still goes to the base class for its usual
    // handling.
    if (event->type() == DisplaySettingsChangeEvent::eventType())
        _showValues();
    return ScrollPage::event(event);
}

void SettingsScreen::changeEvent(QEvent* event)
{
    ScrollPage::changeEvent(event);
    // The rows translate their own text, but the subtitle and credit line are set from here, so
    // they are filled in again.
    if (event->type() == QEvent::LanguageChange)
        _showValues();
}
