#pragma once

#include "core/theme/app_theme.h"

// Gives the running application the theme's look: the Fusion-based application style,
// the palette, the style sheet and the body font. Widgets keep their state and are only
// repainted; applying the theme that is already shown does nothing.
void applyAppTheme(const AppTheme& theme);

// The theme applied last; the light theme before any was applied.
const AppTheme& currentAppTheme();
