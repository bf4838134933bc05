#pragma once

#include "core/theme/text_theme.h"

#include <QColor>
#include <QFont>

#include <functional>

class AppTheme;

// A colour chosen from the theme, read again whenever a part paints or the theme
// changes: a role (`&AppTheme::accentInk`) or any callable that takes the theme
// (`[](const AppTheme& t) { return t.scheme().primary; }`).
using ThemeColor = std::function<QColor(const AppTheme&)>;

// A font chosen from the theme, in the same way (`&AppTheme::chipFont`).
using ThemeFont = std::function<QFont(const AppTheme&)>;

// The font of one style of the type scale (`themeTextFont(&TextTheme::titleMedium)`).
ThemeFont themeTextFont(TextStyle TextTheme::*style);

// The colour at that opacity.
QColor withOpacity(QColor color, qreal opacity);
