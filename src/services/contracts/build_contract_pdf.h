#pragma once

#include "services/contracts/contract_pdf_data.h"

#include <QByteArray>
#include <QFuture>

// The sale or breeding contract as a PDF document: letterhead, title, parties,
// description of the cat, the clauses of the type, notes, signature blocks and
// a footer on every page. Built on the calling thread; the future is finished
// when it is returned, holding the bytes or the error (PdfError when the
// letterhead icon cannot be read or the PDF library fails).
QFuture<QByteArray> buildContractPdf(const ContractPdfData& data);

// Where the letterhead icon is kept among the application's resources.
inline constexpr const char* contractLetterheadIcon = ":/branding/app_icon.png";
