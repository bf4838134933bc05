#pragma once

#include "domain/models/enum_names.h"

// How the theme is chosen: follow the desktop, or always light or dark.
KESTOVA_ENUM(AppThemeMode, system, light, dark);
KESTOVA_ENUM_DEFAULT(AppThemeMode, system);
