#pragma once

#include "domain/models/enum_names.h"

// none when no method is recorded.
KESTOVA_ENUM(PregnancyConfirmationMethod, none, palpation, ultrasound, radiograph);
