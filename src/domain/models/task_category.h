/*
 * Names the area of work a Task belongs to; a new Task starts as general.
 */
#pragma once

#include "domain/models/enum_names.h"

KESTOVA_ENUM(TaskCategory, general, veterinary, breeding, litter, kitten, administrative);
