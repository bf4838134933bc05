/*
 * Builds the application window and keeps its look and language in step with the settings.
 * Construction applies theme and language first, then starts the router, registers the fonts and
 * creates the view that asks the factories for pages. Later changes arrive as signals and go
 * through the same two apply methods, which return early when nothing visible would change.
 * Settings that pages display are announced by an event instead. Settings, locale and profile
 * controllers may each be null, and then their part is skipped or falls back to the system's
 * choice.
 */
#include "core/app/kestova_app.h"

#include "core/app/bare_section_host.h"
#include "core/app/desktop_keys.h"
#include "core/localization/display_language.h"
#include "core/routing/app_router.h"
#include "core/settings/app_settings_controller.h"
#include "core/settings/cattery_profile_controller.h"
#include "core/settings/display_settings_change_event.h"
#include "core/settings/locale_controller.h"
#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "core/theme/system_color_scheme.h"
#include "l10n/app_localizations.h"
#include "l10n/lookup_app_localizations.h"
#include "l10n/toolkit_translations.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLocale>
#include <QPropertyAnimation>

KestovaApp::KestovaApp(AppContext context, PageFactory pages, ShellFactory shells, QWidget* parent)
    : QMainWindow(parent), _context(context), _toolkit(std::make_unique<ToolkitTranslations>())
{
    setWindowTitle(u"Kestova"_qs);
    CatteryProfileController* profile = _context.catteryProfile;
    _router = std::make_unique<AppRouter>([profile] { return profile && profile->needsFirstRunSetup(); });
    // Set before any page is made, since the page and shell factories receive this context.
    _context.router = _router.get();

    _systemScheme = new SystemColorScheme(this);
    connect(_systemScheme, &SystemColorScheme::prefersDarkChanged, this, &KestovaApp::applyTheme);
    if (_context.settings)
        connect(_context.settings, &AppSettingsController::changed, this, &KestovaApp::applyTheme);
    applyTheme();

    applyLanguage();
    if (_context.locale)
        connect(_context.locale, &LocaleController::changed, this, &KestovaApp::applyLanguage);
    if (profile)
        connect(profile, &CatteryProfileController::changed, _router.get(), &AppRouter::refresh);

    // Currency, weight unit and profile reach every shown page as one event.
    if (_context.settings) {
        // Remembered because the same signal also reports other settings; a change of theme mode
        // alone must not send the event.
        _weightUnit = _context.settings->weightUnit();
        _currencyCode = _context.settings->currencyCode();
        connect(_context.settings, &AppSettingsController::changed, this, [this] {
            const WeightUnit unit = _context.settings->weightUnit();
            const QString code = _context.settings->currencyCode();
            if (unit == _weightUnit && code == _currencyCode)
                return;
            _weightUnit = unit;
            _currencyCode = code;
            sendDisplaySettingsChange();
        });
    }
    if (profile)
        connect(profile, &CatteryProfileController::changed, this, [] { sendDisplaySettingsChange(); });

    // Must come before the factory is moved into the view's lambda below.
    if (!shells)
        shells = [](AppContext&) -> SectionHost* { return new BareSectionHost; };
    _router->start();
    // The first page measures text: the bundled fonts must be in the font database by now.
    // Theme and language above only name fonts, so they go on while the fonts load.
    registerAppFonts();
    _view = new RouterView(
        _router.get(), [this, pages = std::move(pages)](const RouteMatch& match) { return pages(match, _context); },
        [this, shells = std::move(shells)] { return shells(_context); }, this);
    setCentralWidget(_view);
    // The window is its parent and deletes it.
    new DesktopKeys(this);
}

// Defined here because the header only forward-declares the types that the unique_ptr members
// delete.
KestovaApp::~KestovaApp() = default;

void KestovaApp::applyLanguage()
{
    const std::optional<QString> chosen = _context.locale ? _context.locale->locale() : std::nullopt;
    const QString code = resolveDisplayLanguage(chosen, QLocale::system().uiLanguages());
    // _language starts empty, so any non-empty code gets through the first time.
    if (code == _language)
        return;
    _language = code;
    // The default locale and the catalog change before the language-change event goes out, because
    // widgets that retranslate on it read the new texts.
    QLocale::setDefault(QLocale(code));
    AppLocalizations::setCurrent(std::shared_ptr<const AppLocalizations>(lookupAppLocalizations(code)));
    // Installing Qt's translator sends every widget a language-change event; without one,
    // send it ourselves so that every page retranslates in place.
    if (!_toolkit->setLanguage(code)) {
        // Top-level widgets are enough, as QWidget passes this event on to its children. Each
        // needs an event of its own, since postEvent takes ownership. Delivery waits for the event
        // loop, so on this path languageApplied is emitted first.
        for (QWidget* w : QApplication::topLevelWidgets())
            QCoreApplication::postEvent(w, new QEvent(QEvent::LanguageChange));
    }
    Q_EMIT languageApplied(code);
}

void KestovaApp::applyTheme()
{
    const AppThemeMode mode = _context.settings ? _context.settings->themeMode() : AppThemeMode::system;
    const AppTheme theme = _systemScheme->themeFor(mode);
    // Only light against dark counts: switching from the system mode to dark while the system is
    // dark changes nothing. The first call always applies.
    const bool changes = !_themeApplied || theme.isDark() != currentAppTheme().isDark();
    if (!changes)
        return;
    // Cross-fade from the old look over 200 ms: a snapshot of the window fades out on top.
    QLabel* snapshot = nullptr;
    if (_themeApplied && isVisible()) {
        snapshot = new QLabel(this);
        // Taken before the new theme is applied, and while the label is still hidden, so it holds
        // just the old look.
        snapshot->setPixmap(grab());
        snapshot->setGeometry(rect());
        // Clicks during the fade reach the live widgets underneath.
        snapshot->setAttribute(Qt::WA_TransparentForMouseEvents);
        snapshot->show();
        snapshot->raise();
    }
    applyAppTheme(theme);
    _themeApplied = true;
    if (snapshot) {
        auto* effect = new QGraphicsOpacityEffect(snapshot);
        snapshot->setGraphicsEffect(effect);
        // Effect and animation both belong to the snapshot, so deleting it at the end frees all
        // three. The fade is linear: after 100 ms the opacity is 0.5.
        auto* fade = new QPropertyAnimation(effect, "opacity", snapshot);
        fade->setDuration(200);
        fade->setStartValue(1.0);
        fade->setEndValue(0.0);
        connect(fade, &QPropertyAnimation::finished, snapshot, &QObject::deleteLater);
        fade->start();
    }
}
