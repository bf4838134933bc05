#pragma once

#include "core/data/app_context.h"
#include "core/routing/router_view.h"
#include "domain/models/weight_unit.h"

#include <QMainWindow>

#include <memory>

class AppRouter;
class SystemColorScheme;
class ToolkitTranslations;

// The application window: owns the router, shows its pages, and follows the three
// controllers (language, theme, first-run state) without rebuilding any page.
class KestovaApp : public QMainWindow {
    Q_OBJECT
public:
    using PageFactory = std::function<QWidget*(const RouteMatch&, AppContext&)>;
    using ShellFactory = std::function<SectionHost*(AppContext&)>;
    // The context's controllers and repositories outlive the window; the router is made here.
    KestovaApp(AppContext context, PageFactory pages, ShellFactory shells = {}, QWidget* parent = nullptr);
    ~KestovaApp() override;

    AppRouter& router() { return *_router; }
    AppContext& context() { return _context; }
    const QString& displayLanguage() const { return _language; }

    // Applies the display language of the locale controller (or the system's).
    void applyLanguage();
    // Applies the light or dark theme that the theme mode shows now.
    void applyTheme();

Q_SIGNALS:
    // After the catalog and Qt's own texts switched language.
    void languageApplied(const QString& languageCode);

private:
    AppContext _context;
    std::unique_ptr<AppRouter> _router;
    std::unique_ptr<ToolkitTranslations> _toolkit;
    QString _language;
    SystemColorScheme* _systemScheme = nullptr;
    bool _themeApplied = false;
    RouterView* _view = nullptr;
    WeightUnit _weightUnit{};
    QString _currencyCode;
};
