#pragma once

#include "domain/models/enum_names.h"

// Sex of a cat or kitten.
KESTOVA_ENUM(Sex, male, female);
