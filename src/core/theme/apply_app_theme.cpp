#include "core/theme/apply_app_theme.h"

#include "core/theme/app_style.h"

#include <QApplication>
#include <QPointer>

namespace {

AppTheme& current()
{
    static AppTheme theme = AppTheme::light();
    return theme;
}

} // namespace

void applyAppTheme(const AppTheme& theme)
{
    current() = theme;
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application)
        return;

    // Once a style sheet is set, QApplication::style() is the style sheet's wrapper around
    // this style, so the style is remembered here.
    static QPointer<AppStyle> style;
    if (!style) {
        style = new AppStyle;
        QApplication::setStyle(style);
    }
    style->setTheme(theme);

    const QPalette palette = theme.palette();
    if (QApplication::palette() != palette)
        QApplication::setPalette(palette);
    const QFont body = theme.textTheme().bodyMedium.font;
    if (QApplication::font() != body)
        QApplication::setFont(body);
    const QString sheet = theme.styleSheet();
    if (application->styleSheet() != sheet)
        application->setStyleSheet(sheet);
}

const AppTheme& currentAppTheme()
{
    return current();
}
