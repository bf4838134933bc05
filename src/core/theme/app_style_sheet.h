#pragma once

#include <QString>

class AppTheme;

// The Qt style sheet of a theme, derived from its roles (the rules are listed in
// app_theme.h).
QString buildAppStyleSheet(const AppTheme& theme);
