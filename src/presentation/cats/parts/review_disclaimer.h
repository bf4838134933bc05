#pragma once

#include "presentation/parts/ui_text.h"

class KitLabel;

// A review's disclaimer: small italic type in the muted text colour, wrapping.
KitLabel* reviewDisclaimer(const UiText& text);
