#pragma once

#include "domain/models/cat.h"
#include "domain/models/cat_summary.h"

#include <QString>

#include <optional>

class AppLocalizations;

// The name lists, titles and reports give a cat: its call name when that is not empty
// (blanks count as a name), else its registered name; nothing is trimmed.
QString catDisplayName(const Cat& cat);
QString catDisplayName(const CatSummary& cat);

// As above; with no cat (deleted, or a lookup still running) the "Select cat" text.
QString catDisplayName(const std::optional<Cat>& cat, const AppLocalizations& localizations);
