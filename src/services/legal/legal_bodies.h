#pragma once

#include <QList>
#include <QStringList>

// The body paragraphs of the legal documents in one language: one entry per document
// in LegalDocumentId order, without the closing credit line. A paragraph may hold the
// placeholders {author}, {year} and {<LegalDocumentId member name>}, the last standing
// for that document's title in the same language.
QList<QStringList> legalBodiesEn();
QList<QStringList> legalBodiesFr();
QList<QStringList> legalBodiesEs();
QList<QStringList> legalBodiesDe();
QList<QStringList> legalBodiesIt();
