#pragma once

#include "domain/models/breed.h"

#include <QList>

// The built-in catalogue of 19 breeds, in catalogue order. Each call builds new values.
QList<Breed> buildSeedBreeds();
