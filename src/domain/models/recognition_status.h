#pragma once

#include "domain/models/enum_names.h"

// Recognition of a breed by one registry.
KESTOVA_ENUM(RecognitionStatus, recognized, provisional, notRecognized, unknown);
KESTOVA_ENUM_DEFAULT(RecognitionStatus, unknown);
