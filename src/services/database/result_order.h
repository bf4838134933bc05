#pragma once

#include "services/database/sql_result.h"
#include "services/database/sql_statement.h"

// Sorts the rows of a result by the terms, as the statement's ORDER BY would for the
// stored values under the BINARY collation: NULL, then numbers by value, then texts by code
// point (the order of their UTF-8 bytes; QString's own comparison orders UTF-16 code units,
// which puts characters beyond U+FFFF before U+E000..U+FFFF). Rows whose keys are equal keep
// their order in the result. A term naming no result column is left out.
void orderResultRows(SqlResult& result, const QList<OrderTerm>& terms);
// The same order as positions of the rows read; empty when it leaves them as they are
// (no term names a result column, or fewer than two rows).
std::vector<qsizetype> resultRowOrder(const SqlResult& result, const QList<OrderTerm>& terms);
