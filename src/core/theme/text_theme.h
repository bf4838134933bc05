#pragma once

#include "core/theme/text_style.h"

// The fifteen styles of the Material 3 type scale.
struct TextTheme {
    TextStyle displayLarge;
    TextStyle displayMedium;
    TextStyle displaySmall;
    TextStyle headlineLarge;
    TextStyle headlineMedium;
    TextStyle headlineSmall;
    TextStyle titleLarge;
    TextStyle titleMedium;
    TextStyle titleSmall;
    TextStyle bodyLarge;
    TextStyle bodyMedium;
    TextStyle bodySmall;
    TextStyle labelLarge;
    TextStyle labelMedium;
    TextStyle labelSmall;

    // The type scale in one colour: display, headline and title-large styles in Fraunces
    // at weight 600, every other style in Public Sans.
    static TextTheme make(const QColor& color);
};
