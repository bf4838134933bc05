#pragma once

#include <QPalette>

class AppTheme;

// The Qt palette of a theme: window in the page background, base and buttons in the card
// colour, text in onSurface, selection in accentContainer.
QPalette buildAppPalette(const AppTheme& theme);
