#pragma once

#include "domain/models/cat_document_category.h"

#include <QString>

class AppLocalizations;

// The localized name of a document category.
QString documentCategoryLabel(const AppLocalizations& l, CatDocumentCategory category);
