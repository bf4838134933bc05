#pragma once

#include "domain/models/legal_document.h"

#include <QList>
#include <QString>

// The 15 built-in legal documents in LegalDocumentId order, in English, French,
// Spanish, German and Italian, naming the configured author and closing with the
// credit line of the given year. Built anew at each call.
QList<LegalDocument> buildLegalDocuments(int year);

// The same documents for the given author name.
QList<LegalDocument> buildLegalDocuments(int year, const QString& authorName);
