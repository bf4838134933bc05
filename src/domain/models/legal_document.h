#pragma once

#include "domain/models/legal_document_id.h"
#include "domain/models/localized_text.h"

// One built-in legal text; built in memory, never stored.
struct LegalDocument {
    LegalDocumentId id = LegalDocumentId::termsOfUse;
    LocalizedText title = {};
    LocalizedText body = {};
};
