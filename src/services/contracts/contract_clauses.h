#pragma once

#include "services/contracts/contract_clause.h"
#include "services/contracts/contract_pdf_data.h"

#include <QList>

// The clauses of the contract's type, in print order. Only the two kitten
// agreements read more of the data: their price clause carries the price,
// deposit and balance (or their blanks).
QList<ContractClause> contractClausesFor(const ContractPdfData& data);

// The seven clauses shared by the kitten agreements, numbered from first.
QList<ContractClause> kittenCommonClauses(int first);
