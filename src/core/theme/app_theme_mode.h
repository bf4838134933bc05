#pragma once

// The theme-mode setting: follow the desktop's preference, or always light or dark.
enum class AppThemeMode {
    system,
    light,
    dark,
};
